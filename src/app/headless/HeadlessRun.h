#pragma once

#include <iosfwd>

// The command line without a window: `trelindo --run FILE.alg [options]` runs a flowchart with
// `read` on standard input and `write` on standard output; `trelindo --help` describes it and
// the picture export and the checking of exercises (`--check`, `--grade`), `trelindo --version`
// names the version.
// Nothing here needs Qt, so main() can answer before any Qt object exists.

// Whether the arguments ask for the command line (argv[1] is "--run", "--code", "--check",
// "--grade", "--tidy", "--help" or "--version"), or hold an option the window does not know,
// which the command line refuses.
bool IsHeadlessInvocation(int argc, char** argv);

// Exit codes: 0 the Koniec block was reached, 1 the run ended on an error, 2 a bad file or bad
// arguments, 3 the input ended while `read` waited for a value; --check and --grade have their
// own (HeadlessCheck.h, HeadlessGrade.h).
int RunHeadless(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);
