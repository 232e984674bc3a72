#include "interp/RunEngineFactory.h"

#include "interp/CompiledEngine.h"
#include "interp/ReferenceEngine.h"
#include "interp/RegisterEngine.h"

std::unique_ptr<RunEngine> MakeRunEngine(EngineChoice choice, const RunContext& context) {
    switch (choice) {
    case EngineChoice::Reference:
        return std::make_unique<ReferenceEngine>(context);
    case EngineChoice::Register:
        return std::make_unique<RegisterEngine>(context);
    case EngineChoice::Compiled:
        break;
    }
    return std::make_unique<CompiledEngine>(context);
}
