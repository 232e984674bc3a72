#include "InterpTestSupport.h"

#include "core/Windows1250.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

const std::map<std::string, BlockKind> Kinds = {
    {"start", bkStart},       {"end", bkEnd},   {"process", bkProcess},
    {"decision", bkDecision}, {"node", bkNode}, {"io", bkInputOutput},
};

int32_t Number(std::string_view text) {
    return std::stoi(std::string(text));
}

} // namespace

Flowchart ParseChart(std::string_view description) {
    Flowchart chart;
    std::istringstream lines{std::string(description)};
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        std::string_view rest = std::string_view(line).substr(first);
        const size_t numberEnd = rest.find(' ');
        if (Number(rest.substr(0, numberEnd)) != chart.Count() + 1) {
            throw std::invalid_argument("blocks must be numbered 1, 2, ...: " + line);
        }
        rest.remove_prefix(numberEnd + 1);
        const size_t kindEnd = rest.find(' ');
        TBlock& block = chart.Append();
        block.Kind = Kinds.at(std::string(rest.substr(0, kindEnd)));
        block.AltIsYes = 1;
        block.Width = 100;
        block.Height = 40;
        rest = kindEnd == std::string_view::npos ? std::string_view() : rest.substr(kindEnd + 1);
        const size_t arrow = rest.rfind(" ->");
        const size_t question = rest.rfind(" ?");
        std::string_view text = rest;
        if (arrow != std::string_view::npos) {
            text = rest.substr(0, arrow);
            block.Next = Number(rest.substr(arrow + 3));
        } else if (question != std::string_view::npos) {
            text = rest.substr(0, question);
            std::string_view exits = rest.substr(question + 2);
            if (exits.front() == '!') {
                block.AltIsYes = 0;
                exits.remove_prefix(1);
            }
            const size_t colon = exits.find(':');
            const int32_t yes = Number(exits.substr(0, colon));
            const int32_t no = Number(exits.substr(colon + 1));
            block.NextAlt = block.AltIsYes ? yes : no;
            block.Next = block.AltIsYes ? no : yes;
        }
        std::string bytes = Windows1250::FromUtf8(text);
        for (char& c : bytes) {
            if (c == '|') {
                c = '\r';
            }
        }
        block.SetTextBytes(bytes);
    }
    return chart;
}

IoStatus FakeHost::AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                  ValueEntry* entry) {
    if (mode == IoMode::Show) {
        Writes.push_back(std::string(name) + "=" + std::string(text));
        return ShowAnswer;
    }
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

int32_t Harness::Value(std::string_view name, int32_t x, int32_t y, int32_t z) const {
    const VariableStore& store = controller.Store();
    const int32_t index = store.GetDimensions(name).Index;
    if (index == 0) {
        throw std::invalid_argument("no variable " + std::string(name));
    }
    return store.Element(index, x, y, z);
}
