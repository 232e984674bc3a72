#pragma once

#include "interp/RunContext.h"

#include <string_view>

// Everything a run needs before its first step: the backup copy, the Start and Koniec blocks,
// and every variable declared. The run position is put on the Start block.
bool PrepareRun(const PreparationContext& context);

// Rebuilds the store from the blocks' texts: the `dim` lines first, then every other name.
bool DeclarationsPass(const PreparationContext& context);

enum class DeclareResult {
    Ok,
    Refused, // the message has been reported
    Fault,   // an array that cannot be stored (a size below 1, too many elements)
};
// Declares the arrays and names of one line.
DeclareResult DeclareFromLine(VariableStore& store, ErrorReporter& errors, std::string_view line);
