/*
 * Keeps breakpoint sets per open document, keyed by the document's name, and rewrites the
 * block-number keys when blocks are inserted or removed. Find never creates an entry, unlike Of.
 * The static helpers work on any one set.
 */
#include "core/DocumentBreakpoints.h"

#include <algorithm>

const Breakpoints* DocumentBreakpoints::Find(const std::string& document) const {
    const auto found = ByDocument.find(document);
    return found == ByDocument.end() ? nullptr : &found->second;
}

void DocumentBreakpoints::KeepOnly(const std::vector<std::string>& documents) {
    // Each stored name is searched for linearly in the list given.
    std::erase_if(ByDocument, [&documents](const auto& entry) {
        return std::find(documents.begin(), documents.end(), entry.first) == documents.end();
    });
}

// A negative by means blocks were removed at block: its breakpoint is dropped and higher numbers
// shift down. Otherwise numbers from block up shift up. With {2, 5, 7}, block 5 and by -1 give {2,
// 6}; block 5 and by 1 give {2, 6, 8}. The set is rebuilt because changing keys in place could
// collide with keys not yet moved.
void DocumentBreakpoints::Renumber(Breakpoints& set, int32_t block, int32_t by) {
    Breakpoints moved;
    for (auto& [number, breakpoint] : set) {
        if (by < 0 && number == block) {
            continue;
        }
        moved.emplace(number >= block + (by < 0 ? 1 : 0) ? number + by : number,
                      std::move(breakpoint));
    }
    set = std::move(moved);
}

void DocumentBreakpoints::Trim(Breakpoints& set, int32_t count) {
    // upper_bound erases only keys greater than count: count 3 keeps 1 to 3.
    set.erase(set.upper_bound(count), set.end());
}
