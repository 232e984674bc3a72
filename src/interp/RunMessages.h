#pragma once

#include <string_view>

// Messages of a line's execution that both engines report, word for word.
inline constexpr std::string_view SyntaxNotAllowed = "Niedozwolona składnia.";
inline constexpr std::string_view DivisionByZeroText = "Dzielenie przez zero.";
inline constexpr std::string_view NoNextBlock = "Brak połączenia z kolejnym blokiem.";
