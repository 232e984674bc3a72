#pragma once

#include <string>
#include <string_view>

// Messages of a line's execution that both engines report, word for word.
inline constexpr std::string_view SyntaxNotAllowed = "Niedozwolona składnia.";
inline constexpr std::string_view DivisionByZeroText = "Dzielenie przez zero.";
inline constexpr std::string_view NoNextBlock = "Brak połączenia z kolejnym blokiem.";
// A list whose opening and closing brackets do not pair up.
inline constexpr std::string_view UnevenBrackets = "Nieprawidłowa ilość nawiasów.";
// An index that is not a list of one to three expressions.
inline constexpr std::string_view BadIndexText = "Błędne odwołanie do tablicy.";

// What an assignment whose target took no value reports: SyntaxNotAllowed, and when the target's
// name holds a character no name may hold (a Polish letter, say), which ones it may.
std::string RefusedAssignmentMessage(std::string_view target);
