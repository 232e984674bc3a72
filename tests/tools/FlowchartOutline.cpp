/*
 * Parses an indented outline into OutlineSteps in two passes. SplitLines turns the text into
 * numbered lines with a depth of four blanks a level; it drops notes and keeps blank lines as
 * empty ones. Parser then walks those lines with one cursor, At, shared by Steps, Structure and
 * Nested, and recurses one level deeper for each while or if body. Steps stops at a shallower line
 * or at an else, leaving that line to its caller; ParseOutline reports any line left at the top as
 * an else without an if.
 */
#include "FlowchartOutline.h"

#include "core/Block.h"
#include "core/Windows1250.h"

#include <sstream>

namespace {

constexpr size_t Indent = 4;

struct Line {
    int Number = 0;
    size_t Depth = 0;
    std::string Text; // without the indentation; empty for a blank line
};

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    // number counts every line read, notes and blanks included, so errors name the line as it
    // stands in the file.
    for (int number = 1; std::getline(in, raw); ++number) {
        const size_t first = raw.find_first_not_of(' ');
        if (first == std::string::npos) {
            lines.push_back({number, 0, {}});
            continue;
        }
        // Notes are dropped even when indented; no blank entry is kept, so a note does not split a
        // block.
        if (raw[first] == '#') {
            continue;
        }
        // Two blanks, for example, give first=2 and are refused.
        if (first % Indent != 0) {
            throw OutlineError("line " + std::to_string(number) + ": indentation is not " +
                               std::to_string(Indent) + " blanks a level");
        }
        // Trailing blanks and a CR are cut. A line of just "\r" ends up with empty text, since
        // last is npos and npos + 1 wraps to 0.
        const size_t last = raw.find_last_not_of(" \r");
        lines.push_back({number, first / Indent, raw.substr(first, last + 1 - first)});
    }
    return lines;
}

bool StartsWith(const std::string& text, const std::string& word) {
    // rfind from position 0 matches only at the start of the text.
    return text.rfind(word, 0) == 0;
}

int32_t KindOf(const std::string& line) {
    // The space is required, so "reader=1" is still a processing line.
    return StartsWith(line, "read ") || StartsWith(line, "write ") ? bkInputOutput : bkProcess;
}

class Parser {
public:
    explicit Parser(std::vector<Line> lines) : Lines(std::move(lines)) {}

    // blockOpen says the last thing at this level was a block line, so the next line of the same
    // kind joins it; a blank line, a structure or a change of kind starts a new block.
    std::vector<OutlineStep> Steps(size_t depth) {
        std::vector<OutlineStep> steps;
        bool blockOpen = false;
        while (At < Lines.size()) {
            const Line& line = Lines[At];
            if (line.Text.empty()) {
                blockOpen = false;
                ++At;
                continue;
            }
            // A shallower line ends this body; it is left at At for the enclosing level.
            if (line.Depth < depth) {
                break;
            }
            if (line.Depth > depth) {
                throw OutlineError("line " + std::to_string(line.Number) + ": unexpected indent");
            }
            if (StartsWith(line.Text, "while ") || StartsWith(line.Text, "if ")) {
                steps.push_back(Structure(depth));
                blockOpen = false;
                continue;
            }
            // An else reaching here has no if just before it at this depth; stopping leaves it to
            // the caller to report.
            if (line.Text == "else") {
                break;
            }
            const int32_t kind = KindOf(line.Text);
            if (blockOpen && steps.back().BlockKind == kind) {
                steps.back().Text += "\r" + line.Text;
            } else {
                steps.push_back({OutlineStep::Shape::Block, kind, line.Text, {}, {}});
            }
            // The limit is counted in Windows-1250, where a Polish letter is one character. The
            // check runs after each join, so the error names the line that made the block too
            // long.
            if (Windows1250::FromUtf8(steps.back().Text).size() > TBlock::MaxTextLength) {
                throw OutlineError("line " + std::to_string(line.Number) +
                                   ": the block holds more than " +
                                   std::to_string(TBlock::MaxTextLength) + " characters");
            }
            blockOpen = true;
            ++At;
        }
        return steps;
    }

private:
    OutlineStep Structure(size_t depth) {
        // The head is consumed before its body, so the recursive Steps starts at the first
        // indented line.
        const Line& head = Lines[At++];
        const bool loop = StartsWith(head.Text, "while ");
        OutlineStep step;
        step.Kind = loop ? OutlineStep::Shape::While : OutlineStep::Shape::If;
        // The condition is everything after the first space: "while i<=n" gives "i<=n".
        step.Text = head.Text.substr(head.Text.find(' ') + 1);
        step.Body = Nested(head, depth);
        // Blank lines after the body were already skipped by Steps, so an else separated by them
        // is still found. It is taken only at the if's own depth.
        if (!loop && At < Lines.size() && Lines[At].Depth == depth && Lines[At].Text == "else") {
            step.Else = Nested(Lines[At++], depth);
        }
        return step;
    }

    std::vector<OutlineStep> Nested(const Line& head, size_t depth) {
        // An empty body throws, as in "while n>0" followed by an unindented line.
        std::vector<OutlineStep> body = Steps(depth + 1);
        if (body.empty()) {
            throw OutlineError("line " + std::to_string(head.Number) + ": nothing indented under " +
                               head.Text);
        }
        return body;
    }

public:
    bool Done() const { return At == Lines.size(); }
    // Meaningful only while Done() is false.
    int LineNumber() const { return Lines[At].Number; }

private:
    std::vector<Line> Lines;
    size_t At = 0;
};

} // namespace

std::vector<OutlineStep> ParseOutline(const std::string& text) {
    // Both passes run before any checks, so indentation errors come first, ahead of structure
    // errors.
    Parser parser(SplitLines(text));
    std::vector<OutlineStep> steps = parser.Steps(0);
    if (!parser.Done()) {
        throw OutlineError("line " + std::to_string(parser.LineNumber()) + ": else without if");
    }
    if (steps.empty()) {
        throw OutlineError("the outline is empty");
    }
    return steps;
}
