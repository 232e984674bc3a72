/*
 * Keeps the run's variables in a vector addressed by 1-based index. An access by name or index
 * goes through Reach, which either checks the bounds or, with dynamic arrays, grows the variable
 * through GrowArray. GrowArray may Relayout its storage to a larger Capacity. Every element write
 * and growth is appended to Journal when one is set, so TakeBack and Revert can undo them newest
 * first. Out-of-range errors are reported in Reach, and faults are reported in ReadOutside and
 * WriteOutside.
 */
#include "interp/VariableStore.h"

#include "interp/LineText.h"

#include <algorithm>
#include <new>

namespace {

bool EqualsLowered(std::string_view stored, std::string_view name) {
    // Only the looked-up name is lowered; stored names were lowered when declared.
    return stored.size() == name.size() &&
           std::equal(stored.begin(), stored.end(), name.begin(),
                      [](char s, char n) { return s == LowerAscii(n); });
}

} // namespace

VariableStore::VariableStore(const Options& options, ErrorReporter& errors)
    : Opts(options), Errors(errors) {}

int32_t VariableStore::Element(int32_t index, int32_t x, int32_t y, int32_t z) const {
    const Variable& variable = At(index);
    return variable.Values[variable.Offset(x, y, z)];
}

void VariableStore::Clear() {
    Variables.clear();
}

int32_t VariableStore::FindVariable(std::string_view name) const {
    if (EqualsLowered("dim", name)) {
        return 1;
    }
    for (size_t i = 0; i < Variables.size(); ++i) {
        // Empty names are ruled out before comparing, so a lookup of "" never matches. The result
        // is i + 1 because indices start at 1 and 0 means not found.
        if (!name.empty() && EqualsLowered(Variables[i].Name, name)) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

void VariableStore::DeclareScalar(std::string_view name) {
    Variables.push_back({Lowered(name), {1, 1, 1}, {Opts.InitialValue}, {1, 1, 1}, {}});
}

bool VariableStore::DeclareArray(std::string_view name, int32_t d1, int32_t d2, int32_t d3) {
    if (d1 < 1 || d2 < 1 || d3 < 1) {
        return false;
    }
    // The product is taken in 64 bits because three allowed sizes can overflow 32 bits; e.g.
    // 300x300x300 gives 27,000,000, above the 16,777,216 limit, and fails.
    const int64_t count = int64_t{d1} * d2 * d3;
    if (TotalElements() + count > MaxTotalElements) {
        return false;
    }
    // At declaration the capacity equals the size, with no room kept ahead.
    Variables.push_back({Lowered(name),
                         {d1, d2, d3},
                         std::vector<int32_t>(static_cast<size_t>(count), Opts.InitialValue),
                         {d1, d2, d3},
                         {}});
    return true;
}

VariableStore::Lookup VariableStore::GetDimensions(std::string_view name) const {
    for (size_t i = 0; i < Variables.size(); ++i) {
        if (!name.empty() && EqualsLowered(Variables[i].Name, name)) {
            return {static_cast<int32_t>(i + 1), Variables[i].Size};
        }
    }
    return {};
}

// Counts logical sizes, not capacities, so room kept ahead is not charged against the limit.
int64_t VariableStore::TotalElements() const {
    int64_t total = 0;
    for (const Variable& variable : Variables) {
        total += Elements(variable.Size);
    }
    return total;
}

VariableStore::Access VariableStore::Reach(int32_t index, const Location& at) {
    const Dimensions size = At(index).Size;
    if (Opts.DynamicArrays) {
        const auto allowed = [](int32_t i) { return i >= 1 && i <= MaxArraySize; };
        // In dynamic mode each index must lie in 1..MaxArraySize. A larger index inside that range
        // grows the array, and a failed growth is a Fault that is left for the caller to report.
        if (!allowed(at.X) || !allowed(at.Y) || !allowed(at.Z)) {
            ReportOutOfRange(index, at);
            return Access::OutOfRange;
        }
        if (at.X > size.D1 || at.Y > size.D2 || at.Z > size.D3) {
            return GrowArray(index, at) ? Access::Ok : Access::Fault;
        }
        return Access::Ok;
    }
    if (at.X < 1 || at.X > size.D1 || at.Y < 1 || at.Y > size.D2 || at.Z < 1 || at.Z > size.D3) {
        ReportOutOfRange(index, at);
        return Access::OutOfRange;
    }
    return Access::Ok;
}

// The logical size grows as the rules say; the storage grows geometrically, so that an array
// filled one index past its end at a time is laid out anew only now and then.
bool VariableStore::GrowArray(int32_t index, const Location& at) {
    Variable& variable = At(index);
    const Dimensions old = variable.Size;
    // Each dimension grows only as far as needed: size 3x1x1 written at [5,2,1] becomes 5x2x1.
    const Dimensions grown{std::max(old.D1, at.X), std::max(old.D2, at.Y), std::max(old.D3, at.Z)};
    if (TotalElements() - Elements(old) + Elements(grown) > MaxTotalElements) {
        return false;
    }
    const Dimensions room = variable.Capacity;
    if (grown.D1 > room.D1 || grown.D2 > room.D2 || grown.D3 > room.D3) {
        const auto ahead = [](int32_t need, int32_t has) {
            // A dimension needing more doubles, capped at MaxArraySize: capacity 4 needing 5
            // becomes 8, needing 20 becomes 20.
            return need <= has ? has : std::min(std::max(need, 2 * has), MaxArraySize);
        };
        const Dimensions roomy{ahead(grown.D1, room.D1), ahead(grown.D2, room.D2),
                               ahead(grown.D3, room.D3)};
        // Room ahead only while it stays modest; past that, exactly what is needed.
        if (!(Elements(roomy) <= 2 * MaxTotalElements && Relayout(variable, roomy)) &&
            !Relayout(variable, grown)) {
            return false;
        }
    }
    if (Journal) {
        // A growth entry keeps the old size in X, Y, Z for Revert to restore.
        Journal->PushBack({StoreChange::Growth, index, old.D1, old.D2, old.D3, 0, 0});
    }
    variable.Size = grown; // the cells it gains are still 0: nothing is written past Size
    variable.Marks.Grown = ++Changes;
    return true;
}

bool VariableStore::Relayout(Variable& variable, const Dimensions& capacity) {
    // The copy keeps Name, Size and Marks, and its storage starts all zero.
    Variable larger{variable.Name, variable.Size, {}, capacity, variable.Marks};
    try {
        larger.Values.assign(static_cast<size_t>(Elements(capacity)), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const Dimensions old = variable.Size;
    // Offsets depend on Capacity.D2 and D3, so each [x,y] run of D3 values moves separately to its
    // new place; cells past the old size stay 0.
    for (int32_t x = 1; x <= old.D1; ++x) {
        for (int32_t y = 1; y <= old.D2; ++y) {
            const auto from =
                variable.Values.begin() + static_cast<ptrdiff_t>(variable.Offset(x, y, 1));
            std::copy(from, from + old.D3,
                      larger.Values.begin() + static_cast<ptrdiff_t>(larger.Offset(x, y, 1)));
        }
    }
    variable = std::move(larger);
    return true;
}

void VariableStore::ReportOutOfRange(int32_t index, const Location& at) {
    const Variable& variable = At(index);
    std::string message = "Odwołanie poza obszar tablicy.\rRozmiar: [" +
                          JoinedSizes(variable.Size.D1, variable.Size.D2, variable.Size.D3) +
                          "]\rWywołanie: " + variable.Name + "[" + JoinedSizes(at.X, at.Y, at.Z) +
                          "]";
    if (Opts.DynamicArrays) {
        // Only dynamic mode has a size cap to mention.
        message += "\rMaksymalny rozmiar dynamicznej tablicy: " + std::to_string(MaxArraySize);
    }
    Errors.ReportRunError(message);
}

VariableStore::ElementResult VariableStore::ReadElement(std::string_view name, int32_t x, int32_t y,
                                                        int32_t z) {
    const int32_t index = GetDimensions(name).Index;
    // An unknown name is returned unreported.
    if (index == 0) {
        return {Access::NotFound, 0};
    }
    return ReadElementAt(index, {x, y, z});
}

VariableStore::ElementResult VariableStore::WriteElement(std::string_view name, int32_t x,
                                                         int32_t y, int32_t z, int32_t value) {
    const int32_t index = GetDimensions(name).Index;
    if (index == 0) {
        return {Access::NotFound, 0};
    }
    return WriteElementAt(index, {x, y, z}, value);
}

VariableStore::ElementResult VariableStore::ReadElementAt(int32_t index, const Location& at) {
    const Access status = Reach(index, at);
    if (status != Access::Ok) {
        return {status, 0};
    }
    return {Access::Ok, Element(index, at.X, at.Y, at.Z)};
}

VariableStore::ElementResult VariableStore::WriteElementAt(int32_t index, const Location& at,
                                                           int32_t value) {
    const Access status = Reach(index, at);
    if (status != Access::Ok) {
        return {status, 0};
    }
    Write(index, at.X, at.Y, at.Z, value);
    return {Access::Ok, index};
}

void VariableStore::Revert(const StoreChange& change) {
    Variable& variable = At(change.Variable);
    // An element change is undone by restoring its old value.
    if (change.What == StoreChange::Element) {
        variable.Values[variable.Offset(change.X, change.Y, change.Z)] = change.Before;
        return;
    }
    // The cells the growth brought in go back to 0, as storage past Size always is.
    const Dimensions now = variable.Size;
    for (int32_t x = 1; x <= now.D1; ++x) {
        for (int32_t y = 1; y <= now.D2; ++y) {
            for (int32_t z = 1; z <= now.D3; ++z) {
                // Cells outside the old size are cleared: from 3x1x1 grown to 5x2x1, every cell
                // with x above 3 or y above 1 becomes 0.
                if (x > change.X || y > change.Y || z > change.Z) {
                    variable.Values[variable.Offset(x, y, z)] = 0;
                }
            }
        }
    }
    variable.Size = {change.X, change.Y, change.Z};
}

void VariableStore::TakeBack(StoreJournal& journal, size_t count) {
    for (; count > 0; --count) {
        // Taking the newest change first keeps Revert's rule that later changes are already
        // undone.
        Revert(journal.Back());
        journal.PopBack();
    }
}

std::optional<int32_t> VariableStore::ReadOutside(int32_t index, int32_t x, int32_t y, int32_t z) {
    const ElementResult result = ReadElementAt(index, {x, y, z});
    if (result.Status == Access::Fault) {
        // Only a fault is reported here, since Reach has already reported a range error.
        Errors.ReportRunError(ReadFault);
    }
    if (result.Status != Access::Ok) {
        return std::nullopt;
    }
    return result.Value;
}

bool VariableStore::WriteOutside(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
    const Access status = WriteElementAt(index, {x, y, z}, value).Status;
    // As in ReadOutside, only the fault is left to report.
    if (status == Access::Fault) {
        Errors.ReportRunError(WriteFault);
    }
    return status == Access::Ok;
}
