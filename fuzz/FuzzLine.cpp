// Any text as the lines of one block, executed one after the other against one variable store:
// the first byte picks the block's kind. Every change is journaled and then taken back, as
// stepping back does, which must leave every element as a declaration creates it.
#include "FuzzInput.h"
#include "InterpTestSupport.h"
#include "core/Block.h"
#include "interp/Expression.h"
#include "interp/LineParser.h"
#include "interp/ReferenceText.h"
#include "interp/VariableStore.h"
#include "interp/VariableText.h"

#include <cstdlib>
#include <optional>
#include <type_traits>

namespace {

// Checking every element of a huge array would make each input slow to no purpose.
constexpr int64_t CheckedElements = 4096;

// Replaces the variable references with their values, then evaluates the numeric text that
// results; a failure at either step gives no value.
std::optional<int32_t> Evaluate(VariableStore& store, ErrorReporter& errors,
                                std::string_view expression) {
    const std::optional<std::string> numbers = SubstituteReferences(store, errors, expression);
    if (!numbers) {
        return std::nullopt;
    }
    const EvalResult result = EvaluateExpression(*numbers);
    if (result.Status != EvalStatus::Ok) {
        return std::nullopt;
    }
    return result.Value;
}

// Carries out one parsed line as a run would. An assignment stores only a value that evaluated,
// and a condition only evaluates its two sides. A read stores typed as though the user had entered
// it, and a write reads its reference; any other statement does nothing.
void Execute(const Statement& statement, VariableStore& store, ErrorReporter& errors,
             int32_t typed) {
    std::visit(
        [&](const auto& line) {
            using Line = std::decay_t<decltype(line)>;
            if constexpr (std::is_same_v<Line, Assignment>) {
                if (const auto value = Evaluate(store, errors, line.Expression)) {
                    AssignReference(store, errors, line.Target, *value);
                }
            } else if constexpr (std::is_same_v<Line, Condition>) {
                Evaluate(store, errors, line.Left);
                Evaluate(store, errors, line.Right);
            } else if constexpr (std::is_same_v<Line, ReadValue>) {
                AssignReference(store, errors, line.Reference, typed);
            } else if constexpr (std::is_same_v<Line, WriteValue>) {
                ReadReference(store, errors, line.Reference);
            }
        },
        statement);
}

// Aborts unless every element of each variable with at most CheckedElements elements holds the
// initial value; larger variables are skipped.
void CheckTakenBack(const VariableStore& store, const Options& options) {
    for (int32_t index = 1; index <= store.VarCount(); ++index) {
        const Dimensions size = store.Size(index);
        // The product is formed in 64 bits so that large dimensions cannot overflow; for example,
        // 2000 by 2000 by 2000 is 8e9, well beyond int32.
        if (int64_t{size.D1} * size.D2 * size.D3 > CheckedElements) {
            continue;
        }
        for (int32_t z = 1; z <= size.D3; ++z) {
            for (int32_t y = 1; y <= size.D2; ++y) {
                for (int32_t x = 1; x <= size.D1; ++x) {
                    if (store.Element(index, x, y, z) != options.InitialValue) {
                        std::abort();
                    }
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The modulo turns any first byte into a kind from 0 through bkInputOutput, so every byte
    // value picks some block kind.
    const int32_t kind = data[0] % (bkInputOutput + 1);
    const Options options;
    FakeHost host;
    VariableStore store(options, host);
    StoreJournal journal;
    // Journaling starts before the first line so that every change the lines make is recorded.
    store.RecordChangesInto(&journal);
    // Counts the lines, so each read stores a different value: 1 on the first line, 2 on the
    // second, and so on.
    int32_t typed = 0;
    for (const std::string_view line : SplitLines(AsText(data + 1, size - 1))) {
        Execute(ParseLine(kind, line), store, host, ++typed);
        // Formatting each variable's row after every line exercises the store's text as it grows
        // and changes.
        for (int32_t index = 1; index <= store.VarCount(); ++index) {
            VariableRowText(store, index);
        }
    }
    // Recording stops before the take-back, so it replays a journal that no longer grows.
    store.RecordChangesInto(nullptr);
    // Taking back all journal.Size() entries undoes the whole history, as stepping back to the
    // very start would.
    store.TakeBack(journal, journal.Size());
    CheckTakenBack(store, options);
    return 0;
}
