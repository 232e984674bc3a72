#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The names of the open documents; only the current one's flowchart is in memory.
struct DocumentList {
    std::vector<std::string> DocumentFiles; // UTF-8 names, entry k at index k - 1
    int32_t CurrentDocument = 0;            // 1-based; 0 = no document open
    bool NewDone = false;

    int32_t DocumentCount() const { return static_cast<int32_t>(DocumentFiles.size()); }
    bool IsOpen() const { return CurrentDocument != 0; }
    const std::string& CurrentName() const {
        return DocumentFiles.at(static_cast<size_t>(CurrentDocument - 1));
    }
};
