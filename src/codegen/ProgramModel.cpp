/*
 * Builds the FlowchartModel that code writers consume from a chart. It prepares a run with no
 * window to learn the variables and the start block. It then walks the blocks reachable from the
 * start and turns each block line into Instructions. LineTranslator does the work line by line. It
 * prefers a plain Expr tree and falls back to SubstituteText for text whose meaning depends on the
 * run. Where the run is sure to stop, it emits the checks and failure lines the run would meet. It
 * records indexed names into a shared set, which BuildModel then uses to mark arrays and
 * whole-array writes. Any line that cannot be translated sets Problem, and then no model is
 * returned.
 */
#include "codegen/ProgramModel.h"

#include "codegen/RunOrder.h"
#include "codegen/SubstitutedText.h"
#include "core/Options.h"
#include "core/Windows1250.h"
#include "interp/Expression.h"
#include "interp/LineText.h"
#include "interp/QuietRunHost.h"
#include "interp/RunContext.h"
#include "interp/RunMessages.h"
#include "interp/RunPreparation.h"
#include "interp/VariableStore.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view IoStoreRefused =
    "Błąd wejścia/wyjścia.\nPróba przypisania wartości dla nieużywanej zmiennej.";

// The run preparation without a window: it keeps the first message it is given.
class QuietRun final : public QuietHost, public ErrorReporter {
public:
    std::string FirstMessage;

    // FirstMessage stays empty until the first report; later reports leave it unchanged.
    void ReportRunError(std::string_view message) override {
        if (FirstMessage.empty()) {
            FirstMessage = message;
        }
    }
};

// The names that follow the word dim on the lines of processing blocks.
std::set<std::string> DimensionedNames(const Flowchart& chart) {
    std::set<std::string> names;
    for (int32_t number = 1; number <= chart.Count(); ++number) {
        if (chart[number].Kind != bkProcess) {
            continue;
        }
        for (const std::string_view line : LineViews(chart[number].TextBytes())) {
            if (IsComment(line)) {
                continue;
            }
            std::string previous;
            // Scans token by token and compares each token with the one before it, so "dim a(10),
            // b" yields only "a". The previous token is reset on each line.
            for (size_t at = 0; at < line.size();) {
                if (!IsNameChar(line[at])) {
                    ++at;
                    continue;
                }
                const size_t start = at;
                while (at < line.size() && IsNameChar(line[at])) {
                    ++at;
                }
                // Lowered so that "DIM" and "Dim" match as well.
                std::string token = Lowered(line.substr(start, at - start));
                if (previous == "dim") {
                    names.insert(token);
                }
                previous = std::move(token);
            }
        }
    }
    return names;
}

// Each expression becomes one CheckLine, all with the same trailing constant.
std::vector<Instruction> Checks(const std::vector<Expr>& exprs, Trailing after) {
    std::vector<Instruction> checks;
    for (const Expr& expr : exprs) {
        checks.push_back(CheckLine{expr, after});
    }
    return checks;
}

void Append(std::vector<Instruction>& lines, std::vector<Instruction> more) {
    std::move(more.begin(), more.end(), std::back_inserter(lines));
}

// The elements an expression reads, in the run's order, then its divisions that may fail.
std::vector<Instruction> EvaluationChecks(const Expr& expr) {
    std::vector<Instruction> checks = Checks(ReadsInRunOrder({{&expr, 0}}), Trailing::Syntax);
    Append(checks, Checks(RiskyDivisions(expr), Trailing::Syntax));
    return checks;
}

bool ReadsElements(const Expr& expr) {
    return !ReadsInRunOrder({{&expr, 0}}).empty();
}

// An expression of an assignment or a decision: its value, or what the run does before it stops
// at an expression that never has one.
struct Side {
    std::optional<Expr> Value;
    std::vector<Instruction> Stop; // ends with a FailLine
};

// The target of an assignment as the element the run checks last: its index is read first.
Expr TargetElement(const Reference& target) {
    Expr element;
    element.Type = Expr::Kind::Element;
    element.Name = target.Name;
    element.Operands = target.Indices;
    return element;
}

// Whether computing the index of a target may stop the run.
bool IndexMayFail(const Reference& target) {
    const Expr stored = TargetElement(target);
    // The target itself is the last read, so more than one read means the index reads an element,
    // as "t[u[1]]" does. A division that may fail in any index also counts.
    return ReadsInRunOrder({{&stored, 0}}).size() > 1 ||
           std::any_of(target.Indices.begin(), target.Indices.end(),
                       [](const Expr& index) { return !RiskyDivisions(index).empty(); });
}

// Turns the parsed lines into instructions, collecting which names are used as arrays.
class LineTranslator {
public:
    LineTranslator(const VariableStore& store, std::set<std::string>& arrays)
        : Store(store), Arrays(arrays) {}

    // Holds only the first refusal. BuildModel returns no model whenever it is set.
    std::string Problem;

    // There are three outcomes. A text that parses with only known names gives a tree. A text that
    // substitution shows will stop the run gives Stop lines, with element checks placed before the
    // failure. A text that is not understood, or whose meaning depends on inserted numbers, gives
    // nothing and sets Problem.
    std::optional<Side> SideOf(std::string_view text) {
        if (std::optional<Expr> value = TreeOf(text)) {
            return Side{std::move(value), {}};
        }
        const SubstitutedText substituted = SubstituteText(text, Store);
        if (!substituted.Understood) {
            return Refuse("wyrażenie „" + Windows1250::ToUtf8(text) + "”");
        }
        NoteArrays(substituted);
        Side side;
        if (!substituted.Failure.empty()) {
            side.Stop = Checks(substituted.ReadsFirst, Trailing::Syntax);
            std::vector<std::string> messages = substituted.Failure;
            messages.emplace_back(SyntaxNotAllowed);
            // The substitution's failure messages come first, with SyntaxNotAllowed last, all
            // joined by newlines into one FailLine.
            side.Stop.push_back(FailLine{Joined(messages)});
            return side;
        }
        if (!NeverComputes(substituted)) {
            return Refuse("wyrażenie „" + Windows1250::ToUtf8(text) +
                          "”, którego znaczenie zależy od wstawionych liczb");
        }
        side.Stop = Checks(ReadsInRunOrder(ValuesOf(substituted.Parts)), Trailing::Syntax);
        side.Stop.push_back(FailLine{std::string(SyntaxNotAllowed)});
        return side;
    }

    // The expression as a tree when all its names are variables; nothing else.
    std::optional<Expr> TreeOf(std::string_view text) {
        std::optional<Expr> expr = ParseExpression(text);
        if (!expr) {
            return std::nullopt;
        }
        bool declared = true;
        // Every name is checked before any is recorded, so a rejected expression leaves Arrays
        // unchanged.
        ForEachName(*expr,
                    [&](const std::string& name, bool) { declared = declared && Known(name); });
        if (!declared) {
            return std::nullopt;
        }
        ForEachName(*expr, [&](const std::string& name, bool indexed) {
            if (indexed) {
                Arrays.insert(name);
            }
        });
        return expr;
    }

    // The reference when the code has a variable for it and for every name in its index.
    std::optional<Reference> KnownReference(std::string_view text) {
        std::optional<Reference> reference = ParseReference(text);
        // An unknown base name, or an unknown name in any index, rejects the whole reference.
        if (!reference || !Known(reference->Name)) {
            return std::nullopt;
        }
        for (const Expr& index : reference->Indices) {
            bool declared = true;
            ForEachName(index,
                        [&](const std::string& name, bool) { declared = declared && Known(name); });
            if (!declared) {
                return std::nullopt;
            }
        }
        for (const Expr& index : reference->Indices) {
            ForEachName(index, [&](const std::string& name, bool indexed) {
                if (indexed) {
                    Arrays.insert(name);
                }
            });
        }
        // A target with indices marks its own name as an array too.
        if (!reference->Indices.empty()) {
            Arrays.insert(reference->Name);
        }
        return reference;
    }

    std::vector<Instruction> Translate(const Statement& statement, std::string_view line) {
        if (const auto* assignment = std::get_if<Assignment>(&statement)) {
            return Assign(*assignment);
        }
        if (const auto* fill = std::get_if<ArrayFill>(&statement)) {
            const std::string name = Lowered(fill->Name);
            if (!Known(name)) {
                // Nothing is stored: the list's first number is already refused.
                const std::string list = RemoveBlanks(fill->List);
                // The list counts as balanced when it has at least one "(" and as many ")".
                // "(1)(2" has two of one and one of the other, so UnevenBrackets comes first.
                const auto opening = std::count(list.begin(), list.end(), '(');
                const bool counted =
                    opening != 0 && opening == std::count(list.begin(), list.end(), ')');
                return {FailLine{std::string(counted ? SyntaxNotAllowed : UnevenBrackets) + "\n" +
                                 std::string(SyntaxNotAllowed)}};
            }
            Arrays.insert(name);
            return {FillLine{name, Windows1250::ToUtf8(fill->List)}};
        }
        if (const auto* read = std::get_if<ReadValue>(&statement)) {
            auto target = KnownReference(read->Reference);
            if (!target) {
                return ReadRefused(read->Reference);
            }
            ReadLine line{Windows1250::ToUtf8(read->Reference), *target, IndexMayFail(*target), {}};
            const Expr stored = TargetElement(*target);
            // When the index may stop the run and the language order is not kept, the element
            // reads inside the index become IoStore checks placed ahead of the read.
            if (line.IndexAfterValue && !KeepsRunOrder({&stored})) {
                std::vector<Expr> indexReads = ReadsInRunOrder({{&stored, 0}});
                indexReads.pop_back(); // the target itself, stored by the line
                for (Expr& read : indexReads) {
                    line.IndexChecks.push_back({std::move(read), Trailing::IoStore});
                }
            }
            return {std::move(line)};
        }
        if (const auto* write = std::get_if<WriteValue>(&statement)) {
            return WriteOf(write->Reference);
        }
        if (const auto* bad = std::get_if<BadLine>(&statement)) {
            // A line the parser rejected becomes a FailLine carrying that line's error message.
            return {FailLine{std::string(LineErrorMessage(bad->Error))}};
        }
        // Any other statement: a line whose first non-blank character is an apostrophe becomes a
        // comment without the apostrophe. Anything else gives no instruction.
        const std::string_view stripped = StripLeadingSpaces(line);
        if (!stripped.empty() && stripped.front() == '\'') {
            return {CommentLine{Windows1250::ToUtf8(stripped.substr(1))}};
        }
        return {}; // nothing to do
    }

    // A decision's line: the test, or the lines that stop the run before it is decided.
    std::vector<Instruction> Decide(const Condition& condition, std::shared_ptr<Test>& test) {
        // Both sides are examined before either is used, so a refusal of either one sets Problem.
        // test is set only when both sides have values.
        std::optional<Side> left = SideOf(condition.Left);
        std::optional<Side> right = SideOf(condition.Right);
        if (!left || !right) {
            return {};
        }
        if (!left->Value) {
            return std::move(left->Stop);
        }
        if (!right->Value) {
            // The left side is evaluated first, so its checks come before the right side's
            // stopping lines.
            std::vector<Instruction> lines = EvaluationChecks(*left->Value);
            Append(lines, std::move(right->Stop));
            return lines;
        }
        test = std::make_shared<Test>(
            Test{std::move(*left->Value), condition.Operator, std::move(*right->Value), {}});
        // The checks fix the run's order ahead of the comparison. When the right side reads
        // elements, the left side's risky divisions are checked too; otherwise only the left
        // side's reads are checked.
        if (!KeepsRunOrder({&test->Left, &test->Right})) {
            std::vector<Instruction> checks =
                ReadsElements(test->Right)
                    ? EvaluationChecks(test->Left)
                    : Checks(ReadsInRunOrder({{&test->Left, 0}}), Trailing::Syntax);
            Append(checks, Checks(ReadsInRunOrder({{&test->Right, 0}}), Trailing::Syntax));
            for (Instruction& check : checks) {
                // Checks builds only CheckLine entries, so this get always finds one.
                test->Checks.push_back(std::get<CheckLine>(std::move(check)));
            }
        }
        return {};
    }

private:
    const VariableStore& Store;
    std::set<std::string>& Arrays;

    // GetDimensions giving index 0 means the store has no variable of that name.
    bool Known(const std::string& name) const { return Store.GetDimensions(name).Index != 0; }

    void NoteArrays(const SubstitutedText& text) {
        for (const OrderedExpr& value : ValuesOf(text.Parts)) {
            ForEachName(*value.Root, [&](const std::string& name, bool indexed) {
                if (indexed) {
                    Arrays.insert(name);
                }
            });
        }
        for (const Expr& read : text.ReadsFirst) {
            Arrays.insert(read.Name);
        }
    }

    // Joins messages with newlines, one message per line of the run's error text.
    static std::string Joined(const std::vector<std::string>& messages) {
        std::string text;
        for (const std::string& message : messages) {
            text += (text.empty() ? "" : "\n") + message;
        }
        return text;
    }

    std::vector<Instruction> Assign(const Assignment& assignment) {
        std::optional<Side> value = SideOf(assignment.Expression);
        if (!value) {
            return {};
        }
        // A value that always stops ends the line before the target is examined, so an unknown
        // target is never reported.
        if (!value->Value) {
            return std::move(value->Stop);
        }
        std::optional<Reference> target = KnownReference(assignment.Target);
        if (!target) {
            return AssignmentRefused(assignment.Target, *value->Value);
        }
        const Expr stored = TargetElement(*target);
        std::vector<const Expr*> order{&*value->Value};
        std::vector<Expr> indexReads;
        // For an indexed target, the stored element follows the value in the order. Its index
        // reads, without the target itself, become the checks.
        if (!target->Indices.empty()) {
            order.push_back(&stored);
            indexReads = ReadsInRunOrder({{&stored, 0}});
            indexReads.pop_back(); // the target itself, last: the line stores it
        }
        // A call that stores an element may compute its arguments in any order.
        const bool indexMayFail = IndexMayFail(*target);
        // When both the index and the value may stop the run, explicit checks fix which one stops
        // first.
        const bool bothMayFail = indexMayFail && !EvaluationChecks(*value->Value).empty();
        std::vector<Instruction> lines;
        if (bothMayFail || !KeepsRunOrder(order)) {
            // When the index may fail, the value's checks include its risky divisions; otherwise
            // only its element reads are checked.
            lines = indexMayFail ? EvaluationChecks(*value->Value)
                                 : Checks(ReadsInRunOrder({{&*value->Value, 0}}), Trailing::Syntax);
            Append(lines, Checks(indexReads, Trailing::Syntax));
        }
        lines.push_back(AssignLine{std::move(*target), std::move(*value->Value)});
        return lines;
    }

    // What the run meets storing into a target the code has no variable for: the elements its
    // index reads, then the errors before the store is refused. Certain: the store is sure to be
    // refused whatever values the run has.
    struct StoreRefusal {
        std::vector<Instruction> Checks;
        std::vector<std::string> Messages;
        bool Certain = false;
    };

    StoreRefusal RefusalOf(std::string_view target, Trailing after) {
        const size_t bracket = target.find('[');
        const bool known = Known(Lowered(target.substr(0, bracket)));
        // A plain name has no checks or messages; its refusal is certain only when the name is
        // unknown.
        if (bracket == std::string_view::npos) {
            return {{}, {}, !known};
        }
        const std::vector<std::string> badIndex{std::string(BadIndexText)};
        // Nothing follows the bracket, as in "t[", so the index is certainly bad.
        if (target.size() < bracket + 2) {
            return {{}, badIndex, true};
        }
        SubstitutedText index =
            SubstituteText(target.substr(bracket + 1, target.size() - bracket - 2), Store);
        if (!index.Understood) {
            // An empty StoreRefusal is not certain, so the caller refuses the translation.
            return {};
        }
        NoteArrays(index);
        if (!index.Failure.empty()) {
            return {Checks(index.ReadsFirst, after), std::move(index.Failure), true};
        }
        StoreRefusal refusal{Checks(ReadsInRunOrder(ValuesOf(index.Parts)), after), {}, !known};
        // A last character other than "]", or an index that can never be valid, makes the
        // bad-index message certain even for a known name.
        if (target.back() != ']' || NeverAnIndex(index)) {
            refusal.Messages = badIndex;
            refusal.Certain = true;
        }
        return refusal;
    }

    // A read into what is no variable: the run takes a number or a list as any read does, and
    // then stops.
    std::vector<Instruction> ReadRefused(const std::string& written) {
        // An uncertain refusal refuses the translation and gives no instructions.
        StoreRefusal refusal = RefusalOf(written, Trailing::IoStore);
        if (!refusal.Certain) {
            Refuse("odwołanie „" + Windows1250::ToUtf8(written) + "”");
            return {};
        }
        // The discarded read comes first, so input is taken before the index checks and the
        // failure. The flag records whether the target had a bracket.
        std::vector<Instruction> lines{DiscardedReadLine{Windows1250::ToUtf8(written),
                                                         written.find('[') != std::string::npos}};
        Append(lines, std::move(refusal.Checks));
        refusal.Messages.emplace_back(IoStoreRefused);
        lines.push_back(FailLine{Joined(refusal.Messages)});
        return lines;
    }

    std::vector<Instruction> AssignmentRefused(const std::string& written, const Expr& value) {
        StoreRefusal refusal = RefusalOf(written, Trailing::Syntax);
        if (!refusal.Certain) {
            Refuse("odwołanie „" + Windows1250::ToUtf8(written) + "”");
            return {};
        }
        // The value's checks come first, then the index checks, and the messages end with the
        // refused-assignment text.
        std::vector<Instruction> lines = EvaluationChecks(value);
        Append(lines, std::move(refusal.Checks));
        refusal.Messages.push_back(RefusedAssignmentMessage(written));
        lines.push_back(FailLine{Joined(refusal.Messages)});
        return lines;
    }

    // Returns nullopt so that callers such as SideOf can return its result directly as an empty
    // optional.
    std::nullopt_t Refuse(const std::string& what) {
        if (Problem.empty()) {
            Problem = "Nie można przetłumaczyć: " + what + ".";
        }
        return std::nullopt;
    }

    std::vector<Instruction> WriteOf(const std::string& text) {
        const std::string label = Windows1250::ToUtf8(text);
        if (text.find('[') == std::string::npos) {
            // The run shows a whole variable by its name, and nothing for any other text.
            const std::string name = Lowered(text);
            // An unknown name gives the Nothing form. A known name gives Scalar, which BuildModel
            // may later turn into WholeArray.
            if (!Known(name)) {
                return {WriteLine{WriteLine::Form::Nothing, label, {}, {}}};
            }
            return {WriteLine{WriteLine::Form::Scalar, label, {name, {}}, {}}};
        }
        // The run shows the text with the values of its references put in.
        SubstitutedText substituted = SubstituteText(text, Store);
        if (!substituted.Understood) {
            Refuse("wypisanie „" + label + "”");
            return {};
        }
        NoteArrays(substituted);
        constexpr std::string_view ReadFailed =
            "Błąd wejścia/wyjścia.\nPróba odczytu wartości z nieużywanej zmiennej.";
        if (!substituted.Failure.empty()) {
            std::vector<Instruction> lines = Checks(substituted.ReadsFirst, Trailing::IoRead);
            lines.push_back(FailLine{Joined(substituted.Failure) + "\n" + std::string(ReadFailed)});
            return lines;
        }
        const std::vector<TextPart>& parts = substituted.Parts;
        // A text that is exactly one element is written as that element.
        if (parts.size() == 1 && parts.front().Value &&
            parts.front().Value->Type == Expr::Kind::Element) {
            const Expr& element = *parts.front().Value;
            return {
                WriteLine{WriteLine::Form::Element, label, {element.Name, element.Operands}, {}}};
        }
        // Only parts that read elements can stop the run. With two or more such parts, or an order
        // the language does not keep, every read is checked first as IoRead.
        std::vector<const Expr*> order;
        for (const OrderedExpr& value : ValuesOf(parts)) {
            if (ReadsElements(*value.Root)) {
                order.push_back(value.Root);
            }
        }
        std::vector<Instruction> lines;
        // The pieces of the text are put together in an order no language promises.
        if (order.size() > 1 || !KeepsRunOrder(order)) {
            lines = Checks(ReadsInRunOrder(ValuesOf(parts)), Trailing::IoRead);
        }
        lines.push_back(WriteLine{WriteLine::Form::Text, label, {}, std::move(substituted.Parts)});
        return lines;
    }
};

} // namespace

// Marks a block Reachable when it is queued, so each block is described once. describe runs before
// the block's exits are read, so it may fill info.Exits; exit 0 is skipped.
void DescribeReachable(FlowchartModel& model,
                       const std::function<void(int32_t block, BlockModel& info)>& describe) {
    std::vector<int32_t> pending{model.Start};
    model.Blocks[static_cast<size_t>(model.Start)].Reachable = true;
    while (!pending.empty()) {
        const int32_t number = pending.back();
        pending.pop_back();
        BlockModel& info = model.Blocks[static_cast<size_t>(number)];
        describe(number, info);
        for (const int32_t exit : info.Exits) {
            if (exit != 0 && !model.Blocks[static_cast<size_t>(exit)].Reachable) {
                model.Blocks[static_cast<size_t>(exit)].Reachable = true;
                pending.push_back(exit);
            }
        }
    }
}

ModelResult BuildModel(const Flowchart& chart) {
    // QuietRun serves as both host and error reporter, so preparation shows nothing and keeps its
    // first message.
    QuietRun quiet;
    Options options;
    VariableStore store(options, quiet);
    RunState state;
    const PreparationContext context{chart, store, state, quiet, quiet};
    if (!PrepareRun(context)) {
        std::string problem = "Schemat nie może zostać uruchomiony: " + quiet.FirstMessage;
        // Carriage returns become spaces. The block number is added only when the prepared state
        // points at a block of the chart.
        std::replace(problem.begin(), problem.end(), '\r', ' ');
        if (chart.IsBlock(state.CurrentBlock)) {
            problem += " (blok " + std::to_string(state.CurrentBlock) + ")";
        }
        return {std::nullopt, problem};
    }

    FlowchartModel model;
    model.Start = state.CurrentBlock;
    // Count + 1 entries, so block numbers index Blocks directly.
    model.Blocks.resize(static_cast<size_t>(chart.Count()) + 1);
    // Starts with the names after dim; the translator adds every name it sees with indices.
    std::set<std::string> arrays = DimensionedNames(chart);
    LineTranslator translator(store, arrays);
    // An exit that is not a block of the chart becomes 0, the missing link.
    const auto link = [&](int32_t target) { return chart.IsBlock(target) ? target : 0; };

    DescribeReachable(model, [&](int32_t number, BlockModel& info) {
        const TBlock& block = chart[number];
        info.Kind = block.Kind;
        const std::vector<std::string_view> lines = LineViews(block.TextBytes());
        if (block.Kind == bkDecision) {
            // Only the first line of a decision ever runs.
            const Statement statement = ParseLine(bkDecision, lines.front());
            if (const auto* condition = std::get_if<Condition>(&statement)) {
                info.Lines = translator.Decide(*condition, info.Condition);
            } else {
                info.Lines = translator.Translate(statement, lines.front());
            }
        } else if (block.Kind == bkProcess || block.Kind == bkInputOutput) {
            for (const std::string_view line : lines) {
                Append(info.Lines, translator.Translate(ParseLine(block.Kind, line), line));
            }
        }
        // End blocks keep no exits.
        if (block.Kind == bkEnd) {
            return;
        }
        const bool decides = info.Condition != nullptr;
        // A decision with a test gets its yes and no exits. Any other block, including a decision
        // left without a test, follows Next.
        info.Exits = decides ? std::vector<int32_t>{link(block.YesExit()), link(block.NoExit())}
                             : std::vector<int32_t>{link(block.Next)};
        // A decision whose last line is a FailLine gets no exits, because the run stops there.
        const bool failsHere = !info.Lines.empty() && block.Kind == bkDecision &&
                               std::holds_alternative<FailLine>(info.Lines.back());
        if (failsHere) {
            info.Exits.clear();
        }
    });
    if (!translator.Problem.empty()) {
        return {std::nullopt, translator.Problem};
    }

    // Variable indices in the store start at 1. Each variable takes all three sizes from the
    // store.
    for (int32_t index = 1; index <= store.VarCount(); ++index) {
        Variable variable;
        variable.Name = store.VarName(index);
        variable.IsArray = arrays.count(variable.Name) != 0;
        const Dimensions size = store.Size(index);
        variable.Sizes[0] = size.D1;
        variable.Sizes[1] = size.D2;
        variable.Sizes[2] = size.D3;
        model.Variables.push_back(std::move(variable));
    }
    // A write names a whole array only once the arrays are known.
    for (BlockModel& block : model.Blocks) {
        for (Instruction& line : block.Lines) {
            auto* write = std::get_if<WriteLine>(&line);
            // A Scalar write of a name later found indexed becomes WholeArray. This must wait
            // until every block is translated, because a later block may be the first to index
            // that name.
            if (write && write->Shape == WriteLine::Form::Scalar &&
                arrays.count(write->Source.Name) != 0) {
                write->Shape = WriteLine::Form::WholeArray;
            }
        }
    }
    return {std::move(model), {}};
}
