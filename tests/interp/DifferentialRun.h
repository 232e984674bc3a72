#pragma once

#include "DifferentialPrograms.h"

#include <filesystem>
#include <string>

// Runs the program with `trelindo --run FILE --vars` once per engine, in this process, and
// compares standard output, standard error and the exit code. file is where the flowchart is
// written for the run. Empty when the engines agree, otherwise what differed.
std::string CompareEngines(const GeneratedProgram& program, const std::filesystem::path& file);
