/*
 * Compiles a run's block on first entry, adding each line's register translation when register
 * code is on.
 */
#include "interp/CompiledBlocks.h"

void CompiledBlocks::Compile(Block& block) {
    block.Lines = Lines.Compile(Ctx.Chart[Ctx.State.CurrentBlock]);
    if (RegisterCode) {
        for (const CompiledLines::Line& line : block.Lines) {
            // A text-only line gets an empty RegisterLine, which keeps Code aligned with Lines by
            // index.
            block.Code.push_back(line.Code ? TranslateLine(*line.Code) : RegisterLine{});
        }
    }
    block.LineCount = block.Lines.size();
    block.Compiled = true;
}
