#pragma once

#include "codegen/ExpressionTree.h"
#include "interp/LineParser.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The flowchart as nested code, independent of the language it is written in. Texts are UTF-8.

struct CommentLine {
    std::string Text;
};
// What the run says after an error inside a line's references, besides the error itself.
enum class Trailing { Syntax, IoRead, IoStore };
// An element read or a division done ahead of its line, only for the error it may stop the run
// with: the run reads every element of a line before it divides, in its own order.
struct CheckLine {
    Expr What;
    Trailing After = Trailing::Syntax;
};
struct AssignLine {
    Reference Target;
    Expr Value;
};
struct FillLine {
    std::string Name;
    std::string List; // the literal list, checked and stored by the runtime when it runs
};
struct ReadLine {
    std::string Label; // the reference as written, shown by the input prompt
    Reference Target;
    // The run computes the index only once a number has been typed: needed where computing it
    // may stop the run. IndexChecks: the index's elements, in the run's order, where the code
    // would read them in another.
    bool IndexAfterValue = false;
    std::vector<CheckLine> IndexChecks;
};
// A read whose target takes no value: a number or a list is read as for any read, and a list
// meets the error of an element when the target is written with an index.
struct DiscardedReadLine {
    std::string Label;
    bool IntoElement = false;
};
// A piece of the text `write` shows: as written, or a value put in its place.
struct TextPart {
    std::string Literal;
    std::optional<Expr> Value;
};
struct WriteLine {
    enum class Form { Scalar, Element, WholeArray, Text, Nothing };
    Form Shape = Form::Nothing;
    std::string Label;
    Reference Source;
    std::vector<TextPart> Parts; // Text: the line with its references' values put in
};
// A line that stops the run when it is reached, with the run's own message.
struct FailLine {
    std::string Message;
};

using Instruction = std::variant<CommentLine, CheckLine, AssignLine, FillLine, ReadLine,
                                 DiscardedReadLine, WriteLine, FailLine>;

struct Test {
    Expr Left;
    Comparison Operator = Comparison::Equal;
    Expr Right;
    std::vector<CheckLine> Checks; // done before the test each time it is made
};
// The test that holds exactly when this one fails.
inline Test Negated(Test test) {
    constexpr Comparison opposite[] = {Comparison::NotEqual,       Comparison::Equal,
                                       Comparison::GreaterOrEqual, Comparison::LessOrEqual,
                                       Comparison::Greater,        Comparison::Less};
    test.Operator = opposite[static_cast<int>(test.Operator)];
    return test;
}

struct Node;
using Sequence = std::vector<Node>;

// The lines of one block, run in order.
struct BlockCode {
    int32_t Block = 0;
    std::vector<Instruction> Lines;
};
struct IfCode {
    int32_t Block = 0;
    Test Condition;
    Sequence Then;
    Sequence Else;
};
// A loop left at one decision: Before runs, then Exit is tested, then After runs.
// While loops have nothing Before, do-while loops nothing After; a loop without Exit never ends
// by itself (only through a Koniec block inside).
struct LoopCode {
    std::vector<int32_t> Blocks;
    int32_t ExitBlock = 0;
    std::shared_ptr<Test> Exit; // the condition that leaves the loop
    Sequence Before;
    Sequence After;
};
struct EndCode {
    int32_t Block = 0;
};
struct MissingLinkCode {
    int32_t Block = 0;
};
// Part of the flowchart run block by block through a state variable; state 0 leaves.
struct StateCode {
    struct Step {
        int32_t Block = 0;
        std::vector<Instruction> Lines;
        std::shared_ptr<Test> Condition; // a decision: Targets[0] when it holds, else Targets[1]
        std::vector<int32_t> Targets;    // a block, 0 to leave, or a negative EndTarget
    };
    int32_t Entry = 0;
    std::vector<Step> Steps;
};
// What a state step's target means when it is not a block of the machine.
enum EndTarget : int32_t { LeaveMachine = 0, ToKoniec = -1, ToMissingLink = -2 };

struct Node {
    std::variant<BlockCode, IfCode, LoopCode, EndCode, MissingLinkCode, StateCode> Part;
};

struct Variable {
    std::string Name; // lower case, as the run knows it
    bool IsArray = false;
    int32_t Sizes[3] = {1, 1, 1}; // declared by dim
};

struct ProgramCode {
    std::vector<Variable> Variables;
    Sequence Body;
};
