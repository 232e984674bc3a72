#pragma once

#include "core/Options.h"
#include "interp/RunContext.h"
#include "interp/RunEngine.h"

#include <memory>

// The engine a run start makes, as the options choose it.
std::unique_ptr<RunEngine> MakeRunEngine(EngineChoice choice, const RunContext& context);
