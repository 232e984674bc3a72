#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A structured flowchart written as indented text, one instruction a line:
//
//     read n                 input/output lines (read, write) make one block
//     'suma od 1 do n        other lines make a processing block; a blank line starts a new one
//     s=0
//     while i<=n             a loop: its body indented by four blanks
//         s=s+i
//     if s>100               a decision: "Tak" runs what is indented under it,
//         write s
//     else                   "Nie" what is indented under else (which may be left out)
//         s=0
//
// Lines starting with "#" are notes about the outline and go nowhere. Start and Koniec are
// implied.
struct OutlineStep {
    enum class Shape { Block, If, While };
    Shape Kind = Shape::Block;
    int32_t BlockKind = 0;         // bkProcess or bkInputOutput, for a block
    std::string Text;              // UTF-8; a block's lines joined by "\r", or the condition
    std::vector<OutlineStep> Body; // a loop's body, or the decision's "Tak" branch
    std::vector<OutlineStep> Else; // the decision's "Nie" branch
};

struct OutlineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws OutlineError naming the line that is wrong.
std::vector<OutlineStep> ParseOutline(const std::string& text);
