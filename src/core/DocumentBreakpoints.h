#pragma once

#include "core/Breakpoint.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The breakpoints of every open document, by the document's name, so that they come back when
// the user switches back to a document; they go when the document leaves the list.
class DocumentBreakpoints {
public:
    // The set of the named document (made empty when it has none).
    Breakpoints& Of(const std::string& document) { return ByDocument[document]; }
    // The named document's set, or null while it has none.
    const Breakpoints* Find(const std::string& document) const;
    // Keeps only the documents named.
    void KeepOnly(const std::vector<std::string>& documents);

    // Blocks changed numbers (see FlowchartDocument::OnRenumbered): the breakpoints follow
    // their blocks, and a removed block's breakpoint goes with it.
    static void Renumber(Breakpoints& set, int32_t block, int32_t by);
    // Drops the breakpoints of blocks past count.
    static void Trim(Breakpoints& set, int32_t count);

private:
    std::map<std::string, Breakpoints> ByDocument;
};
