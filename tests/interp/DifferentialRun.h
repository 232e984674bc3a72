#pragma once

#include "DifferentialPrograms.h"

#include <filesystem>
#include <string>
#include <string_view>

// Runs the program with `trelindo --run FILE --vars --counts --trace FILE.csv` under engine (the
// option, "--engine=register") and under the reference engine, in this process, and compares
// standard output, standard error, the trace and the exit code. file is where the flowchart is
// written for the run. Empty when the engines agree, otherwise what differed.
std::string CompareEngines(const GeneratedProgram& program, const std::filesystem::path& file,
                           std::string_view engine);

// The same program with arrays of the other mode: growing, or of their declared size.
GeneratedProgram WithOtherArrayMode(GeneratedProgram program);
