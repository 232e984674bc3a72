#pragma once

#include "exercise/ExerciseChecker.h"

#include <string>
#include <string_view>

// Texts that every report of a check words the same way.

// A number of points, a grade or a percentage: at most two decimals, a point before them,
// none for a whole number ("1", "0.5", "66.67").
std::string DecimalText(double value);

// "output", "error", "steps", "input"; empty for a passed test.
std::string_view ReasonName(FailReason reason);

// Why the test failed as the student may see it: the whole message for a visible test, only the
// kind of failure for a hidden one, whose output must not be given away.
std::string FailureText(const TestResult& test);

// "3/5": the points earned and those the test or check was worth.
std::string PointsText(double points, double maxPoints);
