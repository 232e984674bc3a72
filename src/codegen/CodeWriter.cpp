#include "codegen/CodeWriter.h"

#include <algorithm>

namespace {

template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

constexpr std::string_view NoNextBlock = "Brak połączenia z kolejnym blokiem.";

// A message of the run (lines separated by CR) as the program prints it.
std::string Printed(std::string_view message) {
    std::string text(message);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

bool DoesNothing(const Sequence& sequence) {
    return std::all_of(sequence.begin(), sequence.end(), [](const Node& node) {
        const auto* block = std::get_if<BlockCode>(&node.Part);
        return block && block->Lines.empty();
    });
}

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

} // namespace

std::string BlockList(const std::vector<int32_t>& blocks) {
    std::string list;
    for (const int32_t block : blocks) {
        list += (list.empty() ? "" : ", ") + std::to_string(block);
    }
    return list;
}

std::string CodeWriter::Write(const ProgramCode& program, const CodeOptions& options) {
    Program = &program;
    Settings = &options;
    Text.clear();
    Depth = 0;
    Prologue();
    Emit(program.Body, true);
    Epilogue();
    return Text;
}

std::string CodeWriter::Refusal(std::string_view reason) const {
    return std::string(CommentMark()) + " Kod nie powstał. " + std::string(reason) + "\n";
}

bool CodeWriter::UsesStates() const {
    return HasStates(Program->Body);
}

void CodeWriter::Line(std::string_view text) {
    if (!text.empty()) {
        Text.append(static_cast<size_t>(Depth * IndentWidth()), ' ');
        Text += text;
    }
    Text += '\n';
}

void CodeWriter::Comment(std::string_view text) {
    Line(std::string(CommentMark()) + " " + std::string(text));
}

std::string CodeWriter::Name(const std::string& name) const {
    return IsReserved(name) ? name + "_" : name;
}

std::string CodeWriter::ExprText(const Expr& expr, Rank context) const {
    switch (expr.Type) {
    case Expr::Kind::Number: {
        const std::string digits = std::to_string(expr.Value);
        return expr.Value < 0 && context > Whole ? "(" + digits + ")" : digits;
    }
    case Expr::Kind::Variable:
        return Name(expr.Name);
    case Expr::Kind::Element:
        return Element(Name(expr.Name), Indices(expr.Operands));
    case Expr::Kind::Negate: {
        const std::string text = "-" + ExprText(expr.Operands[0], Product);
        return context > Whole ? "(" + text + ")" : text;
    }
    case Expr::Kind::Binary:
        break;
    }
    if (expr.Operator == '/') {
        return Routine("divide") + "(" + ExprText(expr.Operands[0], Whole) + ", " +
               ExprText(expr.Operands[1], Whole) + ")";
    }
    const Rank rank = expr.Operator == '*' ? Product : Sum;
    const std::string text = ExprText(expr.Operands[0], rank) + " " + expr.Operator + " " +
                             ExprText(expr.Operands[1], static_cast<Rank>(rank + 1));
    if (rank == Product && context > Whole && WrapsInnerProducts()) {
        return Routine("wrap") + "(" + text + ")";
    }
    return context > rank ? "(" + text + ")" : text;
}

std::string CodeWriter::Value(const Expr& expr) const {
    const bool computes = expr.Type == Expr::Kind::Negate ||
                          (expr.Type == Expr::Kind::Binary && expr.Operator != '/');
    const std::string text = ExprText(expr, Whole);
    return computes ? Routine("wrap") + "(" + text + ")" : text;
}

std::vector<std::string> CodeWriter::Indices(const std::vector<Expr>& exprs) const {
    std::vector<std::string> indices;
    for (const Expr& expr : exprs) {
        indices.push_back(ExprText(expr, Whole));
    }
    return indices;
}

std::string CodeWriter::TestText(const Test& test) const {
    return Value(test.Left) + " " + ComparisonText(test.Operator) + " " + Value(test.Right);
}

void CodeWriter::Body(const Sequence& sequence) {
    const size_t before = Text.size();
    Indent();
    Emit(sequence, false);
    if (Text.size() == before) {
        EmptyBody();
    }
    Dedent();
}

void CodeWriter::Emit(const Sequence& sequence, bool tail) {
    for (size_t i = 0; i < sequence.size(); ++i) {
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
                           if (DoesNothing(choice.Then) && !DoesNothing(choice.Else)) {
                               // Only "Nie" does something: ask the opposite question.
                               OpenIf(TestText(Negated(choice.Condition)));
                               Body(choice.Else);
                               CloseIf();
                               return;
                           }
                           OpenIf(TestText(choice.Condition));
                           Body(choice.Then);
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

void CodeWriter::Lines(const std::vector<Instruction>& lines) {
    for (const Instruction& line : lines) {
        Emit(line);
    }
}

void CodeWriter::Emit(const Instruction& line) {
    std::visit(
        Overloaded{
            [&](const CommentLine& comment) { Comment(comment.Text); },
            [&](const AssignLine& assign) {
                const std::string value = Value(assign.Value);
                const std::string target = Name(assign.Target.Name);
                Line(assign.Target.Indices.empty()
                         ? Assign(target, value)
                         : StoreElement(target, Indices(assign.Target.Indices), value));
            },
            [&](const FillLine& fill) {
                Line(Statement(Name(fill.Name) + "." + Routine("fill") + "(" + Quoted(fill.List) +
                               ")"));
            },
            [&](const ReadLine& read) {
                const std::string target = Name(read.Target.Name);
                const bool array =
                    std::any_of(Variables().begin(), Variables().end(), [&](const Variable& v) {
                        return v.Name == read.Target.Name && v.IsArray;
                    });
                if (!array) {
                    Line(Assign(target, Routine("read_value") + "(" + Quoted(read.Label) + ")"));
                    return;
                }
                Line(Statement(Routine("read_into") + "(" + Quoted(read.Label) + ", " + target +
                               IndexArguments(Indices(read.Target.Indices)) + ")"));
            },
            [&](const WriteLine& write) {
                const std::string label = Quoted(write.Label);
                const std::string source = Name(write.Source.Name);
                switch (write.Shape) {
                case WriteLine::Form::Scalar:
                    Line(Statement(Routine("write_value") + "(" + label + ", " + source + ")"));
                    break;
                case WriteLine::Form::WholeArray:
                    Line(Statement(Routine("write_array") + "(" + label + ", " + source + ")"));
                    break;
                case WriteLine::Form::Element:
                    Line(Statement(Routine("write_element") + "(" + label + ", " + source +
                                   IndexArguments(Indices(write.Source.Indices)) + ")"));
                    break;
                case WriteLine::Form::Nothing:
                    Comment("write " + write.Label +
                            " nie wypisuje niczego: to nie jest nazwa "
                            "zmiennej ani element tablicy");
                    break;
                }
            },
            [&](const FailLine& fail) {
                Line(Statement(Routine("fail") + "(" + Quoted(Printed(fail.Message)) + ")"));
            },
        },
        line);
}

void CodeWriter::Loop(const LoopCode& loop) {
    std::string where = "pętla, bloki " + BlockList(loop.Blocks);
    if (!loop.Exit) {
        Comment(where + "; kończy ją tylko blok Koniec");
        OpenWhile(std::string(TrueText()));
        Body(loop.Before);
        CloseWhile();
        return;
    }
    Comment(where + "; warunek w bloku " + std::to_string(loop.ExitBlock));
    const std::string stay = TestText(Negated(*loop.Exit));
    if (DoesNothing(loop.Before)) {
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
    OpenStates(states.Entry);
    bool first = true;
    for (const StateCode::Step& step : states.Steps) {
        OpenState(step.Block, first);
        first = false;
        Indent();
        Lines(step.Lines);
        if (step.Condition && !step.Targets.empty()) {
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
