/*
 * Writes a Free Pascal program by filling in the CodeWriter hooks that spell names, literals,
 * statements and control structures. Prologue opens a procedure Algorytm, declares the chart's
 * variables and sets their starting values. The chart's code is then written through the other
 * hooks. Epilogue closes the procedure, appends the embedded runtime and adds a main block that
 * calls Algorytm. Several hooks leave indentation for a later hook to undo: Prologue with
 * Epilogue, OpenStates with CloseStates. Elements with more than one index go through Get, Put and
 * Store calls rather than brackets.
 */
#include "codegen/ControlCharacter.h"
#include "codegen/LanguageWriters.h"
#include "codegen/RuntimeSetting.h"
#include "embedded/PascalRuntime.h"
#include "embedded/PascalRuntimeDeclarations.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// A runtime routine or constant named as Pascal code names them: "read_value" and "IO_READ" become
// "ReadValue" and "IoRead".
std::string PascalCased(std::string_view name) {
    // Leading, doubled and trailing underscores add nothing: "__a_" gives "A", and an empty name
    // gives an empty result.
    std::string pascal;
    bool upper = true;
    for (const char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        pascal += static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
        upper = false;
    }
    return pascal;
}

// Names a generated identifier must not take: Pascal keywords plus names the generated program and
// its runtime use themselves. IsReserved compares by exact match, so entries are lower case. The
// size must be raised whenever an entry is added, since more than 93 initializers do not compile.
constexpr std::array<std::string_view, 93> Reserved = {
    "and",
    "array",
    "as",
    "asm",
    "begin",
    "break",
    "case",
    "class",
    "const",
    "constructor",
    "continue",
    "destructor",
    "div",
    "do",
    "downto",
    "else",
    "end",
    "except",
    "exit",
    "exports",
    "false",
    "file",
    "finalization",
    "finally",
    "for",
    "function",
    "goto",
    "if",
    "implementation",
    "in",
    "inherited",
    "initialization",
    "inline",
    "interface",
    "is",
    "label",
    "library",
    "mod",
    "nil",
    "not",
    "object",
    "of",
    "on",
    "operator",
    "or",
    "out",
    "packed",
    "procedure",
    "program",
    "property",
    "raise",
    "record",
    "repeat",
    "resourcestring",
    "set",
    "shl",
    "shr",
    "string",
    "then",
    "threadvar",
    "to",
    "true",
    "try",
    "type",
    "unit",
    "until",
    "uses",
    "var",
    "while",
    "with",
    "xor",
    "self",
    "result",
    "schemat",
    "algorytm",
    "stan",
    "sysutils",
    "wrap",
    "fail",
    "divide",
    "groups",
    "count",
    "syntax",
    "maxsize",
    "int64",
    "integer",
    "inttostr",
    "system",
    "objpas",
    "specialize",
    "generic",
    "bitpacked",
    "otherwise",
};

// Runtime identifiers in lower case. Pascal identifiers ignore case, so a chart variable named
// readvalue would clash with ReadValue.
constexpr std::array<std::string_view, 18> RuntimeNames = {
    "parseinteger", "tarray",    "readinto", "readvalue",  "writevalue",    "writearray",
    "writeelement", "writetext", "grown",    "grownnamed", "dynamicarrays", "badindex",
    "badread",      "badwrite",  "ioread",   "iostore",    "readnumber",    "wczytana",
};

// Joins with ", "; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

class PascalWriter final : public CodeWriter {
    int IndentWidth() const override { return 2; }
    std::string_view CommentMark() const override { return "//"; }
    std::string_view TrueText() const override { return "True"; }
    // Also reserves "initialvalue", the constant that Prologue assigns to every scalar.
    bool IsReserved(std::string_view name) const override {
        return std::find(Reserved.begin(), Reserved.end(), name) != Reserved.end() ||
               std::find(RuntimeNames.begin(), RuntimeNames.end(), name) != RuntimeNames.end() ||
               name == "initialvalue";
    }
    std::string Routine(std::string_view name) const override { return PascalCased(name); }
    // A character that IsControl accepts leaves the quoted run as #code: "a" followed by a
    // character of code 9 gives 'a'#9''. An apostrophe is doubled.
    std::string Quoted(std::string_view utf8) const override {
        std::string text = "'";
        for (const char c : utf8) {
            if (IsControl(c)) {
                text += "'#" + std::to_string(static_cast<int>(c)) + "'";
            } else {
                text += c == '\'' ? std::string("''") : std::string(1, c);
            }
        }
        return text + "'";
    }
    std::string Statement(std::string_view text) const override { return std::string(text) + ";"; }
    std::string Assign(std::string_view target, std::string_view value) const override {
        return std::string(target) + " := " + std::string(value) + ";";
    }
    // The indices go into an open-array literal after a leading comma: {"i", "2"} gives ", [i,
    // 2]".
    std::string IndexArguments(const std::vector<std::string>& indices) const override {
        return ", [" + Joined(indices) + "]";
    }
    // One index reads like an array, t[i]; more go through Get and Put.
    std::string Element(const std::string& name,
                        const std::vector<std::string>& indices) const override {
        return indices.size() == 1 ? name + "[" + indices.front() + "]"
                                   : name + ".Get(" + Joined(indices) + ")";
    }
    std::string StoreElement(const std::string& name, const std::vector<std::string>& indices,
                             std::string_view value) const override {
        // One index stores by assignment. More indices are padded to three with "1", so Put always
        // gets three: t[i, j] := v becomes t.Put(i, j, 1, v);.
        if (indices.size() == 1) {
            return Assign(Element(name, indices), value);
        }
        std::vector<std::string> place = indices;
        place.resize(3, "1");
        return name + ".Put(" + Joined(place) + ", " + std::string(value) + ");";
    }
    std::string ElementAfter(const std::string& name, const std::vector<std::string>& indices,
                             const std::string& after) const override {
        // Padded to three indices like Put. The trailing constants go in an open array: {i, j}
        // with X gives t.Get(i, j, 1, [X]).
        std::vector<std::string> place = indices;
        place.resize(3, "1");
        return name + ".Get(" + Joined(place) + ", [" + after + "])";
    }
    std::string Constant(std::string_view name) const override { return PascalCased(name); }
    std::string MessageList(const std::vector<std::string>& constants) const override {
        return "[" + Joined(constants) + "]";
    }
    std::string StoreAfter(const std::string& name, const std::vector<std::string>& indices,
                           std::string_view value, const std::string& after) const override {
        std::vector<std::string> place = indices;
        place.resize(3, "1");
        return name + ".Store(" + Joined(place) + ", " + std::string(value) + ", [" + after + "]);";
    }
    // Numbers become text through IntToStr.
    std::string NumberText(const std::string& value) const override {
        return "IntToStr(" + value + ")";
    }
    // A property read is no statement: an element is checked through Get.
    std::string CheckStatement(const Expr& expr) const override {
        if (expr.Type != Expr::Kind::Element) {
            return CodeWriter::CheckStatement(expr);
        }
        // When the trailing constant is the Pascal spelling of SYNTAX, Syntax, the short Get form
        // with unpadded indices is used. Any other constant goes through ElementAfter with three
        // indices.
        const std::vector<std::string> indices = Indices(expr.Operands, Place::ReadIndex);
        const std::string after = TrailingConstant();
        return (after == Constant("SYNTAX") ? Name(expr.Name) + ".Get(" + Joined(indices) + ")"
                                            : ElementAfter(Name(expr.Name), indices, after)) +
               ";";
    }
    std::string ComparisonText(Comparison op) const override {
        // Indexed by the value of op, so this order must match the order of the Comparison
        // enumerators.
        constexpr std::string_view texts[] = {"=", "<>", "<", ">", "<=", ">="};
        return std::string(texts[static_cast<int>(op)]);
    }

    // The program is a procedure of its own, as Pascal wants the main block last.
    void Prologue() override {
        TitleComment("Pascal (Free Pascal)");
        // The declarations text gets the InitialValue setting from the options before anything
        // else is written.
        Raw(WithSetting(std::string(embedded::PascalRuntimeDeclarations),
                        "InitialValue = ", std::to_string(Options().InitialValue)));
        std::vector<std::string> scalars;
        std::vector<std::string> arrays;
        for (const Variable& variable : Variables()) {
            (variable.IsArray ? arrays : scalars).push_back(Name(variable.Name));
        }
        Line("");
        Line("procedure Algorytm;");
        // The var section is written only when something is declared, since Pascal rejects an
        // empty var section.
        if (!scalars.empty() || !arrays.empty() || UsesStates() || ReadsBeforeIndexing()) {
            Line("var");
            Indent();
            if (!scalars.empty()) {
                // All scalars share one Int64 declaration, for example "a, b: Int64;".
                Line(Joined(scalars) + ": Int64;");
            }
            if (!arrays.empty()) {
                Line(Joined(arrays) + ": TArray;");
            }
            if (UsesStates()) {
                Line("stan: Integer;");
            }
            if (ReadsBeforeIndexing()) {
                Line("wczytana: Int64;");
            }
            Dedent();
        }
        Line("begin");
        Indent();
        for (const Variable& variable : Variables()) {
            if (variable.IsArray) {
                // Each array is created with its name as written and all three sizes. Scalars
                // start at InitialValue.
                Line(Name(variable.Name) + " := TArray.Create('" + variable.Name + "', " +
                     std::to_string(variable.Sizes[0]) + ", " + std::to_string(variable.Sizes[1]) +
                     ", " + std::to_string(variable.Sizes[2]) + ");");
            } else {
                Line(Assign(Name(variable.Name), "InitialValue"));
            }
        }
    }
    // The first Dedent balances the Indent after Prologue's begin. The procedure is closed before
    // the runtime and the main block are added.
    void Epilogue() override {
        Dedent();
        Line("end;");
        Line("");
        // The runtime text gets the DynamicArrays setting as a Pascal boolean.
        Raw(WithSetting(std::string(embedded::PascalRuntime),
                        "DynamicArrays = ", Options().DynamicArrays ? "True" : "False"));
        Line("");
        Line("begin");
        Indent();
        Line("Algorytm;");
        Dedent();
        Line("end.");
    }
    // Exit leaves Algorytm, which ends the program because the main block does nothing after
    // calling it.
    void Stop() override { Line("Exit;"); }
    void OpenIf(const std::string& test) override {
        Line("if " + test + " then");
        Line("begin");
    }
    // No semicolon goes after the end that closes the then-branch, since Pascal forbids one before
    // else.
    void OpenElse() override {
        Line("end");
        Line("else");
        Line("begin");
    }
    void CloseIf() override { Line("end;"); }
    void OpenWhile(const std::string& test) override {
        Line("while " + test + " do");
        Line("begin");
    }
    void CloseWhile() override { Line("end;"); }
    void OpenDoWhile() override { Line("repeat"); }
    // repeat … until runs the body at least once and leaves the loop when exitTest holds.
    void CloseDoWhile(const std::string& exitTest, const std::string&) override {
        Line("until " + exitTest + ";");
    }
    void BreakIf(const std::string& test) override {
        Line("if " + test + " then");
        Indent();
        Line("Break;");
        Dedent();
    }
    // stan holds the number of the next state to run. The while loop ends when stan is 0, and case
    // dispatches on it. The two Indents are matched by the two Dedents in CloseStates.
    void OpenStates(int32_t entry) override {
        Line("stan := " + std::to_string(entry) + ";");
        Line("while stan <> 0 do");
        Indent();
        Line("case stan of");
        Indent();
    }
    // Each state is a case label with its block number, for example "12:", followed by begin.
    void OpenState(int32_t block, bool) override {
        Line(std::to_string(block) + ":");
        Line("begin");
    }
    void CloseState() override { Line("end;"); }
    // The first end closes the case and the second Dedent leaves the while.
    void CloseStates() override {
        Dedent();
        Line("end;");
        Dedent();
    }
};

} // namespace

// Each call returns a new writer.
std::unique_ptr<CodeWriter> MakePascalWriter() {
    return std::make_unique<PascalWriter>();
}
