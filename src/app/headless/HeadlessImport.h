#pragma once

#include <iosfwd>

// `trelindo --from-text FILE.txt OUT.alg`: the indented text as a flowchart, laid out and sized
// as "Wstaw z tekstu..." makes it, saved as OUT.alg. Exit codes: 0 saved, 2 a bad call or a
// file that cannot be read, 5 OUT.alg not written, 7 an error in the text (its line is named).

// Whether argv[1] is "--from-text".
bool IsImportInvocation(int argc, char** argv);

int RunImport(int argc, char** argv, std::ostream& err);
