/*
 * Makes the engine that a run start uses, as the options choose.
 */
#include "interp/RunEngineFactory.h"

#include "interp/CompiledEngine.h"
#include "interp/ReferenceEngine.h"

std::unique_ptr<RunEngine> MakeRunEngine(EngineChoice choice, const RunContext& context) {
    if (choice == EngineChoice::Reference) {
        return std::make_unique<ReferenceEngine>(context);
    }
    // Any choice other than Reference gets the compiled engine, and the flag tells it whether
    // Register was chosen.
    return std::make_unique<CompiledEngine>(context, choice == EngineChoice::Register);
}
