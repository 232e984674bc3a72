#pragma once

#include <iosfwd>

// `trelindo --tidy FILE.alg OUT.alg`: the flowchart laid out anew as "Uporządkuj schemat" lays
// it out, saved as OUT.alg. Exit codes: 0 saved, 2 a bad call or file, 5 OUT.alg not written.
int TidyHeadless(int argc, char** argv, std::ostream& err);
