#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers for block lines (Windows-1250 bytes; keywords and names are ASCII).

inline char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
    return lowered;
}

// A block's text split into its lines at the carriage returns; the views point into text.
inline std::vector<std::string_view> LineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end = text.find('\r'); end != std::string_view::npos; end = text.find('\r')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

inline std::string_view StripLeadingSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

inline std::string RemoveBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != ' '; });
    return result;
}

// Whether text begins with prefix (lower case) in any case.
inline bool StartsWithLowered(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == LowerAscii(t); });
}

inline bool IsComment(std::string_view line) {
    const std::string_view stripped = StripLeadingSpaces(line);
    return !stripped.empty() && stripped.front() == '\'';
}
