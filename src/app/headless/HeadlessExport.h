#pragma once

#include <iosfwd>

// `trelindo --export OUT FILE.alg [--scale PERCENT] [--transparent]` writes the flowchart's
// picture to OUT in the format its extension names (.png, .svg, .pdf, .emf), with no display.
// Exits as RunHeadless does: 0 written, 2 a bad file, call or extension, 5 OUT not written.

// Whether argv[1] is "--export".
bool IsExportInvocation(int argc, char** argv);

int RunExport(int argc, char** argv, std::ostream& err);
