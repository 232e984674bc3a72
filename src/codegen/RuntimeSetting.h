#pragma once

#include <string>
#include <string_view>

// The runtimes in runtime/ are source files that compile as they are, so each option they depend
// on is a constant there with a default value. A program gets the options' values instead: lead
// is what stands before the value ("DYNAMIC_ARRAYS = "), and the value is the letters, digits,
// "_" and "-" after it. A lead missing from the runtime, or there twice, throws std::logic_error.
std::string WithSetting(std::string runtime, std::string_view lead, std::string_view value);
