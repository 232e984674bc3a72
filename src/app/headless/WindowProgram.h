#pragma once

#include <ostream>

// The window program, installed beside this one.
inline constexpr const char* WindowProgramName = "trelindo-window";

// Replaces this process by the window program with the same arguments. Returns only when that
// failed, after saying why on errors, with the exit code of a bad call.
int StartWindowProgram(char** argv, std::ostream& errors);
