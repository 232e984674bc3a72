#pragma once

#include "interp/ErrorReporter.h"
#include "interp/LineParser.h"

#include <cstdint>
#include <optional>
#include <string_view>

class VariableStore;

// The value of an expression as the run computes it: names substituted, then reduced. False
// after the failure was reported.
bool EvaluateSide(VariableStore& store, ErrorReporter& errors, std::string_view text,
                  int32_t& value);

// Whether a decision's condition holds; nothing after a reported error.
std::optional<bool> Decide(VariableStore& store, ErrorReporter& errors, const Condition& condition);
