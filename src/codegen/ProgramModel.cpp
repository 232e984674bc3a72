#include "codegen/ProgramModel.h"

#include "core/Options.h"
#include "core/Windows1250.h"
#include "interp/Expression.h"
#include "interp/LineText.h"
#include "interp/QuietRunHost.h"
#include "interp/RunContext.h"
#include "interp/RunPreparation.h"

#include <algorithm>
#include <set>

namespace {

// The run preparation without a window: it keeps the first message it is given.
class QuietRun final : public QuietRunHost, public ErrorReporter {
public:
    std::string FirstMessage;

    void ReportRunError(std::string_view message) override {
        if (FirstMessage.empty()) {
            FirstMessage = message;
        }
    }
};

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end = text.find('\r'); end != std::string_view::npos; end = text.find('\r')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

bool IsNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// The names that follow the word dim on the lines of processing blocks.
std::set<std::string> DimensionedNames(const Flowchart& chart) {
    std::set<std::string> names;
    for (int32_t number = 1; number <= chart.Count(); ++number) {
        if (chart[number].Kind != bkProcess) {
            continue;
        }
        for (const std::string_view line : SplitLines(chart[number].TextBytes())) {
            if (IsComment(line)) {
                continue;
            }
            std::string previous;
            for (size_t at = 0; at < line.size();) {
                if (!IsNameChar(line[at])) {
                    ++at;
                    continue;
                }
                const size_t start = at;
                while (at < line.size() && IsNameChar(line[at])) {
                    ++at;
                }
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

// Turns the parsed lines into instructions, collecting which names are used as arrays.
class LineTranslator {
public:
    LineTranslator(const VariableStore& store, std::set<std::string>& arrays)
        : Store(store), Arrays(arrays) {}

    std::string Problem;

    std::optional<Expr> ExpressionOf(std::string_view text) {
        std::optional<Expr> expr = ParseExpression(text);
        if (!expr) {
            return Refuse("wyrażenie „" + Windows1250::ToUtf8(text) + "”");
        }
        bool declared = true;
        ForEachName(*expr, [&](const std::string& name, bool indexed) {
            declared = declared && Known(name);
            if (indexed) {
                Arrays.insert(name);
            }
        });
        return declared ? expr : Refuse("wyrażenie „" + Windows1250::ToUtf8(text) + "”");
    }

    std::optional<Reference> ReferenceOf(std::string_view text) {
        std::optional<Reference> reference = ParseReference(text);
        if (!reference || !Known(reference->Name)) {
            return Refuse("odwołanie „" + Windows1250::ToUtf8(text) + "”");
        }
        for (const Expr& index : reference->Indices) {
            bool declared = true;
            ForEachName(index, [&](const std::string& name, bool indexed) {
                declared = declared && Known(name);
                if (indexed) {
                    Arrays.insert(name);
                }
            });
            if (!declared) {
                return Refuse("odwołanie „" + Windows1250::ToUtf8(text) + "”");
            }
        }
        if (!reference->Indices.empty()) {
            Arrays.insert(reference->Name);
        }
        return reference;
    }

    std::optional<Instruction> Translate(const Statement& statement, std::string_view line) {
        if (const auto* assignment = std::get_if<Assignment>(&statement)) {
            auto value = ExpressionOf(assignment->Expression);
            auto target = ReferenceOf(assignment->Target);
            if (!value || !target) {
                return std::nullopt;
            }
            return AssignLine{std::move(*target), std::move(*value)};
        }
        if (const auto* fill = std::get_if<ArrayFill>(&statement)) {
            const std::string name = Lowered(fill->Name);
            if (!Known(name)) {
                return Refuse("wypełnienie tablicy „" + Windows1250::ToUtf8(fill->Name) + "”");
            }
            Arrays.insert(name);
            return FillLine{name, Windows1250::ToUtf8(fill->List)};
        }
        if (const auto* read = std::get_if<ReadValue>(&statement)) {
            auto target = ReferenceOf(read->Reference);
            if (!target) {
                return std::nullopt;
            }
            return ReadLine{Windows1250::ToUtf8(read->Reference), std::move(*target)};
        }
        if (const auto* write = std::get_if<WriteValue>(&statement)) {
            return WriteOf(write->Reference);
        }
        if (const auto* bad = std::get_if<BadLine>(&statement)) {
            return FailLine{std::string(LineErrorMessage(bad->Error))};
        }
        const std::string_view stripped = StripLeadingSpaces(line);
        if (!stripped.empty() && stripped.front() == '\'') {
            return CommentLine{Windows1250::ToUtf8(stripped.substr(1))};
        }
        return std::nullopt; // nothing to do
    }

private:
    const VariableStore& Store;
    std::set<std::string>& Arrays;

    bool Known(const std::string& name) const { return Store.FindVariable(name) != 0; }

    std::nullopt_t Refuse(const std::string& what) {
        if (Problem.empty()) {
            Problem = "Nie można przetłumaczyć: " + what + ".";
        }
        return std::nullopt;
    }

    std::optional<Instruction> WriteOf(const std::string& text) {
        const std::string label = Windows1250::ToUtf8(text);
        if (text.find('[') == std::string::npos) {
            // The run shows a whole variable by its name, and nothing for any other text.
            const std::string name = Lowered(text);
            if (!Known(name)) {
                return WriteLine{WriteLine::Form::Nothing, label, {}};
            }
            return WriteLine{WriteLine::Form::Scalar, label, {name, {}}};
        }
        auto source = ReferenceOf(text);
        if (!source) {
            return std::nullopt;
        }
        return WriteLine{WriteLine::Form::Element, label, std::move(*source)};
    }
};

} // namespace

ModelResult BuildModel(const Flowchart& chart) {
    QuietRun quiet;
    Options options;
    VariableStore store(options, quiet, quiet);
    RunState state;
    const RunContext context{chart, store, state, quiet, quiet, quiet};
    if (!PrepareRun(context)) {
        std::string problem = "Schemat nie może zostać uruchomiony: " + quiet.FirstMessage;
        std::replace(problem.begin(), problem.end(), '\r', ' ');
        if (chart.IsBlock(state.CurrentBlock)) {
            problem += " (blok " + std::to_string(state.CurrentBlock) + ")";
        }
        return {std::nullopt, problem};
    }

    FlowchartModel model;
    model.Start = state.CurrentBlock;
    model.Blocks.resize(static_cast<size_t>(chart.Count()) + 1);
    std::set<std::string> arrays = DimensionedNames(chart);
    LineTranslator translator(store, arrays);
    const auto link = [&](int32_t target) { return chart.IsBlock(target) ? target : 0; };

    std::vector<int32_t> pending{model.Start};
    model.Blocks[static_cast<size_t>(model.Start)].Reachable = true;
    while (!pending.empty()) {
        const int32_t number = pending.back();
        pending.pop_back();
        const TBlock& block = chart[number];
        BlockModel& info = model.Blocks[static_cast<size_t>(number)];
        info.Kind = block.Kind;
        const std::vector<std::string_view> lines = SplitLines(block.TextBytes());
        if (block.Kind == bkDecision) {
            // Only the first line of a decision ever runs.
            const Statement statement = ParseLine(bkDecision, lines.front());
            if (const auto* condition = std::get_if<Condition>(&statement)) {
                auto left = translator.ExpressionOf(condition->Left);
                auto right = translator.ExpressionOf(condition->Right);
                if (left && right) {
                    info.Condition = std::make_shared<Test>(
                        Test{std::move(*left), condition->Operator, std::move(*right)});
                }
            } else if (auto instruction = translator.Translate(statement, lines.front())) {
                info.Lines.push_back(std::move(*instruction));
            }
        } else if (block.Kind == bkProcess || block.Kind == bkInputOutput) {
            for (const std::string_view line : lines) {
                if (auto instruction = translator.Translate(ParseLine(block.Kind, line), line)) {
                    info.Lines.push_back(std::move(*instruction));
                }
            }
        }
        if (block.Kind == bkEnd) {
            continue;
        }
        const bool decides = info.Condition != nullptr;
        info.Exits = decides ? std::vector<int32_t>{link(block.YesExit()), link(block.NoExit())}
                             : std::vector<int32_t>{link(block.Next)};
        const bool failsHere = !info.Lines.empty() && block.Kind == bkDecision &&
                               std::holds_alternative<FailLine>(info.Lines.back());
        if (failsHere) {
            info.Exits.clear();
        }
        for (const int32_t exit : info.Exits) {
            if (exit != 0 && !model.Blocks[static_cast<size_t>(exit)].Reachable) {
                model.Blocks[static_cast<size_t>(exit)].Reachable = true;
                pending.push_back(exit);
            }
        }
    }
    if (!translator.Problem.empty()) {
        return {std::nullopt, translator.Problem};
    }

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
            if (write && write->Shape == WriteLine::Form::Scalar &&
                arrays.count(write->Source.Name) != 0) {
                write->Shape = WriteLine::Form::WholeArray;
            }
        }
    }
    return {std::move(model), {}};
}
