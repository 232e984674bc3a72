#include "interp/CompiledEngine.h"

#include "interp/RunPreparation.h"

bool CompiledEngine::Prepare() {
    Blocks.Reset(Ctx.Chart.Count());
    return PrepareRun(Ctx);
}

size_t CompiledEngine::LinesOfCurrentBlock() {
    return Blocks
        .AtPosition(Ctx.State,
                    [this](Block& block, int32_t number) {
                        block.Lines = Lines.Compile(Ctx.Chart[number]);
                        block.LineCount = block.Lines.size();
                    })
        .LineCount;
}
