#pragma once

#include "codegen/CodeGenerator.h"
#include "codegen/CodeTree.h"

#include <string>
#include <string_view>
#include <vector>

// Writes the nested code in one language. The walk over the code is here; each language gives
// its syntax and its runtime.
class CodeWriter {
public:
    virtual ~CodeWriter() = default;

    std::string Write(const ProgramCode& program, const CodeOptions& options);
    // The whole text for a flowchart that cannot be translated.
    std::string Refusal(std::string_view reason) const;

protected:
    // Expression ranks, loosest first.
    enum Rank { Whole, Sum, Product, Atom };
    // Where an expression stands: a division by zero in an index makes the reference wrong.
    enum class Place { Value, ReadIndex, StoreIndex };

    void Line(std::string_view text);
    // A one-line comment; whatever the text holds stays inside it.
    void Comment(std::string_view text);
    // The first comment: what the program is, named after the file when there is one.
    void TitleComment(std::string_view language);
    void Raw(std::string_view text) { Text += text; }
    // Whether some part of the code runs through the state variable.
    bool UsesStates() const;
    // Whether some read computes its index after the number, kept meanwhile in "wczytana".
    bool ReadsBeforeIndexing() const;
    void Indent() { ++Depth; }
    void Dedent() { --Depth; }
    std::string Name(const std::string& name) const;
    bool IsArray(const std::string& name) const;
    std::string Value(const Expr& expr) const;
    std::string TestText(const Test& test) const;
    // Indices go unwrapped: the runtime's arrays wrap them.
    std::vector<std::string> Indices(const std::vector<Expr>& exprs, Place where) const;
    const std::vector<Variable>& Variables() const { return Program->Variables; }
    // The constant of the message that follows an error in the line being written.
    std::string TrailingConstant() const;
    const CodeOptions& Options() const { return *Settings; }

    virtual int IndentWidth() const { return 4; }
    virtual std::string_view CommentMark() const = 0;
    virtual bool IsReserved(std::string_view name) const = 0;
    // The first try at another spelling of a reserved name.
    virtual std::string Respelled(const std::string& name) const { return name + "_"; }
    virtual bool BackslashJoinsLines() const { return false; }
    virtual std::string Quoted(std::string_view utf8) const = 0;
    virtual std::string Statement(std::string_view text) const = 0; // adds ";" where needed
    virtual std::string Assign(std::string_view target, std::string_view value) const = 0;
    // The name of a runtime routine given in snake_case.
    virtual std::string Routine(std::string_view name) const { return std::string(name); }
    // A call's argument list for an element's indices, after the arguments before them.
    virtual std::string IndexArguments(const std::vector<std::string>& indices) const = 0;
    virtual std::string Element(const std::string& name,
                                const std::vector<std::string>& indices) const = 0;
    // An element whose errors are followed by the message named after (a runtime constant).
    virtual std::string ElementAfter(const std::string& name,
                                     const std::vector<std::string>& indices,
                                     const std::string& after) const = 0;
    // The name of a runtime constant given in SNAKE_CASE.
    virtual std::string Constant(std::string_view name) const { return std::string(name); }
    // A list of runtime constants as a call's argument.
    virtual std::string MessageList(const std::vector<std::string>& constants) const = 0;
    virtual std::string NumberText(const std::string& value) const = 0;
    // Stores value in an element; the message named after follows its errors.
    virtual std::string StoreAfter(const std::string& name, const std::vector<std::string>& indices,
                                   std::string_view value, const std::string& after) const = 0;
    // A line that only reads an element or divides, for the error it may stop at.
    virtual std::string CheckStatement(const Expr& expr) const;
    virtual std::string StoreElement(const std::string& name,
                                     const std::vector<std::string>& indices,
                                     std::string_view value) const = 0;
    virtual std::string ComparisonText(Comparison op) const = 0;
    // 32-bit wrap of a sum or product; WrapsInnerProducts: also for products inside one.
    virtual bool WrapsInnerProducts() const { return false; }

    // The student's program comes first: before it only what the language needs declared, after
    // it the runtime.
    virtual void Prologue() = 0; // the declarations, the start of the program, its variables
    virtual void Epilogue() = 0; // the end of the program, the runtime
    virtual void Stop() = 0;     // a Koniec block before the end of the code
    virtual void OpenIf(const std::string& test) = 0;
    virtual void OpenElse() = 0;
    virtual void CloseIf() = 0;
    virtual void OpenWhile(const std::string& test) = 0;
    virtual void CloseWhile() = 0;
    virtual void OpenDoWhile() = 0;
    virtual void CloseDoWhile(const std::string& exitTest, const std::string& stayTest) = 0;
    virtual void BreakIf(const std::string& test) = 0;
    virtual void EmptyBody() {}
    virtual std::string_view TrueText() const = 0;
    virtual void OpenStates(int32_t entry) = 0;
    virtual void OpenState(int32_t block, bool first) = 0;
    virtual void CloseState() = 0;
    virtual void CloseStates() = 0;

private:
    const ProgramCode* Program = nullptr;
    const CodeOptions* Settings = nullptr;
    std::string Text;
    int Depth = 0;
    size_t Statements = 0;               // lines written other than comments
    Trailing Context = Trailing::Syntax; // of the line being written

    std::string ExprText(const Expr& expr, Rank context, Place where = Place::Value) const;
    void Body(const Sequence& sequence);
    void Emit(const Sequence& sequence, bool tail);
    void Lines(const std::vector<Instruction>& lines);
    void Emit(const Instruction& line);
    void Checks(const std::vector<CheckLine>& checks);
    void Loop(const LoopCode& loop);
    void States(const StateCode& states);
    void GoTo(int32_t target);
};

std::string BlockList(const std::vector<int32_t>& blocks);
