/*
 * Runs a line straight from its text: each line is parsed when its turn comes and executed with
 * the text-based expression functions. Errors go to the run's reporter, and results go to the
 * engine's step outcome. The current block's lines are split once and kept until the position
 * lands in another block. A read hands the host a ValueEntry whose Enter calls back into
 * EnterValue, which stores one number or fills a whole array from a parenthesised list. An array
 * fill breaks the nested list into rows and writes each element through a built reference such as
 * a[x,y,z].
 */
#include "interp/ReferenceEngine.h"

#include "core/Overloaded.h"
#include "core/Windows1250.h"
#include "interp/ConditionEvaluation.h"
#include "interp/Expression.h"
#include "interp/Integer.h"
#include "interp/LineText.h"
#include "interp/ReferenceText.h"
#include "interp/RunLines.h"
#include "interp/RunMessages.h"
#include "interp/RunPreparation.h"
#include "interp/VariableText.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace {

// The contents of the groups that open at nesting level `level`, in order.
std::vector<std::string_view> GroupsAtLevel(std::string_view text, int level) {
    // Example for "((1,2),(3))" at level 2: the two parentheses opened at depth 2 give the groups
    // "1,2" and "3", and the outer group is not collected.
    std::vector<std::string_view> groups;
    int depth = 0;
    size_t start = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            if (++depth == level) {
                start = i + 1;
            }
        } else if (text[i] == ')') {
            // start is cleared after every group, so a ")" at the level with no open group adds
            // nothing.
            if (depth == level && start != std::string_view::npos) {
                groups.push_back(text.substr(start, i - start));
                start = std::string_view::npos;
            }
            --depth;
        }
    }
    return groups;
}

// The group is wrapped again so that FillRow and GroupsAtLevel see a list in the same form as the
// whole input.
std::string Parenthesised(std::string_view content) {
    std::string list = "(";
    list += content;
    list += ')';
    return list;
}

} // namespace

RunEngine::StepResult ReferenceEngine::FailStep(std::string_view message) {
    Fail(message);
    return StepResult::Failed;
}

bool ReferenceEngine::Prepare() {
    return PrepareRun(Ctx);
}

// From the position, not from the last move: going back can put the run anywhere.
size_t ReferenceEngine::LinesOfCurrentBlock() {
    const int32_t block = Ctx.State.CurrentBlock;
    // The split is cached by block number; LinesOf records which block BlockLines belongs to.
    if (LinesOf != block) {
        BlockLines = SplitBlockText(Ctx.Chart[block].TextBytes());
        LinesOf = block;
    }
    return BlockLines.size();
}

std::string ReferenceEngine::Instruction(size_t line) const {
    return Windows1250::ToUtf8(StripLeadingSpaces(BlockLines[line]));
}

RunEngine::StepResult ReferenceEngine::ExecuteText(int32_t blockKind, std::string_view line,
                                                   std::optional<bool>& condition) {
    return Execute(ParseLine(blockKind, line), condition);
}

RunEngine::StepResult ReferenceEngine::Execute(const Statement& statement,
                                               std::optional<bool>& condition) {
    const auto done = [](bool ok) { return ok ? StepResult::Done : StepResult::Failed; };
    return std::visit(Overloaded{
                          [](const SkippedLine&) { return StepResult::Done; },
                          [&](const Assignment& assignment) { return done(Assign(assignment)); },
                          [&](const ArrayFill& fill) {
                              return done(FillArray(fill.Name, fill.List) ||
                                          Fail(SyntaxNotAllowed));
                          },
                          [&](const Condition& decision) {
                              // Decide gives nothing when a side fails to evaluate. Otherwise
                              // condition carries the outcome back to the caller.
                              condition = Decide(Ctx.Store, Ctx.Errors, decision);
                              return done(condition.has_value());
                          },
                          [&](const ReadValue& read) { return Read(read.Reference); },
                          [&](const WriteValue& write) { return Write(write.Reference); },
                          [&](const BadLine& bad) { return FailStep(LineErrorMessage(bad.Error)); },
                      },
                      statement);
}

bool ReferenceEngine::Assign(const Assignment& assignment) {
    int32_t value = 0;
    // The expression is evaluated before the target is touched, and a failed evaluation returns
    // without assigning anything.
    if (!EvaluateSide(Ctx.Store, Ctx.Errors, assignment.Expression, value)) {
        return false;
    }
    // A refused assignment is reported with the target's text.
    return AssignReference(Ctx.Store, Ctx.Errors, assignment.Target, value) ||
           Fail(RefusedAssignmentMessage(assignment.Target));
}

RunEngine::StepResult ReferenceEngine::Read(std::string_view reference) {
    // ReadEntry connects the host's callback to this engine and this target. It is a local object,
    // so it exists only for the duration of the AskOrShowValue call.
    class ReadEntry final : public ValueEntry {
    public:
        ReadEntry(ReferenceEngine& engine, std::string_view target)
            : Engine(engine), Target(target) {}
        Result Enter(std::string_view typed) override { return Engine.EnterValue(Target, typed); }

    private:
        ReferenceEngine& Engine;
        std::string_view Target;
    } entry(*this, reference);
    // The prompt shows the reference converted from the flowchart's code page to UTF-8.
    switch (Ctx.Host.AskOrShowValue(Windows1250::ToUtf8(reference), {}, IoMode::Ask, &entry)) {
    case ioEnded:
        return StepResult::Ended;
    case ioStoreFailed:
        return FailStep(
            "Błąd wejścia/wyjścia.\rPróba przypisania wartości dla nieużywanej zmiennej.");
    case ioDone:
        break;
    }
    return StepResult::Done;
}

RunEngine::StepResult ReferenceEngine::Write(std::string_view reference) {
    const VariableStore::Lookup variable = Ctx.Store.GetDimensions(reference);
    const Dimensions size = variable.Size;
    std::string text;
    // A reference with brackets, or a name whose dimensions are 1x1x1, is written as one
    // substituted value. Other names are written as the whole array.
    if (reference.find('[') != std::string_view::npos ||
        (size.D1 == 1 && size.D2 == 1 && size.D3 == 1)) {
        const auto value = SubstituteReferences(Ctx.Store, Ctx.Errors, reference);
        if (!value) {
            return FailStep(
                "Błąd wejścia/wyjścia.\rPróba odczytu wartości z nieużywanej zmiennej.");
        }
        // The text around the references is the flowchart's own, in its code page.
        text = Windows1250::ToUtf8(*value);
    } else if (variable.Index == 0) {
        return StepResult::Done;
    } else {
        text = ArrayText(Ctx.Store, variable.Index);
    }
    if (Ctx.Host.AskOrShowValue(Windows1250::ToUtf8(reference), text, IoMode::Show, nullptr) ==
        ioEnded) {
        return StepResult::Ended;
    }
    return StepResult::Done;
}

bool ReferenceEngine::FillArray(std::string_view name, std::string_view text) {
    const std::string target = RemoveBlanks(name);
    const std::string list = RemoveBlanks(text);
    // Only the counts are compared: the list needs at least one "(" and as many ")".
    const auto opening = std::count(list.begin(), list.end(), '(');
    if (opening == 0 || opening != std::count(list.begin(), list.end(), ')')) {
        return Fail(UnevenBrackets);
    }
    // The depth comes from how the list opens: "(((" means three dimensions and "((" two.
    // "((1,2),(3,4))" has "(" at [1] and "1" at [2], so it is two.
    const int depth = (list.size() > 2 && list[2] == '(') ? 3 : (list[1] == '(' ? 2 : 1);
    bool filled = true;
    if (depth == 1) {
        filled = FillRow(target, list, 1, 1);
    } else if (depth == 2) {
        int32_t y = 0;
        for (const std::string_view row : GroupsAtLevel(list, 2)) {
            // Rows are numbered y from 1 and all go to z 1; the first failing row stops the fill.
            if (!(filled = FillRow(target, Parenthesised(row), ++y, 1))) {
                break;
            }
        }
    } else {
        int32_t z = 0;
        // For three dimensions the level-2 groups are layers. Wrapping a layer again brings its
        // rows to level 2: "(((1,2),(3,4)),((5,6)))" gives layer 1 with rows "1,2" and "3,4", and
        // layer 2 with row "5,6".
        for (const std::string_view layer : GroupsAtLevel(list, 2)) {
            ++z;
            int32_t y = 0;
            const std::string rows = Parenthesised(layer);
            for (const std::string_view row : GroupsAtLevel(rows, 2)) {
                if (!(filled = FillRow(target, Parenthesised(row), ++y, z))) {
                    break;
                }
            }
            if (!filled) {
                break;
            }
        }
    }
    return filled || Fail(SyntaxNotAllowed);
}

bool ReferenceEngine::FillRow(std::string_view name, std::string_view list, int32_t y, int32_t z) {
    // The outer parentheses are dropped and a comma is appended, so every entry, including the
    // last, ends at a comma.
    std::string entries(list.substr(1, list.size() < 2 ? 0 : list.size() - 2));
    entries += ',';
    // For y 2 and z 1 the suffix is ",2,1]", so the entries of "(4,-1)" go to name[1,2,1] and
    // name[2,2,1].
    const std::string suffix = "," + std::to_string(y) + "," + std::to_string(z) + "]";
    std::string reference;
    size_t start = 0;
    int32_t x = 0;
    for (size_t comma = entries.find(','); comma != std::string::npos;
         start = comma + 1, comma = entries.find(',', start)) {
        // An empty entry parses as 0, so "(1,,2)" stores 0 as its middle element.
        const auto value = ParseInteger(std::string_view(entries).substr(start, comma - start));
        if (!value) {
            return false;
        }
        reference.assign(name);
        reference += '[' + std::to_string(++x) + suffix;
        // The first refused entry or store stops the row, and elements already written keep their
        // new values.
        if (!WriteReference(Ctx.Store, Ctx.Errors, reference, *value)) {
            return false;
        }
    }
    return true;
}

ValueEntry::Result ReferenceEngine::EnterValue(std::string_view target, std::string_view typed) {
    // The typed UTF-8 is converted to the flowchart's code page before it is parsed.
    std::string text = Windows1250::FromUtf8(typed);
    // A tab is a blank too: values pasted from a spreadsheet or a file are separated by tabs.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; });
    // Any "(" makes the input a whole array for the target. A malformed list gives
    // RefusedRunEnded, whereas a malformed number below gives only Refused.
    if (text.find('(') != std::string::npos) {
        if (FillArray(target, text)) {
            return {ValueEntry::Stored, {}};
        }
        return {ValueEntry::RefusedRunEnded,
                "Wprowadzona tablica jest błędna.\rSpróbuj dodać nawiasy na "
                "początku i końcu dla każdego wymiaru tablicy."};
    }
    const auto value = ParseInteger(text);
    if (!value) {
        return {ValueEntry::Refused, "Wprowadzona wartość jest błędna."};
    }
    // A single number goes through AssignReference, so the target's index may still hold names; a
    // failed store gives StoreFailed, not Refused.
    return {AssignReference(Ctx.Store, Ctx.Errors, target, *value) ? ValueEntry::Stored
                                                                   : ValueEntry::StoreFailed,
            {}};
}
