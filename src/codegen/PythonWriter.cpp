/*
 * Turns a flowchart's program into a Python 3 script through the CodeWriter hooks. Prologue opens
 * a main() function and declares the variables, and the control hooks write if/while headers with
 * the nesting shown only by indentation. Epilogue closes main, appends the embedded runtime with
 * the DYNAMIC_ARRAYS and INITIAL_VALUE settings filled in from the options, and ends with the call
 * to main(). Blocks whose flow has no plain structure become a loop that dispatches on the block
 * number held in stan.
 */
#include "codegen/ControlCharacter.h"
#include "codegen/LanguageWriters.h"
#include "codegen/RuntimeSetting.h"
#include "embedded/PythonRuntime.h"

#include <algorithm>
#include <array>

namespace {

// Python's keywords together with names the generated script itself writes, such as main, stan,
// sys and Array's helpers, so that a flowchart variable never takes one of them.
constexpr std::array<std::string_view, 56> Reserved = {
    "and",
    "as",
    "assert",
    "async",
    "await",
    "break",
    "class",
    "continue",
    "def",
    "del",
    "elif",
    "else",
    "except",
    "finally",
    "for",
    "from",
    "global",
    "if",
    "import",
    "in",
    "is",
    "lambda",
    "nonlocal",
    "not",
    "or",
    "pass",
    "raise",
    "return",
    "try",
    "while",
    "with",
    "yield",
    "sys",
    "wrap",
    "fail",
    "divide",
    "groups",
    "read_into",
    "read_value",
    "write_value",
    "write_text",
    "grown",
    "read_number",
    "wczytana",
    "write_element",
    "write_array",
    "parse_integer",
    "main",
    "stan",
    "print",
    "range",
    "str",
    "max_size",
    "syntax",
    "abs",
    "__debug__",
};

class PythonWriter final : public CodeWriter {
    std::string_view CommentMark() const override { return "#"; }
    std::string_view TrueText() const override { return "True"; }
    bool IsReserved(std::string_view name) const override {
        return std::find(Reserved.begin(), Reserved.end(), name) != Reserved.end();
    }
    std::string Quoted(std::string_view utf8) const override {
        return BackslashQuoted(utf8, "\"\\");
    }
    std::string Statement(std::string_view text) const override { return std::string(text); }
    std::string Assign(std::string_view target, std::string_view value) const override {
        return std::string(target) + " = " + std::string(value);
    }
    std::string IndexArguments(const std::vector<std::string>& indices) const override {
        std::string text;
        for (const std::string& index : indices) {
            text += ", " + index;
        }
        return text;
    }
    std::string Element(const std::string& name,
                        const std::vector<std::string>& indices) const override {
        // IndexArguments puts ", " before each index, so substr(2) drops the first one: indices
        // {"i", "j"} give ", i, j", then "i, j", then "a[i, j]".
        return name + "[" + IndexArguments(indices).substr(2) + "]";
    }
    std::string StoreElement(const std::string& name, const std::vector<std::string>& indices,
                             std::string_view value) const override {
        return Assign(Element(name, indices), value);
    }
    std::string ElementAfter(const std::string& name, const std::vector<std::string>& indices,
                             const std::string& after) const override {
        const std::string index = IndexArguments(indices).substr(2);
        // A single index is passed bare, and several are wrapped as a tuple so that .get always
        // receives one key before the after argument: {"i", "j"} gives a.get((i, j), after).
        return name + ".get(" + (indices.size() == 1 ? index : "(" + index + ")") + ", " + after +
               ")";
    }
    std::string MessageList(const std::vector<std::string>& constants) const override {
        return IndexArguments(constants).substr(2);
    }
    std::string NumberText(const std::string& value) const override { return "str(" + value + ")"; }
    std::string StoreAfter(const std::string& name, const std::vector<std::string>& indices,
                           std::string_view value, const std::string& after) const override {
        const std::string index = IndexArguments(indices).substr(2);
        // Uses the same key form as ElementAfter, with the value placed between the key and after.
        return name + ".put(" + (indices.size() == 1 ? index : "(" + index + ")") + ", " +
               std::string(value) + ", " + after + ")";
    }
    std::string ComparisonText(Comparison op) const override {
        // Indexed by the numeric value of op, so this order must match the order of Comparison's
        // enumerators.
        constexpr std::string_view texts[] = {"==", "!=", "<", ">", "<=", ">="};
        return std::string(texts[static_cast<int>(op)]);
    }

    void Prologue() override {
        // A coding declaration in a file name must not reach the first two lines.
        Line("import sys");
        Line("");
        TitleComment("Python 3");
        Line("");
        Line("");
        Line("def main():");
        Indent();
        std::string scalars;
        for (const Variable& variable : Variables()) {
            if (variable.IsArray) {
                // An array is declared as an Array built from its quoted name and its three sizes,
                // all three written even when they are not used.
                Line(Name(variable.Name) + " = Array(\"" + variable.Name + "\", " +
                     std::to_string(variable.Sizes[0]) + ", " + std::to_string(variable.Sizes[1]) +
                     ", " + std::to_string(variable.Sizes[2]) + ")");
            } else {
                // Scalars are chained into one assignment, so x and y give "x = y =
                // INITIAL_VALUE".
                scalars += Name(variable.Name) + " = ";
            }
        }
        if (!scalars.empty()) {
            Line(scalars + "INITIAL_VALUE");
        }
    }
    // main() looks the runtime's names up only when it runs, so they may follow it.
    void Epilogue() override {
        // Undoes the Indent from Prologue, so that the runtime and the call to main() stand at the
        // top level.
        Dedent();
        // Each WithSetting call replaces the value after its lead in the runtime text, which must
        // contain that lead exactly once.
        std::string runtime =
            WithSetting(std::string(embedded::PythonRuntime),
                        "DYNAMIC_ARRAYS = ", Options().DynamicArrays ? "True" : "False");
        runtime = WithSetting(runtime, "INITIAL_VALUE = ", std::to_string(Options().InitialValue));
        Line("");
        Line("");
        Raw(runtime);
        Line("");
        Line("");
        Line("main()");
    }
    void Stop() override { Line("return"); }
    void OpenIf(const std::string& test) override { Line("if " + test + ":"); }
    void OpenElse() override { Line("else:"); }
    // Python ends a block by its indentation alone, so the close hooks for if and while write
    // nothing.
    void CloseIf() override {}
    void OpenWhile(const std::string& test) override { Line("while " + test + ":"); }
    void CloseWhile() override {}
    // Python has no do-while, so the loop runs forever and CloseDoWhile adds its exit test at the
    // end of the body.
    void OpenDoWhile() override { Line("while True:"); }
    void CloseDoWhile(const std::string& exitTest, const std::string&) override {
        // Indent puts the break test back at the depth of the loop body.
        Indent();
        BreakIf(exitTest);
        Dedent();
    }
    void BreakIf(const std::string& test) override {
        Line("if " + test + ":");
        Indent();
        Line("break");
        Dedent();
    }
    void EmptyBody() override { Line("pass"); }
    void OpenStates(int32_t entry) override {
        // stan holds the number of the block to run next; a link to no block is 0, which ends the
        // loop.
        Line("stan = " + std::to_string(entry));
        Line("while stan != 0:");
        Indent();
    }
    void OpenState(int32_t block, bool first) override {
        // Only the first state test is an if, so the later ones form a single if/elif chain that
        // runs one block on each pass.
        Line(std::string(first ? "if" : "elif") + " stan == " + std::to_string(block) + ":");
    }
    void CloseState() override {}
    void CloseStates() override { Dedent(); }
};

} // namespace

std::unique_ptr<CodeWriter> MakePythonWriter() {
    return std::make_unique<PythonWriter>();
}
