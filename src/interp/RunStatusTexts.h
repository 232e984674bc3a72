#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the status bar says about a run, in Polish.

inline constexpr std::string_view RunningText = "Wykonywanie...";
inline constexpr std::string_view WaitingText = "Wstrzymano.";

// "12 345": thousands set apart, as Polish writes long numbers.
std::string GroupedNumber(int64_t number);

// The noun's form that Polish puts after count: "1 krok", "2 kroki", "5 kroków", "22 kroki".
std::string_view CountedNoun(int64_t count, std::string_view one, std::string_view few,
                             std::string_view many);

// The end of a free run; with showCounts, how many instructions it executed.
std::string RunDoneText(bool showCounts, int64_t executedLines);

// After going back: the instructions still counted as executed, and when the history was
// trimmed to fit its memory, how far back the user can still go.
std::string SteppedBackText(int64_t executedLines, bool trimmed, size_t stepsKept);

// A free run stopped before block at its breakpoint.
std::string BreakpointStopText(int32_t block);
// The condition of block's breakpoint could not be evaluated; error as the run reports it.
std::string BreakpointErrorText(int32_t block, std::string_view error);
