/*
 * Builds each block's compiled lines, together with their register translations, through the block
 * cache. It computes translated expressions and assignments in 64-bit arithmetic, so any result
 * outside the range Exact allows is refused before the store is changed.
 */
#include "interp/RegisterEngine.h"

#include "interp/RunPreparation.h"

bool RegisterEngine::Prepare() {
    Blocks.Reset(Ctx.Chart.Count());
    return PrepareRun(Ctx);
}

// The callback fills a block: it compiles the chart block's lines and adds one RegisterLine per
// compiled line, using the default Compiled kind where a line has no code, so Code and Lines share
// their indices.
size_t RegisterEngine::LinesOfCurrentBlock() {
    return Blocks
        .AtPosition(Ctx.State,
                    [this](Block& block, int32_t number) {
                        block.Lines = Lines.Compile(Ctx.Chart[number]);
                        for (const CompiledLines::Line& line : block.Lines) {
                            block.Code.push_back(line.Code ? TranslateLine(*line.Code)
                                                           : RegisterLine{});
                        }
                        block.LineCount = block.Lines.size();
                    })
        .LineCount;
}

// Both operands are loaded and checked before anything is combined. Sums, differences and products
// of two checked 32-bit values fit in 64 bits, so Exact afterwards catches overflow: 2147483647 +
// 1 gives 2147483648, and the line falls back to its compiled code.
bool RegisterEngine::Compute(const RegisterExpression& expression, int64_t& value) const {
    int64_t right = 0;
    if (!Load(expression.Left, value)) {
        return false;
    }
    if (expression.Operation == 0) {
        return true;
    }
    if (!Load(expression.Right, right)) {
        return false;
    }
    switch (expression.Operation) {
    case '+':
        value += right;
        break;
    case '-':
        value -= right;
        break;
    case '*':
        value *= right;
        break;
    // This branch is the division. With the left operand within Exact's range, a nonzero divisor
    // gives a quotient no larger in magnitude, so no check follows.
    default:
        if (right == 0) {
            return false;
        }
        value /= right;
        return true;
    }
    return Exact(value);
}

// A name is written through WriteFirst. An element is written only when its index computes exactly
// and already lies inside its array; otherwise false hands the line to the compiled code.
bool RegisterEngine::Assign(const RegisterOperand& target, int32_t value) {
    if (target.From == RegisterOperand::Kind::Name) {
        Ctx.Store.WriteFirst(target.Variable, value);
        return true;
    }
    int64_t index = 0;
    if (!Index(target, index) || Ctx.Store.ElementInside(target.Variable, index) == nullptr) {
        return false;
    }
    return Ctx.Store.WriteResolved(target.Variable, static_cast<int32_t>(index), 1, 1, value);
}
