/*
 * Supplies the C++ spelling of everything the shared walk in CodeWriter asks for: comment mark,
 * reserved names, string literals, element reads and stores, and the blocks for ifs, loops and the
 * state machine. Prologue writes the title, the runtime's declarations, the opening of main and
 * one declaration line per array plus a single line for all scalars. Epilogue closes main and
 * appends the embedded runtime with DynamicArrays and InitialValue written into it. The state
 * machine becomes a for loop over "stan" around a switch with one case per block.
 */
#include "codegen/ControlCharacter.h"
#include "codegen/LanguageWriters.h"
#include "codegen/RuntimeSetting.h"
#include "embedded/CppRuntime.h"
#include "embedded/CppRuntimeDeclarations.h"

#include <algorithm>
#include <array>

namespace {

// Besides the C++ keywords, this holds names the generated text itself declares or uses (main,
// stan, wczytana, std, wrap) and C library names such as errno and stdin, so a student's variable
// never takes one of them.
constexpr std::array<std::string_view, 105> Reserved = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char8_t",     "char16_t",
    "char32_t",      "class",       "compl",
    "concept",       "const",       "consteval",
    "constexpr",     "constinit",   "const_cast",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",      "std",
    "main",          "stan",        "wrap",
    "wczytana",      "fail",        "divide",
    "errno",         "stdin",       "stdout",
    "stderr",        "linux",       "unix",
};

// The routine names of the embedded runtime; IsReserved refuses them as well, so no variable hides
// a routine the generated code calls.
constexpr std::array<std::string_view, 11> RuntimeNames = {
    "parse_integer", "groups",     "read_into", "read_value", "write_value", "write_element",
    "write_array",   "write_text", "grown",     "lowered",    "read_number",
};

class CppWriter final : public CodeWriter {
    std::string_view CommentMark() const override { return "//"; }
    std::string_view TrueText() const override { return "true"; }
    // Both tables are searched in full on each call; a name beginning with "__" counts as reserved
    // whatever follows.
    bool IsReserved(std::string_view name) const override {
        return std::find(Reserved.begin(), Reserved.end(), name) != Reserved.end() ||
               std::find(RuntimeNames.begin(), RuntimeNames.end(), name) != RuntimeNames.end() ||
               name.starts_with("__"); // the compiler's own macros: __linux__, __cplusplus
    }
    // "_" added at the end cannot free a name the compiler keeps by its start.
    std::string Respelled(const std::string& name) const override {
        // "int" becomes "int_", while "__x" becomes "v__x", since only a new first character moves
        // the name out of the compiler's "__" space.
        return name.starts_with("__") ? "v" + name : name + "_";
    }
    bool BackslashJoinsLines() const override { return true; }
    bool WrapsInnerProducts() const override { return true; }
    std::string Quoted(std::string_view utf8) const override {
        // A literal holding NUL is passed with its length, so "a", NUL, "b" becomes
        // std::string("a\000b", 3) and keeps all three bytes.
        const std::string literal = BackslashQuoted(utf8, "\"\\?");
        // A plain literal would end at its first NUL.
        return utf8.find('\0') == std::string_view::npos
                   ? literal
                   : "std::string(" + literal + ", " + std::to_string(utf8.size()) + ")";
    }
    std::string Statement(std::string_view text) const override { return std::string(text) + ";"; }
    std::string Assign(std::string_view target, std::string_view value) const override {
        return std::string(target) + " = " + std::string(value) + ";";
    }
    std::string IndexArguments(const std::vector<std::string>& indices) const override {
        // A scalar gets no extra argument at all; indices {"i", "j"} give ", {i, j}".
        return indices.empty() ? std::string() : ", {" + Joined(indices) + "}";
    }
    std::string Element(const std::string& name,
                        const std::vector<std::string>& indices) const override {
        // An element is read by calling the array, for example t(i, j).
        return name + "(" + Joined(indices) + ")";
    }
    std::string StoreElement(const std::string& name, const std::vector<std::string>& indices,
                             std::string_view value) const override {
        return Assign(Element(name, indices), value);
    }
    std::string ElementAfter(const std::string& name, const std::vector<std::string>& indices,
                             const std::string& after) const override {
        // For example t.cell({i}, {AFTER}): the indices and the message constants go as two brace
        // lists.
        return name + ".cell({" + Joined(indices) + "}, {" + after + "})";
    }
    std::string MessageList(const std::vector<std::string>& constants) const override {
        return "{" + Joined(constants) + "}";
    }
    std::string StoreAfter(const std::string& name, const std::vector<std::string>& indices,
                           std::string_view value, const std::string& after) const override {
        return ElementAfter(name, indices, after) + " = " + std::string(value) + ";";
    }
    std::string NumberText(const std::string& value) const override {
        return "std::to_string(" + value + ")";
    }
    std::string ComparisonText(Comparison op) const override {
        // Indexed by the Comparison's value, so this order has to follow the order of that enum's
        // enumerators.
        constexpr std::string_view texts[] = {"==", "!=", "<", ">", "<=", ">="};
        return std::string(texts[static_cast<int>(op)]);
    }

    // Separates items with ", "; an empty list gives an empty string.
    static std::string Joined(const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : ", ") + item;
        }
        return text;
    }

    void Prologue() override {
        TitleComment("C++17");
        // What the program needs to know of the runtime before it: C++ wants a name declared
        // before use.
        Raw(embedded::CppRuntimeDeclarations);
        Line("");
        Line("int main() {");
        Indent();
        std::string scalars;
        for (const Variable& variable : Variables()) {
            if (variable.IsArray) {
                // Each array passes its name as text and three sizes, so Sizes must hold at least
                // three entries even for fewer dimensions.
                Line("Array " + Name(variable.Name) + "(\"" + variable.Name + "\", " +
                     std::to_string(variable.Sizes[0]) + ", " + std::to_string(variable.Sizes[1]) +
                     ", " + std::to_string(variable.Sizes[2]) + ");");
            } else {
                // All scalars share one declaration, e.g. "Int a = INITIAL_VALUE, b =
                // INITIAL_VALUE;", which is written only when at least one exists.
                scalars +=
                    (scalars.empty() ? "Int " : ", ") + Name(variable.Name) + " = INITIAL_VALUE";
            }
        }
        if (ReadsBeforeIndexing()) {
            // "wczytana" is declared only when some read keeps its number there while the index is
            // still being computed.
            scalars += (scalars.empty() ? "Int " : ", ") + std::string("wczytana = 0");
        }
        if (!scalars.empty()) {
            Line(scalars + ";");
        }
    }
    void Epilogue() override {
        // Undoes the Indent of Prologue, so main's closing brace starts at column zero.
        Dedent();
        Line("}");
        // Each setting is passed to WithSetting with its marker in the runtime text and the value
        // taken from the options.
        std::string runtime =
            WithSetting(std::string(embedded::CppRuntime),
                        "DYNAMIC_ARRAYS = ", Options().DynamicArrays ? "true" : "false");
        runtime = WithSetting(runtime, "INITIAL_VALUE = ", std::to_string(Options().InitialValue));
        Line("");
        Raw(runtime);
    }
    // Returning from main ends the program at once, even from inside loops or the state machine.
    void Stop() override { Line("return 0;"); }
    void OpenIf(const std::string& test) override { Line("if (" + test + ") {"); }
    void OpenElse() override { Line("} else {"); }
    void CloseIf() override { Line("}"); }
    void OpenWhile(const std::string& test) override { Line("while (" + test + ") {"); }
    void CloseWhile() override { Line("}"); }
    void OpenDoWhile() override { Line("do {"); }
    // C++ repeats a do-while while its test holds, so only stayTest is needed and exitTest is
    // ignored.
    void CloseDoWhile(const std::string&, const std::string& stayTest) override {
        Line("} while (" + stayTest + ");");
    }
    void BreakIf(const std::string& test) override { Line("if (" + test + ") break;"); }
    void OpenStates(int32_t entry) override {
        // Each pass the switch jumps to the case of the current block; a value of 0 in stan ends
        // the loop.
        Line("for (int stan = " + std::to_string(entry) + "; stan != 0;) {");
        Indent();
        Line("switch (stan) {");
    }
    void OpenState(int32_t block, bool) override { Line("case " + std::to_string(block) + ":"); }
    void CloseState() override {
        // The break sits one level deeper than its case label and leaves only the switch, so the
        // for loop goes on with the next state.
        Indent();
        Line("break;");
        Dedent();
    }
    // Closes the switch, then the for loop, undoing the one Indent of OpenStates in between.
    void CloseStates() override {
        Line("}");
        Dedent();
        Line("}");
    }
};

} // namespace

std::unique_ptr<CodeWriter> MakeCppWriter() {
    return std::make_unique<CppWriter>();
}
