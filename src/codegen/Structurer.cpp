/*
 * Turns a flowchart into a code tree of plain blocks, if/else, loops and state machines. Walk
 * follows the chart from a block to a stop and hands each decision or loop header to Construct,
 * which tries If or Loop and falls back to StateMachine. If and Loop call Walk again for their
 * branches and bodies. All of them share the Emitted flags, which mark blocks already written, and
 * each failed attempt restores a saved copy before it tries again. A failure travels as a thrown
 * Unstructured up to the nearest level that can fall back to a larger state machine, and finally
 * to Build, which makes the whole chart one machine.
 */
#include "codegen/Structurer.h"

#include "core/Block.h"

#include <algorithm>

namespace {

constexpr int32_t NoStop = -3; // the walk ends only at terminals
constexpr int32_t Ended = -1;  // the code after a construct is never reached

// Thrown to give up a construct. It carries nothing, because each catcher restores the state it
// saved itself.
struct Unstructured {};

class Structurer {
public:
    Structurer(const FlowchartModel& model, const FlowGraph& graph)
        : Model(model), Graph(graph), Emitted(model.Blocks.size(), false) {}

    Sequence Build() {
        try {
            // With header 0 no loop is being built, so any loop header that the walk meets opens a
            // loop.
            return Walk(Model.Start, NoStop, 0, false);
        } catch (const Unstructured&) {
            // The failed walk may have marked blocks, so the flags start over before the single
            // machine marks the chart again.
            std::fill(Emitted.begin(), Emitted.end(), false);
            Sequence whole;
            Machine(whole, Model.Start, NoStop);
            return whole;
        }
    }

private:
    const FlowchartModel& Model;
    const FlowGraph& Graph;
    // One flag per block of the model, set once that block's code is in some sequence. Checkpoints
    // and Construct keep copies of these flags so a failed attempt can be undone.
    std::vector<bool> Emitted;

    const BlockModel& Info(int32_t block) const { return Model.Blocks[static_cast<size_t>(block)]; }

    // The code from `from` up to `stop`; `header` is the loop being built, which is not
    // entered a second time. startAtStop: `from` is `stop` and is emitted once.
    Sequence Walk(int32_t from, int32_t stop, int32_t header, bool startAtStop) {
        Sequence sequence;
        // This is the last block handled, and it is reported with a missing link. It stays 0 when
        // the link comes before any block.
        int32_t previous = 0;
        std::vector<Checkpoint> checkpoints;
        for (int32_t block = from; startAtStop || block != stop;) {
            startAtStop = false;
            if (block == FlowGraph::MissingLink) {
                sequence.push_back({MissingLinkCode{previous}});
                return sequence;
            }
            if (Info(block).Kind == bkEnd) {
                sequence.push_back({EndCode{block}});
                return sequence;
            }
            if (Emitted[static_cast<size_t>(block)]) {
                // A jump back into code already written.
                block = EarlierStateMachine(sequence, checkpoints, stop);
                if (block == Ended) {
                    return sequence;
                }
                continue;
            }
            previous = block;
            // Saved before the block is handled: the sequence length and the flags.
            // EarlierStateMachine uses them to cut the code back to just before this block.
            checkpoints.push_back({block, sequence.size(), Emitted});
            // When a Walk returns to the header of the loop being built, it does not open that
            // loop again. The Walk either stops there or starts there with startAtStop.
            const bool opensLoop = Graph.IsLoopHeader(block) && block != header;
            if (opensLoop || Info(block).Condition) {
                try {
                    block = Construct(sequence, block, stop, opensLoop);
                } catch (const Unstructured&) {
                    // The construct at this block failed even as a state machine, so a machine
                    // must start at an earlier checkpoint. This block's own checkpoint is dropped.
                    checkpoints.pop_back();
                    block = EarlierStateMachine(sequence, checkpoints, stop);
                }
                if (block == Ended) {
                    return sequence;
                }
                continue;
            }
            Emitted[static_cast<size_t>(block)] = true;
            sequence.push_back({BlockCode{block, Info(block).Lines}});
            if (Info(block).Exits.empty()) {
                return sequence; // the block's line stops the run
            }
            // A plain block goes on through its first exit only.
            block = Info(block).Exits.front();
        }
        return sequence;
    }

    // Whether the blocks from `entry` up to `until` are entered only through `entry` and are
    // still to be written.
    bool Closed(int32_t entry, int32_t until) const {
        // Region is searched with binary_search, so its list is taken as sorted.
        const std::vector<int32_t> region = Graph.Region(entry, until);
        const auto inRegion = [&](int32_t block) {
            return std::binary_search(region.begin(), region.end(), block);
        };
        return std::all_of(region.begin(), region.end(), [&](int32_t block) {
            const auto& preds = Graph.Predecessors(block);
            // Only the entry may have predecessors outside the region. Any other block entered
            // from outside leaves the region open.
            return !Emitted[static_cast<size_t>(block)] &&
                   (block == entry || std::all_of(preds.begin(), preds.end(), inRegion));
        });
    }

    // Block is where a state machine could start, Length is the sequence size before it, and
    // Emitted holds the flags at that moment.
    struct Checkpoint {
        int32_t Block = 0;
        size_t Length = 0;
        std::vector<bool> Emitted;
    };

    // The part that failed is entered from code written before it in this sequence: the state
    // machine starts earlier, as late as it can.
    int32_t EarlierStateMachine(Sequence& sequence, std::vector<Checkpoint>& checkpoints,
                                int32_t stop) {
        // Checkpoints are tried latest first, so the machine starts as late as it can and as much
        // structured code as possible stays before it.
        for (auto point = checkpoints.rbegin(); point != checkpoints.rend(); ++point) {
            Emitted = point->Emitted;
            sequence.erase(sequence.begin() + static_cast<std::ptrdiff_t>(point->Length),
                           sequence.end());
            try {
                const int32_t next = StateMachine(sequence, point->Block, stop);
                // point.base() - 1 is the forward position of point. This checkpoint and every
                // later one go, together with the code they marked.
                checkpoints.erase(point.base() - 1, checkpoints.end());
                return next;
            } catch (const Unstructured&) {
                continue;
            }
        }
        // No checkpoint works, so the enclosing construct or Build must take a larger part.
        throw Unstructured{};
    }

    // An if/else or a loop, or a state machine where the part is not one; returns the block
    // the code goes on with.
    int32_t Construct(Sequence& sequence, int32_t block, int32_t stop, bool loop) {
        // If or Loop may mark blocks and then throw, and this copy undoes that. The part is built
        // apart, so a failure leaves sequence untouched.
        const std::vector<bool> before = Emitted;
        try {
            Sequence part;
            const int32_t next = loop ? Loop(part, block) : If(part, block, stop);
            std::move(part.begin(), part.end(), std::back_inserter(sequence));
            return next;
        } catch (const Unstructured&) {
            Emitted = before;
            return StateMachine(sequence, block, stop);
        }
    }

    // A join of 0 means the branches never meet before stop. The caller then goes on at stop,
    // which ends its Walk. With no stop, the caller gets Ended and returns.
    int32_t After(int32_t join, int32_t stop) const {
        if (join != 0) {
            return join;
        }
        return stop == NoStop ? Ended : stop;
    }

    int32_t If(Sequence& sequence, int32_t decision, int32_t stop) {
        const int32_t join = Graph.Join(decision, stop);
        // Both branches run to the join. With no join they run to the stop, which is the end of
        // the enclosing sequence.
        const int32_t until = join != 0 ? join : stop;
        // The decision is marked before its branches, so a branch that comes back to it is seen as
        // a jump back.
        Emitted[static_cast<size_t>(decision)] = true;
        const BlockModel& info = Info(decision);
        IfCode code{decision, *info.Condition, {}, {}};
        // Exits[0] is the branch for a condition that holds, and Exits[1] is the other one.
        code.Then = Walk(info.Exits[0], until, 0, false);
        code.Else = Walk(info.Exits[1], until, 0, false);
        sequence.push_back({std::move(code)});
        return After(join, stop);
    }

    int32_t Loop(Sequence& sequence, int32_t header) {
        const std::vector<int32_t>& blocks = Graph.LoopOf(header);
        const auto inLoop = [&](int32_t block) {
            // A target of 0 or below is never in the loop, and the LoopOf list is searched as
            // sorted.
            return block > 0 && std::binary_search(blocks.begin(), blocks.end(), block);
        };
        std::vector<std::pair<int32_t, int32_t>> exits;
        size_t exitsToBlocks = 0;
        for (const int32_t block : blocks) {
            if (block != header) {
                const auto& preds = Graph.Predecessors(block);
                if (!std::all_of(preds.begin(), preds.end(), inLoop)) {
                    throw Unstructured{}; // a jump into the loop
                }
            }
            for (const int32_t target : Info(block).Exits) {
                if (!inLoop(target)) {
                    exits.emplace_back(block, target);
                    // An exit to a terminal is kept in exits but not counted here, so it never
                    // makes a second way out.
                    exitsToBlocks += Graph.IsTerminal(target) ? 0 : 1;
                }
            }
        }
        if (exitsToBlocks > 1) {
            throw Unstructured{}; // several ways out
        }
        LoopCode code{blocks, 0, nullptr, {}, {}};
        // There is no exit to a block, and there are zero or at least two exits to terminals. That
        // leaves no single exit test, so the loop is written with its body running from the header
        // back to the header.
        if (exitsToBlocks == 0 && exits.size() != 1) {
            // Left only through Koniec blocks inside, if at all.
            code.Before = Walk(header, header, header, true);
            sequence.push_back({std::move(code)});
            return Ended;
        }
        // With a single terminal exit, that exit is the test. Otherwise the only exit to a block
        // is the test, and any exits to terminals stay inside the body.
        const auto exit = exitsToBlocks == 0
                              ? exits.front()
                              : *std::find_if(exits.begin(), exits.end(), [&](const auto& link) {
                                    return !Graph.IsTerminal(link.second);
                                });
        const auto [decision, outside] = exit;
        const BlockModel& info = Info(decision);
        if (!info.Condition) {
            throw Unstructured{};
        }
        // Example: with exits {outside, inside}, leavesWhenTrue is true, inside is Exits[1] and
        // the exit test is the condition itself. With exits {inside, outside}, the test is the
        // negated condition.
        const bool leavesWhenTrue = info.Exits[0] == outside;
        const int32_t inside = info.Exits[leavesWhenTrue ? 1 : 0];
        code.ExitBlock = decision;
        code.Exit =
            std::make_shared<Test>(leavesWhenTrue ? *info.Condition : Negated(*info.Condition));
        // Before stays empty when the test is at the header. When it is not, Walk is given header
        // so that it does not open this loop again.
        if (decision != header) {
            code.Before = Walk(header, decision, header, false);
        }
        // Before stops short of the decision, so the decision is marked here. After then runs from
        // the inside exit back to the header.
        Emitted[static_cast<size_t>(decision)] = true;
        code.After = Walk(inside, header, header, false);
        sequence.push_back({std::move(code)});
        return outside;
    }

    // The smallest part from `entry` to a later meeting point that nothing outside enters.
    int32_t StateMachine(Sequence& sequence, int32_t entry, int32_t stop) {
        int32_t join = Graph.Join(entry, stop);
        // The end point moves further while the part would loop back to its entry or is entered
        // from outside. So the first later end that closes the part is taken.
        while (join != 0 && (Graph.Reaches(join, entry, stop) || !Closed(entry, join))) {
            join = Graph.Join(join, stop);
        }
        const int32_t until = join != 0 ? join : stop;
        if (join == 0 && !Closed(entry, until)) {
            throw Unstructured{}; // entered from outside: a larger part must go
        }
        Machine(sequence, entry, until);
        return After(join, stop);
    }

    // Each block of the region becomes a step. A target outside the region becomes LeaveMachine,
    // and the code after the machine goes on from there.
    void Machine(Sequence& sequence, int32_t entry, int32_t until) {
        const std::vector<int32_t> region = Graph.Region(entry, until);
        const auto inRegion = [&](int32_t block) {
            return std::binary_search(region.begin(), region.end(), block);
        };
        StateCode code{entry, {}};
        for (const int32_t block : region) {
            Emitted[static_cast<size_t>(block)] = true;
            const BlockModel& info = Info(block);
            StateCode::Step step{block, info.Lines, info.Condition, {}};
            for (const int32_t target : info.Exits) {
                // Links to a missing block or an end block get their own targets, even when the
                // end block lies inside the region.
                if (target == FlowGraph::MissingLink) {
                    step.Targets.push_back(ToMissingLink);
                } else if (Info(target).Kind == bkEnd) {
                    step.Targets.push_back(ToKoniec);
                } else {
                    step.Targets.push_back(inRegion(target) ? target : LeaveMachine);
                }
            }
            code.Steps.push_back(std::move(step));
        }
        sequence.push_back({std::move(code)});
    }
};

} // namespace

// Each call gets a fresh Structurer, so its flags cover this model only.
Sequence StructureFlowchart(const FlowchartModel& model, const FlowGraph& graph) {
    return Structurer(model, graph).Build();
}
