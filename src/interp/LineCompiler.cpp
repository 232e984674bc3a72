/*
 * Compiles a parsed assignment or decision line into formulas over variable indices and registers
 * for the compiled engine. TextCompiler is a recursive-descent reader of one text: the Append
 * calls on a CompiledFormula record its text form, the Push, Apply and Negate calls its
 * operations. It records every element reference as an ElementRead with its own register and index
 * formulas. CompileLine passes one register counter through all the texts of a line, so register
 * numbers stay distinct within it. Anything the grammar does not accept makes the whole line
 * nothing.
 */
#include "interp/LineCompiler.h"

#include "interp/Integer.h"
#include "interp/VariableStore.h"

#include <algorithm>
#include <limits>

namespace {

// A fourth comma inside one bracket makes IndexList fail.
constexpr size_t MaxIndices = 3;

// Reads one text: an expression, or an assignment's target.
class TextCompiler {
public:
    // Registers belongs to the line and is shared with the line's other TextCompilers; every
    // element reference takes its next value.
    TextCompiler(std::string_view text, const VariableStore& store, int32_t& registers)
        : Text(text), Store(store), Registers(registers) {}

    // The whole text must be one sum, no deeper than StackLimit; leftover characters fail the
    // side.
    bool Side(CompiledSide& side) {
        int level = 0;
        if (!Sum(side.Value, level) || !Finished(side.Value)) {
            return false;
        }
        side.Reads = OrderedReads();
        return true;
    }

    // A target is a bare declared name, or a name followed by one bracketed index list that must
    // end the text.
    bool Target(CompiledTarget& target) {
        target.Variable = Name();
        if (target.Variable == 0) {
            return false;
        }
        if (!AtEnd()) {
            int level = 0;
            // The comma expression steps past "[" only once it is known to be there, then reads
            // the list.
            if (Peek() != '[' || (++Pos, !IndexList(target.Indices, level)) || !AtEnd()) {
                return false;
            }
        }
        target.Reads = OrderedReads();
        return true;
    }

private:
    struct PendingRead {
        // The round of the rewriting that reads it: 1 for an index without names. Plain names
        // are read in round 1 too, but reading them has no effect to order.
        int Level;
        ElementRead Read;
    };

    bool AtEnd() const { return Pos == Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : Text[Pos]; }
    bool Finished(const CompiledFormula& formula) const {
        return AtEnd() && formula.Depth() <= CompiledFormula::StackLimit;
    }

    // References of one round never nest, so they are collected in the order of the text and a
    // stable sort by round gives the rewriting's order.
    std::vector<ElementRead> OrderedReads() {
        // Example for "a[b[1]]+c[2]": pending is b (round 1), a (round 2), c (round 1), and the
        // stable sort gives b, c, a. Registers were already taken in text order: a 0, b 1, c 2.
        std::stable_sort(
            Pending.begin(), Pending.end(),
            [](const PendingRead& a, const PendingRead& b) { return a.Level < b.Level; });
        std::vector<ElementRead> reads;
        reads.reserve(Pending.size());
        for (PendingRead& pending : Pending) {
            reads.push_back(std::move(pending.Read));
        }
        return reads;
    }

    // Apply follows each right operand, so "a-b-c" is computed as (a-b)-c.
    bool Sum(CompiledFormula& formula, int& level) {
        if (!Product(formula, level)) {
            return false;
        }
        while (Peek() == '+' || Peek() == '-') {
            const char op = Text[Pos++];
            formula.AppendText(std::string_view(&op, 1));
            if (!Product(formula, level)) {
                return false;
            }
            formula.Apply(op);
        }
        return true;
    }

    bool Product(CompiledFormula& formula, int& level) {
        if (!Signed(formula, level)) {
            return false;
        }
        while (Peek() == '*' || Peek() == '/') {
            const char op = Text[Pos++];
            formula.AppendText(std::string_view(&op, 1));
            if (!Signed(formula, level)) {
                return false;
            }
            formula.Apply(op);
        }
        return true;
    }

    // A run of signs is one sign, as the rewriting folds it.
    bool Signed(CompiledFormula& formula, int& level) {
        bool negative = false;
        while (Peek() == '+' || Peek() == '-') {
            // The parity of the minus signs decides: "--+-5" holds three minuses, so Negate runs
            // once after the operand. Every sign is still kept in the text.
            negative = negative != (Peek() == '-');
            formula.AppendText(Text.substr(Pos++, 1));
        }
        if (!Operand(formula, level)) {
            return false;
        }
        if (negative) {
            formula.Negate();
        }
        return true;
    }

    bool Operand(CompiledFormula& formula, int& level) {
        const char c = Peek();
        if (c == '(') {
            formula.AppendText(Text.substr(Pos++, 1));
            // A missing ")" fails the line. The inner sum shares level, so a name inside
            // parentheses still counts for the enclosing round.
            if (!Sum(formula, level) || Peek() != ')') {
                return false;
            }
            formula.AppendText(Text.substr(Pos++, 1));
            return true;
        }
        if (IsDigit(c)) {
            return Number(formula);
        }
        return IsLetter(c) && Reference(formula, level);
    }

    bool Number(CompiledFormula& formula) {
        const size_t start = Pos;
        int64_t value = 0;
        while (IsDigit(Peek())) {
            value = value * 10 + (Text[Pos++] - '0');
            // Literals above 2147483647 are left to the text engine; the check after each digit
            // keeps value inside int64.
            if (value > std::numeric_limits<int32_t>::max()) {
                return false;
            }
        }
        // A digit run must end at a separator or at the end of the text, so "2a" is refused.
        if (!AtEnd() && !IsSeparator(Peek())) {
            return false;
        }
        formula.AppendText(Text.substr(start, Pos - start));
        formula.PushNumber(static_cast<int32_t>(value));
        return true;
    }

    // A declared name ending at a separator; 0 otherwise.
    int32_t Name() {
        const size_t start = Pos;
        if (!IsLetter(Peek())) {
            return 0;
        }
        while (IsNameChar(Peek())) {
            ++Pos;
        }
        if (!AtEnd() && !IsSeparator(Peek())) {
            return 0;
        }
        // An Index of 0 from the store is treated as no variable, and callers fail on it.
        return Store.GetDimensions(Text.substr(start, Pos - start)).Index;
    }

    bool Reference(CompiledFormula& formula, int& level) {
        ElementRead read;
        read.Variable = Name();
        if (read.Variable == 0) {
            return false;
        }
        if (Peek() != '[') {
            formula.AppendVariable(read.Variable);
            formula.PushVariable(read.Variable);
            // A plain name raises the enclosing level to at least 1, so an element whose index
            // holds the name is read in round 2.
            level = std::max(level, 1);
            return true;
        }
        ++Pos;
        // The register is taken before the index list is parsed, so an outer reference holds a
        // lower register than the references inside its index.
        read.Register = Registers++;
        int inner = 0;
        if (!IndexList(read.Indices, inner)) {
            return false;
        }
        formula.AppendRegister(read.Register);
        formula.PushRegister(read.Register);
        // The element's round is one more than the deepest round in its indices, and the enclosing
        // expression inherits it.
        level = std::max(level, inner + 1);
        Pending.push_back({inner + 1, std::move(read)});
        return true;
    }

    // After "[": one to three expressions separated by commas, and the "]".
    bool IndexList(std::vector<CompiledFormula>& indices, int& level) {
        for (;;) {
            // Each index gets its own formula but shares the list's level; an index deeper than
            // StackLimit fails.
            CompiledFormula& index = indices.emplace_back();
            if (!Sum(index, level) || index.Depth() > CompiledFormula::StackLimit) {
                return false;
            }
            const char c = Peek();
            ++Pos;
            if (c == ']') {
                return true;
            }
            // After an index, anything but "," or "]" fails, as does a comma after the third
            // index.
            if (c != ',' || indices.size() == MaxIndices) {
                return false;
            }
        }
    }

    std::string_view Text;
    size_t Pos = 0;
    const VariableStore& Store;
    int32_t& Registers;
    std::vector<PendingRead> Pending;
};

bool CompileSide(std::string_view text, const VariableStore& store, int32_t& registers,
                 CompiledSide& side) {
    return TextCompiler(text, store, registers).Side(side);
}

} // namespace

std::optional<CompiledLine> CompileLine(const Statement& statement, const VariableStore& store) {
    // The line starts as skipped with zero registers. Each TextCompiler given line.Registers
    // raises the count.
    CompiledLine line{SkippedLine{}, 0};
    if (const auto* assignment = std::get_if<Assignment>(&statement)) {
        CompiledAssignment compiled;
        // The expression is compiled before the target, so its reads take the lower registers.
        if (!CompileSide(assignment->Expression, store, line.Registers, compiled.Value) ||
            !TextCompiler(assignment->Target, store, line.Registers).Target(compiled.Target)) {
            return std::nullopt;
        }
        line.Statement = std::move(compiled);
    } else if (const auto* condition = std::get_if<Condition>(&statement)) {
        CompiledCondition compiled;
        compiled.Operator = condition->Operator;
        if (!CompileSide(condition->Left, store, line.Registers, compiled.Left) ||
            !CompileSide(condition->Right, store, line.Registers, compiled.Right)) {
            return std::nullopt;
        }
        line.Statement = std::move(compiled);
    } else if (const auto* bad = std::get_if<BadLine>(&statement)) {
        line.Statement = *bad;
    } else if (!std::holds_alternative<SkippedLine>(statement)) {
        return std::nullopt;
    }
    return line;
}
