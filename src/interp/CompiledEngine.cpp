/*
 * Prepares a run: forgets every compiled block, then does the shared preparation.
 */
#include "interp/CompiledEngine.h"

#include "interp/RunPreparation.h"

bool CompiledEngine::Prepare() {
    Blocks.Reset();
    return PrepareRun(Ctx);
}
