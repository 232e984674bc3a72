#include "editor/BlockTextTidying.h"

std::string TidyCondition(std::string text) {
    // The first pair of blanks never has a blank before it, so no pair can form further left.
    for (auto pair = text.find("  "); pair != std::string::npos; pair = text.find("  ", pair)) {
        text.erase(pair, 2);
    }
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string TidyInstructions(std::string text) {
    if (text.empty()) {
        return " ";
    }
    for (auto blank = text.find("\r "); blank != std::string::npos;
         blank = text.find("\r ", blank)) {
        text.erase(blank + 1, 1);
    }
    return text;
}
