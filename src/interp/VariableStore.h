#pragma once

#include "core/Options.h"
#include "interp/Dimensions.h"
#include "interp/ErrorReporter.h"
#include "interp/StoreJournal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every variable of the flowchart being run: each one a block of 32-bit integers of d1 x d2 x d3
// elements with indices from 1, a scalar being 1 x 1 x 1. Names are kept in lower case and looked
// up without regard to case, as Windows-1250 bytes. Range errors and elements that cannot be had
// are reported here, as they depend on the sizes and the options.
class VariableStore {
public:
    static constexpr int32_t MaxArraySize = 32000;
    // All variables together: 64 MB of elements, so a declaration or a growth whose sizes are
    // each allowed but whose product is huge fails instead of exhausting the machine.
    static constexpr int64_t MaxTotalElements = int64_t{1} << 24;

    enum class Access { Ok, NotFound, OutOfRange, Fault };
    struct ElementResult {
        Access Status = Access::Ok;
        int32_t Value = 0; // ReadElement: the element; WriteElement: the variable's index
    };
    struct Lookup {
        int32_t Index = 0; // 0 when not found
        Dimensions Size;
    };

    // What a run changed since a reader last looked: every write and growth counts one up, and
    // each variable keeps the count at its last write and at its last growth (0: none).
    struct ChangeMarks {
        uint64_t Written = 0;
        uint64_t Grown = 0;
    };

    VariableStore(const Options& options, ErrorReporter& errors);

    int32_t VarCount() const { return static_cast<int32_t>(Variables.size()); }
    const std::string& VarName(int32_t index) const { return At(index).Name; }
    Dimensions Size(int32_t index) const { return At(index).Size; }
    int32_t Element(int32_t index, int32_t x, int32_t y, int32_t z) const;
    // Element [1,1,1], which every variable has: what a plain name reads.
    int32_t FirstElement(int32_t index) const { return At(index).Values.front(); }

    void Clear();
    // The index of the variable, 0 when there is none; "dim" in any case answers 1.
    int32_t FindVariable(std::string_view name) const;
    void DeclareScalar(std::string_view name);
    // False for a size below 1 or a store that would exceed MaxTotalElements.
    bool DeclareArray(std::string_view name, int32_t d1, int32_t d2, int32_t d3);
    Lookup GetDimensions(std::string_view name) const;

    ElementResult ReadElement(std::string_view name, int32_t x, int32_t y, int32_t z);
    ElementResult WriteElement(std::string_view name, int32_t x, int32_t y, int32_t z,
                               int32_t value);
    // For the analysis window's edits: no check, no growth, and no change mark, as the window
    // already shows what was typed.
    void SetElementDirect(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
        Variable& variable = At(index);
        int32_t& element = variable.Values[variable.Offset(x, y, z)];
        if (Journal) {
            Journal->PushBack({StoreChange::Element, index, x, y, z, element, value});
        }
        element = value;
    }

    // For a window that shows what a run changed once per display frame.
    uint64_t ChangeCount() const { return Changes; }
    ChangeMarks Marks(int32_t index) const { return At(index).Marks; }

    // Every element write and growth from now on is appended to journal (null: none kept).
    void RecordChangesInto(StoreJournal* journal) { Journal = journal; }
    StoreJournal* ChangesJournal() const { return Journal; }
    // Takes one recorded change back; the changes after it must have been taken back first.
    void Revert(const StoreChange& change);
    // Takes the newest count changes of journal back, newest first, and drops them from it.
    void TakeBack(StoreJournal& journal, size_t count);

    // An element of variable index, growing it as the options allow; failures have been reported.
    std::optional<int32_t> ReadResolved(int32_t index, int32_t x, int32_t y, int32_t z) {
        // Inside the present size there is nothing to grow or report in either mode.
        const Variable& variable = At(index);
        const Dimensions size = variable.Size;
        if (x >= 1 && x <= size.D1 && y >= 1 && y <= size.D2 && z >= 1 && z <= size.D3) {
            return variable.Values[variable.Offset(x, y, z)];
        }
        return ReadOutside(index, x, y, z);
    }
    bool WriteResolved(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
        const Dimensions size = At(index).Size;
        if (x >= 1 && x <= size.D1 && y >= 1 && y <= size.D2 && z >= 1 && z <= size.D3) {
            Write(index, x, y, z, value);
            return true;
        }
        return WriteOutside(index, x, y, z, value);
    }

    // Element x of a variable's first dimension when it lies inside the present size, without
    // growing or reporting anything; null otherwise.
    const int32_t* ElementInside(int32_t index, int64_t x) const {
        const Variable& variable = At(index);
        if (x < 1 || x > variable.Size.D1) {
            return nullptr;
        }
        return &variable.Values[variable.Offset(static_cast<int32_t>(x), 1, 1)];
    }

    // WriteResolved of element [1,1,1], which every variable has: what a plain name stores.
    void WriteFirst(int32_t index, int32_t value) { Write(index, 1, 1, 1, value); }

    // What a fault inside a reference (a division by zero in an index, memory exhausted while
    // growing) reports when reading and when writing.
    static constexpr std::string_view ReadFault = "Błędne odwołanie do zmiennej. #3";
    static constexpr std::string_view WriteFault = "Błędne odwołanie do zmiennej. #1";

private:
    struct Variable {
        std::string Name;
        Dimensions Size;             // what the rules and the user see
        std::vector<int32_t> Values; // x-major, then y, then z, laid out by Capacity
        Dimensions Capacity;         // room kept ahead, so that growing one by one stays cheap
        ChangeMarks Marks;

        size_t Offset(int32_t x, int32_t y, int32_t z) const {
            return (static_cast<size_t>(x - 1) * static_cast<size_t>(Capacity.D2) +
                    static_cast<size_t>(y - 1)) *
                       static_cast<size_t>(Capacity.D3) +
                   static_cast<size_t>(z - 1);
        }
    };
    struct Location {
        int32_t X = 1;
        int32_t Y = 1;
        int32_t Z = 1;
    };
    const Variable& At(int32_t index) const { return Variables[static_cast<size_t>(index - 1)]; }
    Variable& At(int32_t index) { return Variables[static_cast<size_t>(index - 1)]; }
    int64_t TotalElements() const;
    // Makes the element of a declared variable reachable (growing it); reports range errors.
    Access Reach(int32_t index, const Location& at);
    ElementResult ReadElementAt(int32_t index, const Location& at);
    std::optional<int32_t> ReadOutside(int32_t index, int32_t x, int32_t y, int32_t z);
    bool WriteOutside(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value);
    // Where every value a run stores passes.
    void Write(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
        SetElementDirect(index, x, y, z, value);
        At(index).Marks.Written = ++Changes;
    }
    ElementResult WriteElementAt(int32_t index, const Location& at, int32_t value);
    bool GrowArray(int32_t index, const Location& at);
    // The values moved into storage laid out for capacity; false when it cannot be had.
    static bool Relayout(Variable& variable, const Dimensions& capacity);
    static int64_t Elements(const Dimensions& size) { return int64_t{size.D1} * size.D2 * size.D3; }
    void ReportOutOfRange(int32_t index, const Location& at);

    const Options& Opts;
    ErrorReporter& Errors;
    std::vector<Variable> Variables;
    StoreJournal* Journal = nullptr;
    uint64_t Changes = 0;
};
