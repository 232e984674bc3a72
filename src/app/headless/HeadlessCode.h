#pragma once

#include <iosfwd>

// `trelindo --code python|cpp|pascal FILE.alg [--no-dynamic-arrays] [--initial-value N]`:
// the flowchart as a program on standard output. Exit codes as for --run: 0 written, 2 a bad
// file or bad arguments, 5 the output could not be written.
int WriteCodeHeadless(int argc, char** argv, std::ostream& out, std::ostream& err);
