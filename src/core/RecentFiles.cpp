/*
 * Keeps a newest-first list of at most Limit paths, with no repeats and no empty entries.
 */
#include "core/RecentFiles.h"

#include <algorithm>

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Removing first moves a listed path to the front instead of listing it twice: re-adding the
    // fourth of ten entries still leaves ten.
    Remove(path);
    List.insert(List.begin(), path);
    if (List.size() > Limit) {
        List.resize(Limit);
    }
}

void RecentFiles::Remove(const std::string& path) {
    std::erase(List, path);
}

void RecentFiles::Replace(const std::vector<std::string>& paths) {
    List.clear();
    for (const std::string& path : paths) {
        if (!path.empty() && List.size() < Limit &&
            std::find(List.begin(), List.end(), path) == List.end()) {
            List.push_back(path);
        }
    }
}
