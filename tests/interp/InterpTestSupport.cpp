/*
 * Builds the test fixtures declared alongside it. ParseChart turns the one-line-per-block
 * description into a Flowchart through ChartBuilder, setting each block's text, size and exits.
 * FakeHost answers read dialogs from its queue of typed inputs and records writes and notices.
 * Harness::Value reads a variable back from the controller's store after a run.
 */
#include "InterpTestSupport.h"

#include "ChartBuilder.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Maps a line's kind word to its BlockKind; an unknown word makes Kinds.at throw
// std::out_of_range.
const std::map<std::string, BlockKind> Kinds = {
    {"start", bkStart},       {"end", bkEnd},   {"process", bkProcess},
    {"decision", bkDecision}, {"node", bkNode}, {"io", bkInputOutput},
};

// std::stoi skips leading blanks and stops at the first non-digit, so " 3 " gives 3; text with no
// number throws, and the test fails instead of building a wrong chart.
int32_t Number(std::string_view text) {
    return std::stoi(std::string(text));
}

} // namespace

Flowchart ParseChart(std::string_view description) {
    ChartBuilder chart;
    int32_t count = 0;
    std::istringstream lines{std::string(description)};
    std::string line;
    while (std::getline(lines, line)) {
        // Lines of only spaces are skipped and do not advance the count; leading indentation is
        // dropped.
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        std::string_view rest = std::string_view(line).substr(first);
        const size_t numberEnd = rest.find(' ');
        // Each line's number must equal its position among the non-blank lines, e.g. the third
        // block line must start with "3".
        if (Number(rest.substr(0, numberEnd)) != ++count) {
            throw std::invalid_argument("blocks must be numbered 1, 2, ...: " + line);
        }
        rest.remove_prefix(numberEnd + 1);
        const size_t kindEnd = rest.find(' ');
        const BlockKind kind = Kinds.at(std::string(rest.substr(0, kindEnd)));
        // A line such as "4 end" has nothing after the kind, so rest becomes empty and the block
        // gets no text or exits.
        rest = kindEnd == std::string_view::npos ? std::string_view() : rest.substr(kindEnd + 1);
        // The last " ->" or " ?" starts the exits; when neither is found, substr with npos takes
        // all of rest as the text.
        const size_t arrow = rest.rfind(" ->");
        const size_t question = rest.rfind(" ?");
        std::string text(rest.substr(0, arrow != std::string_view::npos ? arrow : question));
        // '|' is turned into '\r', which separates the lines of one block's text.
        std::replace(text.begin(), text.end(), '|', '\r');
        const int32_t block = chart.Add(kind, text);
        chart[block].Width = 100;
        chart[block].Height = 40;
        if (arrow != std::string_view::npos) {
            chart.Next(block, Number(rest.substr(arrow + 3)));
        } else if (question != std::string_view::npos) {
            std::string_view exits = rest.substr(question + 2);
            // For "?! 3 : 4" the '!' is dropped and AltIsYes is passed as false; for "? 3 : 4" it
            // is passed as true.
            const bool altIsYes = exits.front() != '!';
            exits.remove_prefix(altIsYes ? 0 : 1);
            const size_t colon = exits.find(':');
            chart.Branch(block, Number(exits.substr(0, colon)), Number(exits.substr(colon + 1)),
                         altIsYes);
        }
    }
    return chart.Take();
}

IoStatus FakeHost::AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                  ValueEntry* entry) {
    // Show mode records "name=text" and returns ShowAnswer, which a test can set to make writes
    // fail.
    if (mode == IoMode::Show) {
        Writes.push_back(std::string(name) + "=" + std::string(text));
        return ShowAnswer;
    }
    // Typed texts are offered in order; a refused one leaves its notice and the next is tried, and
    // when none are left the dialog reports ioEnded.
    while (!Inputs.empty()) {
        const std::string typed = Inputs.front();
        Inputs.pop_front();
        const ValueEntry::Result result = entry->Enter(typed);
        if (result.Kind == ValueEntry::Stored) {
            return ioDone;
        }
        if (result.Kind == ValueEntry::StoreFailed) {
            return ioStoreFailed;
        }
        Notices.emplace_back(result.Notice);
    }
    return ioEnded;
}

// GetDimensions gives index 0 for an undeclared name, which throws here; the coordinates default
// to 1, so Value("t", 3) reads t[3,1,1].
int32_t Harness::Value(std::string_view name, int32_t x, int32_t y, int32_t z) const {
    const VariableStore& store = controller.Store();
    const int32_t index = store.GetDimensions(name).Index;
    if (index == 0) {
        throw std::invalid_argument("no variable " + std::string(name));
    }
    return store.Element(index, x, y, z);
}
