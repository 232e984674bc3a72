#pragma once

#include "interp/ErrorReporter.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A variable named by its text, as the text engine, `read`, `set` fills and the breakpoints'
// conditions name it: name, name[i], name[i,j], name[i,j,k], without blanks and with only
// numbers left in the indices. Texts are Windows-1250 bytes.

struct ParsedReference {
    enum Outcome { Ok, BadIndex, DivisionByZero };
    Outcome Status = Ok;
    std::string_view Name;
    // Indices left out are 1.
    int32_t X = 1;
    int32_t Y = 1;
    int32_t Z = 1;
};

ParsedReference ParseReferenceText(std::string_view reference);

// Failures have been reported to errors (the store reports its range errors itself), except an
// undeclared name in WriteReference.
std::optional<int32_t> ReadReference(VariableStore& store, ErrorReporter& errors,
                                     std::string_view reference);
bool WriteReference(VariableStore& store, ErrorReporter& errors, std::string_view reference,
                    int32_t value);
