#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One line of a block as the run understands it, before anything is evaluated. Names, references
// and expressions are Windows-1250 text without blanks, evaluated only when the line runs.

// Nothing to do: an empty line, a comment, a `dim` line, any line of Start, Koniec or a node.
// A decision whose line is skipped leaves along its Next link.
struct SkippedLine {
    bool operator==(const SkippedLine&) const = default;
};

// target = expression, the "=" also written ":=" or "==".
struct Assignment {
    std::string Target;
    std::string Expression;
    bool operator==(const Assignment&) const = default;
};

// set name = (list): a whole array from a nested parenthesised list.
struct ArrayFill {
    std::string Name;
    std::string List;
    bool operator==(const ArrayFill&) const = default;
};

enum class Comparison { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

// Whether left op right holds, compared as signed numbers.
inline bool Compare(Comparison op, int32_t left, int32_t right) {
    switch (op) {
    case Comparison::Equal:
        return left == right;
    case Comparison::NotEqual:
        return left != right;
    case Comparison::Less:
        return left < right;
    case Comparison::Greater:
        return left > right;
    case Comparison::LessOrEqual:
        return left <= right;
    case Comparison::GreaterOrEqual:
        return left >= right;
    }
    return false;
}

// A decision's line: left operator right.
struct Condition {
    std::string Left;
    Comparison Operator = Comparison::Equal;
    std::string Right;
    bool operator==(const Condition&) const = default;
};

struct ReadValue {
    std::string Reference;
    bool operator==(const ReadValue&) const = default;
};

struct WriteValue {
    std::string Reference;
    bool operator==(const WriteValue&) const = default;
};

enum class LineError {
    NoInstruction,   // no instruction of the block's kind
    BadOperator,     // a decision without one of the comparison operators
    FillIntoElement, // `set` with an indexed target
};

// A line that cannot run. The error is reported only when the line's turn comes, as the user
// expects of a line they can see being executed.
struct BadLine {
    LineError Error = LineError::NoInstruction;
    bool operator==(const BadLine&) const = default;
};

using Statement =
    std::variant<SkippedLine, Assignment, ArrayFill, Condition, ReadValue, WriteValue, BadLine>;

// line is as the block holds it, leading blanks included; blockKind is a BlockKind.
Statement ParseLine(int32_t blockKind, std::string_view line);

// What the run reports for a line with this error (UTF-8).
std::string_view LineErrorMessage(LineError error);
