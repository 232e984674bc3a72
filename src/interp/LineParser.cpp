/*
 * Turns one line of a block into a Statement according to the block's kind. Lines of start, end
 * and node blocks, comments, dim lines and empty lines are skipped. Input/output lines become read
 * or write, process lines an assignment or an array fill, and decision lines a condition. Blanks
 * are removed before parsing, except on input/output lines, where the keyword with its blank is
 * matched first. A line that fits none of these becomes a BadLine that carries its error.
 */
#include "interp/LineParser.h"

#include "core/Block.h"
#include "interp/LineText.h"

#include <optional>

namespace {

void ReplaceAll(std::string& text, std::string_view from, char to) {
    // The search resumes one past the replaced character: "a===b" becomes "a==b", and the next
    // search finds no further "==".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        text.replace(at, from.size(), 1, to);
    }
}

bool IsOperatorChar(char c) {
    return c == '=' || c == '<' || c == '>' || c == '!';
}

std::optional<Comparison> ComparisonWritten(std::string_view op) {
    if (op == "=" || op == "==") {
        return Comparison::Equal;
    }
    if (op == "<>" || op == "!=") {
        return Comparison::NotEqual;
    }
    if (op == "<") {
        return Comparison::Less;
    }
    if (op == ">") {
        return Comparison::Greater;
    }
    if (op == "<=" || op == "=<") {
        return Comparison::LessOrEqual;
    }
    if (op == ">=" || op == "=>") {
        return Comparison::GreaterOrEqual;
    }
    return std::nullopt;
}

Statement ParseInputOutput(std::string_view line) {
    if (StartsWithLowered(line, "read ")) {
        return ReadValue{RemoveBlanks(line.substr(5))};
    }
    if (StartsWithLowered(line, "write ")) {
        return WriteValue{RemoveBlanks(line.substr(6))};
    }
    return BadLine{LineError::NoInstruction};
}

Statement ParseProcess(std::string_view compact, bool fill) {
    // A process line without any "=" is not an assignment.
    if (compact.find('=') == std::string_view::npos) {
        return BadLine{LineError::NoInstruction};
    }
    std::string line(compact);
    ReplaceAll(line, "==", '=');
    ReplaceAll(line, ":=", '=');
    // The first "=" splits the line, so in "x=y=1" the expression is "y=1".
    const size_t equals = line.find('=');
    std::string target = line.substr(0, equals);
    std::string expression = line.substr(equals + 1);
    if (!fill) {
        return Assignment{std::move(target), std::move(expression)};
    }
    if (target.find('[') != std::string::npos) {
        return BadLine{LineError::FillIntoElement};
    }
    // With blanks removed, "set a=(1,2)" has the target "seta", and dropping three characters
    // leaves "a".
    return ArrayFill{target.substr(3), std::move(expression)}; // past "set"
}

Statement ParseCondition(std::string_view compact) {
    // Every operator character counts wherever it stands, so a<b<c is the operator "<<" rather
    // than "<" with an unknown name "bc" on its right.
    std::string op;
    std::string left;
    std::string right;
    for (char c : compact) {
        // Non-operator characters before the first operator character go left and all later ones
        // go right: "a<=b" gives op "<=", left "a" and right "b".
        if (IsOperatorChar(c)) {
            op += c;
        } else {
            (op.empty() ? left : right) += c;
        }
    }
    const std::optional<Comparison> comparison = ComparisonWritten(op);
    if (!comparison) {
        return BadLine{LineError::BadOperator};
    }
    return Condition{std::move(left), *comparison, std::move(right)};
}

} // namespace

Statement ParseLine(int32_t blockKind, std::string_view line) {
    const std::string_view stripped = StripLeadingSpaces(line);
    // Input/output lines keep their blanks until the keyword has been recognised.
    std::string compact;
    std::string_view text = stripped;
    // Input/output text keeps its blanks here, so "read " and "write " can be matched with their
    // space.
    if (blockKind != bkInputOutput) {
        compact = RemoveBlanks(stripped);
        text = compact;
    }
    // The dim test uses the line with its blanks, because removing them would join "dim" to the
    // name that follows.
    if (StartsWithLowered(stripped, "dim ") || text.empty() || text.front() == '\'') {
        return SkippedLine{};
    }
    switch (blockKind) {
    case bkStart:
    case bkEnd:
    case bkNode:
        return SkippedLine{};
    case bkInputOutput:
        return ParseInputOutput(text);
    case bkProcess:
        // The set test also uses the line with blanks, since text no longer has the blank after
        // "set".
        return ParseProcess(text, StartsWithLowered(stripped, "set "));
    case bkDecision:
        return ParseCondition(text);
    default:
        return BadLine{LineError::NoInstruction};
    }
}

std::string_view LineErrorMessage(LineError error) {
    switch (error) {
    case LineError::NoInstruction:
        return "Błędna składnia.";
    case LineError::BadOperator:
        return "Niedozwolony operator.\rPrzykład: <>,=,==,!=,<=,>=,=>,=<,<,>";
    case LineError::FillIntoElement:
        return "Niedozwolona składnia. Próba przypisania tablicy do indeksu innej tablicy.";
    }
    // Reached only for a value outside the enum, giving an empty message.
    return {};
}
