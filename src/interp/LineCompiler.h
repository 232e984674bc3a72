#pragma once

#include "interp/CompiledFormula.h"
#include "interp/LineParser.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class VariableStore;

// A line turned into operations on variables found once, for the compiled engine. Every element
// a line needs is read in the order the rewriting of its text would read it, so growth and the
// first failing reference are the same: a reference whose index holds names is read after the
// names inside it, references of one such round from left to right.

// One element read into a register; its indices are computed from registers read before it.
struct ElementRead {
    int32_t Variable = 0;
    int32_t Register = 0;
    std::vector<CompiledFormula> Indices;
};

// An expression: what it reads, then what it computes.
struct CompiledSide {
    std::vector<ElementRead> Reads;
    CompiledFormula Value;
};

// Where an assignment stores: what its index reads, then the indices.
struct CompiledTarget {
    int32_t Variable = 0;
    std::vector<ElementRead> Reads;
    std::vector<CompiledFormula> Indices;
};

struct CompiledAssignment {
    CompiledSide Value;
    CompiledTarget Target;
};

struct CompiledCondition {
    CompiledSide Left;
    Comparison Operator = Comparison::Equal;
    CompiledSide Right;
};

using CompiledStatement = std::variant<SkippedLine, CompiledAssignment, CompiledCondition, BadLine>;

struct CompiledLine {
    CompiledStatement Statement;
    int32_t Registers = 0; // how many the line's reads fill
};

// Nothing for a line that is left to the text engine: `set`, `read` and `write`, and any
// expression or reference that is not plainly numbers, declared names, element references of one
// to three indices, signs, the four operators and balanced parentheses (there the text itself
// decides what happens, for instance an undeclared name, "2(3)" or a ten-digit number).
std::optional<CompiledLine> CompileLine(const Statement& statement, const VariableStore& store);
