#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every `write` of the last run, in order (UTF-8, "name=value"); it outlives the run.
class OutputLog {
public:
    struct Entry {
        int64_t Step = 0; // the run step that wrote it
        std::string Text;
    };

    void Clear() { Entries.clear(); }
    void Add(int64_t step, std::string text) { Entries.push_back({step, std::move(text)}); }
    // Forgets what the steps after step wrote.
    void DropAfter(int64_t step) {
        while (!Entries.empty() && Entries.back().Step > step) {
            Entries.pop_back();
        }
    }
    const std::vector<Entry>& All() const { return Entries; }

private:
    std::vector<Entry> Entries;
};
