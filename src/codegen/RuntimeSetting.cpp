/*
 * Writes a setting's value into runtime source text after a lead such as "INITIAL_VALUE = ".
 */
#include "codegen/RuntimeSetting.h"

#include <cctype>
#include <stdexcept>

std::string WithSetting(std::string runtime, std::string_view lead, std::string_view value) {
    const size_t at = runtime.find(lead);
    // Finding the lead twice or not at all throws, so the value is never put in the wrong place.
    if (at == std::string::npos || runtime.find(lead, at + 1) != std::string::npos) {
        throw std::logic_error("the runtime sets \"" + std::string(lead) + "\" not once");
    }
    const size_t start = at + lead.size();
    size_t end = start;
    // The old value runs over letters, digits, '_' and '-', so "DYNAMIC_ARRAYS = False" with
    // "True" gives "DYNAMIC_ARRAYS = True".
    while (end < runtime.size() && (std::isalnum(static_cast<unsigned char>(runtime[end])) ||
                                    runtime[end] == '_' || runtime[end] == '-')) {
        ++end;
    }
    return runtime.replace(start, end - start, value);
}
