/*
 * Turns the language-independent code tree into program text through a CodeWriter whose hooks
 * (Prologue, Element, OpenIf, Routine and the like) each language's writer supplies. Write sets
 * the program and options, resets the text and depth, and walks the body with Emit, which
 * dispatches on each node and each instruction. Body indents a nested sequence and inserts
 * EmptyBody when nothing was emitted into it. Context is state shared across calls: read, write
 * and check emission set it to pick the trailing error constant that element reads and divisions
 * carry, and each setter returns it to Syntax. Statements counts emitted lines other than
 * comments.
 */
#include "codegen/CodeWriter.h"

#include "codegen/CommentText.h"
#include "codegen/RunOrder.h"
#include "core/Overloaded.h"
#include "interp/RunMessages.h"

#include <algorithm>
#include <functional>

namespace {

// A message of the run (lines separated by CR) as the program prints it.
std::string Printed(std::string_view message) {
    // Each CR becomes a newline, so a two-line message "a\rb" prints as two lines.
    std::string text(message);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// True for an empty sequence and for one made only of blocks without lines; any decision, loop,
// Koniec, missing link or state machine makes it false.
bool DoesNothing(const Sequence& sequence) {
    return std::all_of(sequence.begin(), sequence.end(), [](const Node& node) {
        const auto* block = std::get_if<BlockCode>(&node.Part);
        return block && block->Lines.empty();
    });
}

// Searches into both branches of decisions and both parts of loops; state steps hold only lines,
// so nothing below a StateCode needs searching.
bool HasStates(const Sequence& sequence) {
    return std::any_of(sequence.begin(), sequence.end(), [](const Node& node) {
        return std::visit(Overloaded{
                              [](const IfCode& choice) {
                                  return HasStates(choice.Then) || HasStates(choice.Else);
                              },
                              [](const LoopCode& loop) {
                                  return HasStates(loop.Before) || HasStates(loop.After);
                              },
                              [](const StateCode&) { return true; },
                              [](const auto&) { return false; },
                          },
                          node.Part);
    });
}

// Visits every instruction in blocks, in decision branches, in loop parts and in state steps.
// Koniec and missing-link nodes carry none, and the Checks of a Test are not Instructions, so they
// are not visited.
bool AnyLine(const Sequence& sequence, const std::function<bool(const Instruction&)>& test) {
    const auto anyOf = [&](const std::vector<Instruction>& lines) {
        return std::any_of(lines.begin(), lines.end(), test);
    };
    return std::any_of(sequence.begin(), sequence.end(), [&](const Node& node) {
        return std::visit(Overloaded{
                              [&](const BlockCode& block) { return anyOf(block.Lines); },
                              [&](const IfCode& choice) {
                                  return AnyLine(choice.Then, test) || AnyLine(choice.Else, test);
                              },
                              [&](const LoopCode& loop) {
                                  return AnyLine(loop.Before, test) || AnyLine(loop.After, test);
                              },
                              [&](const StateCode& states) {
                                  return std::any_of(states.Steps.begin(), states.Steps.end(),
                                                     [&](const StateCode::Step& step) {
                                                         return anyOf(step.Lines);
                                                     });
                              },
                              [](const auto&) { return false; },
                          },
                          node.Part);
    });
}

} // namespace

// {3, 5, 7} gives "3, 5, 7"; an empty list gives an empty string.
std::string BlockList(const std::vector<int32_t>& blocks) {
    std::string list;
    for (const int32_t block : blocks) {
        list += (list.empty() ? "" : ", ") + std::to_string(block);
    }
    return list;
}

// Statements is never reset; it is compared by difference. Taking before after Prologue keeps
// prologue lines from hiding an empty body. tail is true only at this top level.
std::string CodeWriter::Write(const ProgramCode& program, const CodeOptions& options) {
    Program = &program;
    Settings = &options;
    Text.clear();
    Depth = 0;
    Prologue();
    const size_t before = Statements;
    Emit(program.Body, true);
    if (Statements == before) {
        EmptyBody();
    }
    Epilogue();
    return Text;
}

// The whole output is one comment line, with the reason made safe for a comment in this language.
std::string CodeWriter::Refusal(std::string_view reason) const {
    return std::string(CommentMark()) + " Kod nie powstał. " +
           CommentText(reason, BackslashJoinsLines()) + "\n";
}

bool CodeWriter::UsesStates() const {
    return HasStates(Program->Body);
}

bool CodeWriter::ReadsBeforeIndexing() const {
    return AnyLine(Program->Body, [](const Instruction& line) {
        const auto* read = std::get_if<ReadLine>(&line);
        return read && read->IndexAfterValue;
    });
}

// An empty text gives a bare newline without indentation, yet still counts as a statement.
void CodeWriter::Line(std::string_view text) {
    ++Statements;
    if (!text.empty()) {
        Text.append(static_cast<size_t>(Depth * IndentWidth()), ' ');
        Text += text;
    }
    Text += '\n';
}

// Undoes Line's count, so comments alone never keep EmptyBody from being written.
void CodeWriter::Comment(std::string_view text) {
    Line(std::string(CommentMark()) + " " + CommentText(text, BackslashJoinsLines()));
    --Statements;
}

void CodeWriter::TitleComment(std::string_view language) {
    const std::string& file = Options().Title;
    // An empty Title gives "Schemat blokowy ..."; otherwise the file name follows "Schemat".
    Comment((file.empty() ? std::string("Schemat blokowy") : "Schemat " + file) + " w języku " +
            std::string(language) + "; małe środowisko wykonania jest na końcu programu.");
}

// A name not among the declared variables counts as a scalar.
bool CodeWriter::IsArray(const std::string& name) const {
    return std::any_of(Variables().begin(), Variables().end(), [&](const Variable& variable) {
        return variable.Name == name && variable.IsArray;
    });
}

// A reserved word gets "_" added until it is neither reserved nor one of the flowchart's own
// names, which may end in "_" too.
std::string CodeWriter::Name(const std::string& name) const {
    // The result depends only on the name and the variable list, so every use of a variable gets
    // the same spelling. A respelling that collides with a reserved word or an existing variable
    // gets more "_" until it is free.
    if (!IsReserved(name)) {
        return name;
    }
    std::string renamed = Respelled(name);
    const auto taken = [this](const std::string& candidate) {
        return IsReserved(candidate) ||
               std::any_of(Variables().begin(), Variables().end(),
                           [&](const Variable& variable) { return variable.Name == candidate; });
    };
    while (taken(renamed)) {
        renamed += '_';
    }
    return renamed;
}

// Syntax, and any value not listed, gives the SYNTAX constant.
std::string CodeWriter::TrailingConstant() const {
    switch (Context) {
    case Trailing::IoRead:
        return Constant("IO_READ");
    case Trailing::IoStore:
        return Constant("IO_STORE");
    case Trailing::Syntax:
        break;
    }
    return Constant("SYNTAX");
}

// context is the rank the surrounding expression needs. A right operand always gets a rank above
// its operator's, so a - (b - c) keeps its parentheses while a - b - c needs none. A negative
// literal or negation inside an operator is parenthesized, e.g. a * (-3).
std::string CodeWriter::ExprText(const Expr& expr, Rank context, Place where) const {
    switch (expr.Type) {
    case Expr::Kind::Number: {
        const std::string digits = std::to_string(expr.Value);
        return expr.Value < 0 && context > Whole ? "(" + digits + ")" : digits;
    }
    case Expr::Kind::Variable:
        if (!IsArray(expr.Name)) {
            return Name(expr.Name);
        }
        // A whole array read as a number is its first element.
        return Context == Trailing::Syntax
                   ? Element(Name(expr.Name), {"1"})
                   : ElementAfter(Name(expr.Name), {"1"}, TrailingConstant());
    case Expr::Kind::Element:
        // Outside Syntax context the element read names the trailing constant as well, so an
        // out-of-range index fails with the message that read or write would give.
        return Context == Trailing::Syntax
                   ? Element(Name(expr.Name), Indices(expr.Operands, Place::ReadIndex))
                   : ElementAfter(Name(expr.Name), Indices(expr.Operands, Place::ReadIndex),
                                  TrailingConstant());
    case Expr::Kind::Negate: {
        const std::string text = "-" + ExprText(expr.Operands[0], Product, where);
        return context > Whole ? "(" + text + ")" : text;
    }
    case Expr::Kind::Binary:
        break;
    }
    // Division always goes through the divide routine. A fault list is added only inside an index
    // (BAD_READ for a read, BAD_WRITE for a store) and only when MayFailToDivide says the divisor
    // can fail.
    if (expr.Operator == '/') {
        std::string division = Routine("divide") + "(" + ExprText(expr.Operands[0], Whole, where) +
                               ", " + ExprText(expr.Operands[1], Whole, where);
        if (where != Place::Value && MayFailToDivide(expr)) {
            const std::string fault =
                Constant(where == Place::ReadIndex ? "BAD_READ" : "BAD_WRITE");
            division += ", " + MessageList({fault, TrailingConstant()});
        }
        return division + ")";
    }
    const Rank rank = expr.Operator == '*' ? Product : Sum;
    const std::string text = ExprText(expr.Operands[0], rank, where) + " " + expr.Operator + " " +
                             ExprText(expr.Operands[1], static_cast<Rank>(rank + 1), where);
    // For writers that ask for it, a product nested in a larger expression is wrapped rather than
    // only parenthesized.
    if (rank == Product && context > Whole && WrapsInnerProducts()) {
        return Routine("wrap") + "(" + text + ")";
    }
    return context > rank ? "(" + text + ")" : text;
}

std::string CodeWriter::Value(const Expr& expr) const {
    // Negations and non-division operators are wrapped, e.g. a + b becomes wrap(a + b). Division
    // already passes through divide, and numbers and names need no wrapping.
    const bool computes = expr.Type == Expr::Kind::Negate ||
                          (expr.Type == Expr::Kind::Binary && expr.Operator != '/');
    const std::string text = ExprText(expr, Whole);
    return computes ? Routine("wrap") + "(" + text + ")" : text;
}

std::vector<std::string> CodeWriter::Indices(const std::vector<Expr>& exprs, Place where) const {
    std::vector<std::string> indices;
    for (const Expr& expr : exprs) {
        // Each index is written at Whole rank, since the argument list itself separates them.
        indices.push_back(ExprText(expr, Whole, where));
    }
    return indices;
}

std::string CodeWriter::CheckStatement(const Expr& expr) const {
    return Statement(ExprText(expr, Whole));
}

// Each check sets Context from its After field, so element reads inside it name the right trailing
// error; Context is back at Syntax afterwards.
void CodeWriter::Checks(const std::vector<CheckLine>& checks) {
    if (checks.empty()) {
        return;
    }
    Comment("najpierw odczyty z tablic i dzielenia, w kolejności wykonania schematu");
    for (const CheckLine& check : checks) {
        Context = check.After;
        Line(CheckStatement(check.What));
    }
    Context = Trailing::Syntax;
}

std::string CodeWriter::TestText(const Test& test) const {
    return Value(test.Left) + " " + ComparisonText(test.Operator) + " " + Value(test.Right);
}

// An empty or idle nested sequence would leave a syntactically empty block, so EmptyBody supplies
// its placeholder.
void CodeWriter::Body(const Sequence& sequence) {
    const size_t before = Statements;
    Indent();
    Emit(sequence, false);
    if (Statements == before) {
        EmptyBody();
    }
    Dedent();
}

void CodeWriter::Emit(const Sequence& sequence, bool tail) {
    for (size_t i = 0; i < sequence.size(); ++i) {
        // Only the last node of the top-level body is a tail. A Koniec there needs no Stop,
        // because the program ends right after it.
        const bool last = tail && i + 1 == sequence.size();
        std::visit(Overloaded{
                       [&](const BlockCode& block) {
                           if (!block.Lines.empty()) {
                               Comment("blok " + std::to_string(block.Block));
                               Lines(block.Lines);
                           }
                       },
                       [&](const IfCode& choice) {
                           Comment("blok " + std::to_string(choice.Block));
                           Checks(choice.Condition.Checks);
                           // Only "Nie" does something, so the negated condition lets the else
                           // body stand alone.
                           if (DoesNothing(choice.Then) && !DoesNothing(choice.Else)) {
                               // Only "Nie" does something: ask the opposite question.
                               OpenIf(TestText(Negated(choice.Condition)));
                               Body(choice.Else);
                               CloseIf();
                               return;
                           }
                           OpenIf(TestText(choice.Condition));
                           Body(choice.Then);
                           // An empty or idle else branch is left out entirely.
                           if (!choice.Else.empty() && !DoesNothing(choice.Else)) {
                               OpenElse();
                               Body(choice.Else);
                           }
                           CloseIf();
                       },
                       [&](const LoopCode& loop) { Loop(loop); },
                       [&](const EndCode& end) {
                           Comment("blok " + std::to_string(end.Block) + ": Koniec");
                           if (!last) {
                               Stop();
                           }
                       },
                       [&](const MissingLinkCode& missing) {
                           // Block 0 names no block, so only the failure line is written.
                           if (missing.Block != 0) {
                               Comment("blok " + std::to_string(missing.Block) +
                                       ": brak połączenia");
                           }
                           Line(Statement(Routine("fail") + "(" + Quoted(NoNextBlock) + ")"));
                       },
                       [&](const StateCode& states) { States(states); },
                   },
                   sequence[i].Part);
    }
}

// Runs of consecutive CheckLines are gathered into one Checks call, so they share one explanatory
// comment.
void CodeWriter::Lines(const std::vector<Instruction>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!std::holds_alternative<CheckLine>(lines[i])) {
            Emit(lines[i]);
            continue;
        }
        std::vector<CheckLine> checks;
        for (; i < lines.size() && std::holds_alternative<CheckLine>(lines[i]); ++i) {
            checks.push_back(std::get<CheckLine>(lines[i]));
        }
        Checks(checks);
        --i;
    }
}

void CodeWriter::Emit(const Instruction& line) {
    std::visit(
        Overloaded{
            [&](const CommentLine& comment) { Comment(comment.Text); },
            [&](const CheckLine& check) { Checks({check}); },
            [&](const AssignLine& assign) {
                const std::string value = Value(assign.Value);
                const std::string target = Name(assign.Target.Name);
                std::vector<std::string> indices =
                    Indices(assign.Target.Indices, Place::StoreIndex);
                if (indices.empty() && IsArray(assign.Target.Name)) {
                    indices = {"1"}; // a whole array stores its first element
                }
                Line(indices.empty() ? Assign(target, value)
                                     : StoreElement(target, indices, value));
            },
            [&](const FillLine& fill) {
                Line(Statement(Name(fill.Name) + "." + Routine("fill") + "(" + Quoted(fill.List) +
                               ")"));
            },
            [&](const ReadLine& read) {
                const std::string target = Name(read.Target.Name);
                if (!IsArray(read.Target.Name)) {
                    Line(Assign(target, Routine("read_value") + "(" + Quoted(read.Label) + ")"));
                    return;
                }
                // Index expressions of the target are stored ones, so their element reads carry
                // IO_STORE.
                Context = Trailing::IoStore;
                const std::vector<std::string> indices =
                    Indices(read.Target.Indices, Place::StoreIndex);
                // The number is read into "wczytana" first. The index checks then run, and only
                // then is the element stored, matching the run's order.
                if (read.IndexAfterValue) {
                    Comment("najpierw liczba z wejścia, potem indeks, jak w schemacie");
                    Line(Assign("wczytana",
                                Routine("read_number") + "(" + Quoted(read.Label) + ")"));
                    Checks(read.IndexChecks);
                    // Checks left Context at Syntax, so IO_STORE is set again for the store.
                    Context = Trailing::IoStore;
                    Line(StoreAfter(target, indices, "wczytana", TrailingConstant()));
                } else {
                    Line(Statement(Routine("read_into") + "(" + Quoted(read.Label) + ", " + target +
                                   IndexArguments(indices) + ")"));
                }
                Context = Trailing::Syntax;
            },
            [&](const DiscardedReadLine& read) {
                // The extra true argument is passed only when the target has no index.
                Line(Statement(Routine("read_number") + "(" + Quoted(read.Label) +
                               (read.IntoElement ? "" : ", " + std::string(TrueText())) + ")"));
            },
            [&](const WriteLine& write) {
                const std::string label = Quoted(write.Label);
                const std::string source = Name(write.Source.Name);
                // Everything a write evaluates is a read for output, so element reads carry
                // IO_READ.
                Context = Trailing::IoRead;
                switch (write.Shape) {
                case WriteLine::Form::Scalar:
                    Line(Statement(Routine("write_value") + "(" + label + ", " + source + ")"));
                    break;
                case WriteLine::Form::WholeArray:
                    Line(Statement(Routine("write_array") + "(" + label + ", " + source + ")"));
                    break;
                case WriteLine::Form::Element:
                    Line(Statement(Routine("write_element") + "(" + label + ", " + source +
                                   IndexArguments(Indices(write.Source.Indices, Place::ReadIndex)) +
                                   ")"));
                    break;
                case WriteLine::Form::Text: {
                    std::string text;
                    for (const TextPart& part : write.Parts) {
                        text += text.empty() ? "" : " + ";
                        // Value parts pass through NumberText and literals are quoted, all joined
                        // with " + ". For example, "x=", x becomes "x=" + NumberText(x).
                        text += part.Value ? NumberText(ExprText(*part.Value, Whole))
                                           : Quoted(part.Literal);
                    }
                    Line(Statement(Routine("write_text") + "(" + label + ", " + text + ")"));
                    break;
                }
                // Only a comment is written, so this adds no statement to the count.
                case WriteLine::Form::Nothing:
                    Comment("write " + write.Label +
                            " nie wypisuje niczego: to nie jest nazwa "
                            "zmiennej ani element tablicy");
                    break;
                }
                Context = Trailing::Syntax;
            },
            [&](const FailLine& fail) {
                Line(Statement(Routine("fail") + "(" + Quoted(Printed(fail.Message)) + ")"));
            },
        },
        line);
}

void CodeWriter::Loop(const LoopCode& loop) {
    std::string where = "pętla, bloki " + BlockList(loop.Blocks);
    // A loop without Exit becomes an endless while on the true literal holding Before.
    if (!loop.Exit) {
        Comment(where + "; kończy ją tylko blok Koniec");
        OpenWhile(std::string(TrueText()));
        Body(loop.Before);
        CloseWhile();
        return;
    }
    Comment(where + "; warunek w bloku " + std::to_string(loop.ExitBlock));
    // stay is the condition for going round again: the exit test negated.
    const std::string stay = TestText(Negated(*loop.Exit));
    // When the exit test has checks, the checks must run before every test, so the loop is an
    // endless while with a break after Before. An idle Before is left out. The extra Indent puts
    // the checks and the break at body depth.
    if (!loop.Exit->Checks.empty()) {
        // The test needs lines of its own before it, each time round.
        OpenWhile(std::string(TrueText()));
        if (!DoesNothing(loop.Before)) {
            Body(loop.Before);
        }
        Indent();
        Checks(loop.Exit->Checks);
        BreakIf(TestText(*loop.Exit));
        Dedent();
        Body(loop.After);
        CloseWhile();
    } else if (DoesNothing(loop.Before)) {
        OpenWhile(stay);
        Body(loop.After);
        CloseWhile();
    } else if (loop.After.empty()) {
        OpenDoWhile();
        Body(loop.Before);
        CloseDoWhile(TestText(*loop.Exit), stay);
    } else {
        OpenWhile(std::string(TrueText()));
        Body(loop.Before);
        Indent();
        BreakIf(TestText(*loop.Exit));
        Dedent();
        Body(loop.After);
        CloseWhile();
    }
}

void CodeWriter::GoTo(int32_t target) {
    // A missing link fails with the run's message and ToKoniec stops the program. Any other
    // target, including 0 for leaving the machine, is stored in stan.
    if (target == ToMissingLink) {
        Line(Statement(Routine("fail") + "(" + Quoted(NoNextBlock) + ")"));
    } else if (target == ToKoniec) {
        Stop();
    } else {
        Line(Assign("stan", std::to_string(target)));
    }
}

void CodeWriter::States(const StateCode& states) {
    std::vector<int32_t> blocks;
    for (const StateCode::Step& step : states.Steps) {
        blocks.push_back(step.Block);
    }
    Comment("bloki " + BlockList(blocks) + " nie tworzą prostych pętli ani warunków:");
    Comment("zmienna stan podaje numer następnego bloku, 0 kończy tę część");
    // Entry is the state the machine starts in.
    OpenStates(states.Entry);
    bool first = true;
    for (const StateCode::Step& step : states.Steps) {
        // first lets a writer format the first case differently from the others.
        OpenState(step.Block, first);
        first = false;
        Indent();
        Lines(step.Lines);
        // A decision step sends to Targets[0] when its condition holds, else to Targets[1]; its
        // checks run before the test. A step with no targets writes nothing after its lines.
        if (step.Condition && !step.Targets.empty()) {
            Checks(step.Condition->Checks);
            OpenIf(TestText(*step.Condition));
            Indent();
            GoTo(step.Targets[0]);
            Dedent();
            OpenElse();
            Indent();
            GoTo(step.Targets[1]);
            Dedent();
            CloseIf();
        } else if (!step.Targets.empty()) {
            GoTo(step.Targets[0]);
        }
        Dedent();
        CloseState();
    }
    CloseStates();
}
