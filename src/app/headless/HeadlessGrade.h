#pragma once

#include <iosfwd>

// `trelindo --grade EXERCISE.toml DIR [--secret MORE.toml] [--csv OUT.csv] [--jobs N]`: every
// *.alg directly in DIR checked, a table of the results on standard output and in the CSV file.
// Exit codes: 0 every file was graded, 2 a bad call or folder, 5 the table or the CSV file could
// not be written, 6 a damaged exercise or secret file.
int GradeHeadless(int argc, char** argv, std::ostream& out, std::ostream& err);
