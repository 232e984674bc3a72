#pragma once

#include <iosfwd>

// `trelindo --check EXERCISE.toml FILE.alg [--secret MORE.toml] [--format F] [--max-grade G]`:
// every test of the exercise run on the flowchart, the result on standard output. Exit codes:
// 0 every test passed, 1 a test failed, 2 a bad call or a flowchart that does not load, 5 the
// output could not be written, 6 a damaged exercise or secret file.
int CheckHeadless(int argc, char** argv, std::ostream& out, std::ostream& err);
