#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The flowcharts opened or saved last, newest first, each once.
class RecentFiles {
public:
    static constexpr size_t Limit = 10;

    const std::vector<std::string>& Paths() const { return List; }
    // To the front; an entry already listed moves there, the oldest past the limit goes.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    void Clear() { List.clear(); }
    // A stored list, newest first: empty and repeated entries and those past the limit dropped.
    void Replace(const std::vector<std::string>& paths);

private:
    std::vector<std::string> List;
};
