#pragma once

#include "interp/VariableStore.h"

#include <cstdint>
#include <string>

// How variables' values are written as text: the analysis window's value cells and `write`.

// The value cell of variable index in the analysis window: "5", "(4,0,7)" or "Tablica 2,3,1".
std::string VariableRowText(const VariableStore& store, int32_t index);

// Elements [1,y,z] .. [d1,y,z] of variable index as "(a,b,c)", the list form of `write`,
// appended to text.
void AppendRowText(std::string& text, const VariableStore& store, int32_t index, int32_t y,
                   int32_t z);

// The whole of variable index as `write` shows it: one row alone, the rows of a 2-D array in
// parentheses each on a line of its own, a 3-D array's layers in parentheses on one line.
std::string ArrayText(const VariableStore& store, int32_t index);
