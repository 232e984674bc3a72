/*
 * Builds a flowchart from text steps already read. Builder appends the blocks in the order the
 * steps run and links them through a list of open exits: each step links every open exit to its
 * first block and returns the exits it leaves open. Decisions branch on yes through NextAlt.
 * Helper nodes join the branches of an if and carry each loop back to a node before it. Once every
 * block exists, each one is sized and the whole chart is tidied into place.
 */
#include "layout/TextFlowchart.h"

#include "layout/TidyLayout.h"

#include <vector>

namespace {

// Where the flowchart goes on: an exit of a block still to be linked.
struct OpenExit {
    int32_t Block = 0;
    // When set, the exit is the block's NextAlt (the yes side, since every new block has AltIsYes
    // set); otherwise it is Next.
    bool Alt = false;
};
using OpenExits = std::vector<OpenExit>;

// Where a new flowchart begins: room on the left for a decision's word beside its corner.
constexpr int32_t LeftMargin = 40;
// Every new block starts at the same margin corner, and only the tidying at the end separates
// them.
constexpr int32_t TopMargin = 20;

class Builder {
public:
    Flowchart Chart;

    int32_t Add(int32_t kind, std::string_view text = {}) {
        TBlock& block = Chart.Append();
        block.Kind = kind;
        block.SetTextBytes(text);
        block.AltIsYes = 1; // as a new block in the editor
        block.Left = LeftMargin;
        block.Top = TopMargin;
        // The new block's number is the count after the append, so numbers run 1, 2, 3… in order
        // of creation.
        return Chart.Count();
    }

    void Link(const OpenExits& exits, int32_t to) {
        // Several open exits can lead to one block, for example both branches of an if into its
        // join node.
        for (const OpenExit& exit : exits) {
            (exit.Alt ? Chart[exit.Block].NextAlt : Chart[exit.Block].Next) = to;
        }
    }

    // The steps linked on from the open exits; returns the exits they leave open.
    OpenExits Steps(const std::vector<TextStep>& steps, OpenExits open) {
        for (const TextStep& step : steps) {
            // Each step's open exits feed the next step; an empty list of steps returns the exits
            // it was given.
            open = Step(step, open);
        }
        return open;
    }

private:
    // Two nodes round the side back to the loop's header: the lane's foot and its head.
    void WayBack(const OpenExits& from, int32_t header) {
        // The foot is created before the head, so the two run in that order on the way back.
        const int32_t foot = Add(bkNode);
        const int32_t head = Add(bkNode);
        Link(from, foot);
        Chart[foot].Next = head;
        Chart[head].Next = header;
    }

    OpenExits Step(const TextStep& step, const OpenExits& open) {
        switch (step.Shape) {
        case TextStep::Form::Block: {
            const int32_t block = Add(step.Kind, step.Text);
            Link(open, block);
            // A plain block continues only through its Next.
            return {{block, false}};
        }
        case TextStep::Form::If: {
            const int32_t decision = Add(bkDecision, step.Text);
            Link(open, decision);
            // The yes branch starts from NextAlt and the else branch from Next. With no else, the
            // decision's Next exit itself stays open and goes straight to the join.
            OpenExits joined = Steps(step.Body, {{decision, true}});
            const OpenExits otherwise = Steps(step.Else, {{decision, false}});
            joined.insert(joined.end(), otherwise.begin(), otherwise.end());
            const int32_t join = Add(bkNode);
            Link(joined, join);
            return {{join, false}};
        }
        case TextStep::Form::While: {
            // The node before the test gives the way back one block to lead to, apart from the
            // decision.
            const int32_t header = Add(bkNode);
            Link(open, header);
            const int32_t test = Add(bkDecision, step.Text);
            Chart[header].Next = test;
            // The body runs while the condition holds (yes), comes back round the side, and the no
            // exit leaves the loop.
            WayBack(Steps(step.Body, {{test, true}}), header);
            return {{test, false}};
        }
        case TextStep::Form::Repeat: {
            const int32_t header = Add(bkNode);
            Link(open, header);
            // The header is a node, so the body starts from its Next. An empty body leaves the
            // header's exit open and links it straight to the test.
            const OpenExits body = Steps(step.Body, {{header, false}});
            const int32_t test = Add(bkDecision, step.Text);
            Link(body, test);
            // The test comes after the body, so the body runs once before the first check, and yes
            // repeats it.
            WayBack({{test, true}}, header);
            return {{test, false}};
        }
        }
        // Any other form adds no blocks and passes the open exits through unchanged.
        return open;
    }
};

} // namespace

Flowchart FlowchartOfSteps(const std::vector<TextStep>& steps, const BlockSizer& sizer) {
    Builder builder;
    const int32_t start = builder.Add(bkStart);
    const OpenExits open = builder.Steps(steps, {{start, false}});
    // Whatever the last step leaves open leads to a single End block.
    builder.Link(open, builder.Add(bkEnd));
    Flowchart& chart = builder.Chart;
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        // Every block is sized before tidying, because the places depend on the blocks' widths and
        // heights.
        FitBlock(chart[block], block, sizer, BlockAnchor{});
    }
    MoveToPlaces(chart, TidyPlaces(chart, AllBlocks(chart)));
    // chart refers into builder, so it is moved out rather than copied.
    return std::move(chart);
}

TextImport FlowchartFromText(std::string_view utf8, const BlockSizer& sizer) {
    TextProgram program = ReadTextProgram(utf8);
    if (program.Error) {
        // On a reading error the import carries an empty flowchart.
        return {{}, std::move(program.Error)};
    }
    return {FlowchartOfSteps(program.Steps, sizer), std::nullopt};
}
