/*
 * Builds a random flowchart program from a seed, together with its command-line arguments, the
 * input to type, a listing and a count of lines. A Generator appends blocks in order: each new
 * block takes every exit still open in Links, and then leaves its own exit open. Segment calls
 * itself through If and Loop to nest branches and loops, while the text methods write expressions,
 * indices and literals. These are mostly valid and in range, but sometimes malformed, at the edges
 * of their range or outside an array. All choices draw from one mt19937_64 in a fixed order of
 * calls, so one seed always gives the same program on the same standard library.
 */
#include "DifferentialPrograms.h"

#include "core/Block.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace {

// Several names share prefixes, such as "a", "ab" and "abc".
constexpr std::array<std::string_view, 10> Scalars = {"a", "ab", "abc", "a1", "a12",
                                                      "b", "ba", "x",   "x1", "_y"};
// Loop counters by nesting depth; nothing but their loop assigns them.
constexpr std::array<std::string_view, 3> Counters = {"i", "i1", "i2"};
struct ArrayName {
    std::string_view Name;
    int Dimensions;
};
// Dimensions is the number of indices each array is declared with in Declarations.
constexpr std::array<ArrayName, 4> Arrays = {{{"t", 1}, {"tt", 1}, {"m", 2}, {"k3", 3}}};
constexpr std::array<std::string_view, 10> Comparisons = {"=", "==", "<>", "!=", "<",
                                                          ">", "<=", ">=", "=<", "=>"};
constexpr std::array<std::string_view, 12> Edges = {
    "2147483647", "2147483646", "1073741824", "65536", "46341",     "100000",
    "32000",      "32001",      "0",          "1",     "999999999", "2147483648"};
// These texts are spliced in as operands, rarely: 30% of the 1% of operands that reach that
// branch.
constexpr std::array<std::string_view, 12> Malformed = {
    "(1+2", "2(3)", "x]", "1.5", "t[1,2,3,4]", "t[]", "zz", "2a", "()", "1)+(2", "t[1", "a=b"};
constexpr std::array<std::string_view, 6> SignRuns = {"-", "--", "+-", "-+-", "+", "---"};

// An exit not linked yet; it leads to whatever block comes next.
struct Pending {
    // The block whose exit is still open.
    int32_t Block;
    bool ToAlt; // NextAlt rather than Next
};

class Generator {
public:
    explicit Generator(uint64_t seed) : Random(seed) {}

    GeneratedProgram Generate() {
        if (Chance(15)) {
            Program.Arguments.emplace_back("--no-dynamic-arrays");
        }
        if (Chance(30)) {
            constexpr std::array<std::string_view, 7> initial = {
                "1", "-1", "7", "100", "2147483647", "-2147483648", "-5"};
            Program.Arguments.emplace_back("--initial-value");
            Program.Arguments.emplace_back(Pick(initial));
        }
        Append(bkStart, {" "});
        Append(bkProcess, Declarations());
        const int segments = Between(1, 6);
        for (int i = 0; i < segments; ++i) {
            Segment(0);
        }
        if (Chance(60)) {
            Append(bkInputOutput, {"write " + Name(Pick(Scalars)), "write t", "write m"});
        }
        Append(bkEnd, {" "});
        // Program is moved out, so each Generator serves one call, as GenerateProgram uses it.
        return std::move(Program);
    }

private:
    // True for percent of the 100 values from 1 to 100.
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
    template <typename List> typename List::value_type Pick(const List& list) {
        // The list must not be empty, since that would ask for a number between 0 and −1.
        return list[static_cast<size_t>(Between(0, static_cast<int>(list.size()) - 1))];
    }

    // A name as the user may write it: any case, sometimes with blanks around it.
    std::string Name(std::string_view name) {
        std::string written(name);
        if (Chance(15)) {
            for (char& c : written) {
                // Only with the 15% chance is each lowercase letter uppercased, each with 50%;
                // digits and '_' stay, so "ab" may come out as "aB".
                c = Chance(50) && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            }
        }
        return written;
    }
    std::string Blank() { return Chance(10) ? " " : ""; }

    std::vector<std::string> Declarations() {
        // Sizes: t from 3 to 6, tt 2 or 3, m 3 by 2 to 4, k3 2×2×2; the common indices 1 and 2 fit
        // them all.
        std::vector<std::string> lines = {"dim t[" + std::to_string(Between(3, 6)) + "]",
                                          "dim tt[" + std::to_string(Between(2, 3)) + "]",
                                          "dim m[3," + std::to_string(Between(2, 4)) + "]",
                                          "dim k3[2,2,2]"};
        // Most names start with a value of their own, so that fewer runs end at the first division.
        for (std::string_view name : Scalars) {
            if (Chance(70)) {
                lines.push_back(Name(name) + "=" + Literal());
            }
        }
        for (int i = Between(0, 3); i > 0; --i) {
            lines.push_back(Assignment(0));
        }
        return lines;
    }

    void Segment(int depth) {
        // Rolls 1–4 give a process block, 5 input or output, 6–7 a decision, and 8–10 a loop.
        // Loops are possible only below depth 2, which keeps Loop's index within the three
        // Counters.
        const int kind = Between(1, depth < 2 ? 10 : 7);
        if (kind <= 4) {
            std::vector<std::string> lines;
            for (int i = Between(1, 4); i > 0; --i) {
                lines.push_back(ProcessLine(depth));
            }
            Append(bkProcess, lines);
        } else if (kind <= 5) {
            Append(bkInputOutput, {InputOutputLine()});
        } else if (kind <= 7) {
            If(depth);
        } else {
            Loop(depth);
        }
    }

    void If(int depth) {
        const int32_t decision = Append(bkDecision, {Condition(depth)});
        // The yes branch is built first and its open exits are set aside; the no branch, absent
        // 30% of the time, leaves the no exit open itself. Both sets then join, so the next block
        // receives them all.
        Links = {Exit(decision, true)};
        Segment(depth + 1);
        std::vector<Pending> joined = Links;
        Links = {Exit(decision, false)};
        if (Chance(70)) {
            Segment(depth + 1);
        }
        Links.insert(Links.end(), joined.begin(), joined.end());
    }

    void Loop(int depth) {
        const std::string counter = Name(Counters[static_cast<size_t>(depth)]);
        // The counter starts at −1, 0 or 1 and runs while below 0 to 8; starting at −1 with a
        // bound of 3, the body runs four times.
        Append(bkProcess, {counter + "=" + std::to_string(Between(-1, 1))});
        const int32_t decision =
            Append(bkDecision, {counter + Blank() + "<" + Blank() + std::to_string(Between(0, 8))});
        Links = {Exit(decision, true)};
        for (int i = Between(1, 2); i > 0; --i) {
            Segment(depth + 1);
        }
        const int32_t step =
            Append(bkProcess, {ProcessLine(depth), counter + "=" + counter + "+1"});
        // The step block's Next is pointed back at the decision, and Links is then replaced, so
        // that loop edge is never relinked; only the decision's no exit is left open.
        Program.Chart[step].Next = decision;
        Links = {Exit(decision, false)};
    }

    Pending Exit(int32_t decision, bool yes) const {
        // With AltIsYes set, yes leaves through NextAlt; otherwise no does.
        return {decision, yes == (Program.Chart[decision].AltIsYes != 0)};
    }

    // Appends a block, links the open exits to it and leaves its own exit open.
    int32_t Append(int32_t kind, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            // Lines are joined with '\r'. A line that would push the text past
            // TBlock::MaxTextLength drops the rest of the block, but the first line is always
            // kept, and only kept lines are counted.
            if (!text.empty() && text.size() + line.size() + 1 > TBlock::MaxTextLength) {
                break;
            }
            text += text.empty() ? line : "\r" + line;
            ++Program.Lines;
        }
        TBlock& block = Program.Chart.Append();
        // Count after Append is the new block's number, so numbering starts at 1.
        const int32_t number = Program.Chart.Count();
        block.Kind = kind;
        block.Width = 100;
        block.Height = 40;
        block.AltIsYes = kind == bkDecision && Chance(50) ? 1 : 0;
        block.SetTextBytes(text);
        for (const Pending& link : Links) {
            // Now and then a decision's exit is left unlinked.
            const int32_t target = Chance(1) ? 0 : number;
            TBlock& from = Program.Chart[link.Block];
            (link.ToAlt ? from.NextAlt : from.Next) = target;
        }
        Links = {{number, false}};
        std::string shown = text;
        std::replace(shown.begin(), shown.end(), '\r', '|');
        // Adds one line per block, with its number, kind code and text, and '\r' shown as '|'.
        Program.Listing +=
            std::to_string(number) + " " + std::to_string(kind) + ": " + shown + "\n";
        return number;
    }

    std::string ProcessLine(int depth) {
        const int kind = Between(1, 100);
        // 80% assignments, 7% a set of a whole array to a list, 6% a comment or empty line, 3% a
        // bare expression, and 4% a set of an element to a list.
        if (kind <= 80) {
            return Assignment(depth);
        }
        if (kind <= 87) {
            return "set " + Name(Pick(Arrays).Name) + Blank() + "=" + Blank() + List();
        }
        if (kind <= 93) {
            return Chance(50) ? "' " + Expression(1) : "";
        }
        if (kind <= 96) {
            return Expression(1); // no "=": not an instruction
        }
        return "set " + ElementReference(1) + "=(1,2)";
    }

    std::string Assignment(int depth) {
        // Listing "=" twice gives it half the picks, with ":=" and "==" a quarter each.
        constexpr std::array<std::string_view, 4> equals = {"=", "=", ":=", "=="};
        return Target() + Blank() + std::string(Pick(equals)) + Blank() + Expression(depth);
    }

    std::string Target() {
        // 55% a plain scalar; 5% of the rest a scalar written with an index; otherwise an array
        // element.
        if (Chance(55)) {
            return Name(Pick(Scalars));
        }
        if (Chance(10) && Chance(50)) {
            return Name(Pick(Scalars)) + "[" + Index(1) + "]"; // a scalar growing into an array
        }
        return ElementReference(1);
    }

    std::string Condition(int depth) {
        std::string op(Pick(Comparisons));
        if (Chance(3)) {
            op = "<<";
        }
        return Expression(depth) + Blank() + op + Blank() + Expression(depth);
    }

    std::string InputOutputLine() {
        if (Chance(55)) {
            const int kind = Between(1, 5);
            // Writes are 55% of lines; they print a scalar, an element, a whole array, the
            // undeclared "zz" or an expression.
            std::string what = kind <= 2   ? Name(Pick(Scalars))
                               : kind == 3 ? ElementReference(1)
                               : kind == 4 ? Name(Pick(Arrays).Name)
                                           : (Chance(50) ? "zz" : Expression(1));
            return (Chance(10) ? "WRITE " : "write ") + what;
        }
        std::string target = Chance(60)   ? Name(Pick(Scalars))
                             : Chance(50) ? ElementReference(1)
                                          : Name(Pick(Arrays).Name);
        TypedInput();
        return (Chance(10) ? "Read  " : "read ") + target;
    }

    // What the user types for one `read`: refused texts first now and then; sometimes nothing.
    void TypedInput() {
        // Refused lines are repeated while a 15% chance holds. The accepted answer is then 60% a
        // literal, 30% a list, and 10% an unclosed "(1,2".
        if (Chance(4)) {
            return; // the input runs out here
        }
        while (Chance(15)) {
            Program.Input += Chance(50) ? "abc\n" : "1 2x\n";
        }
        const int kind = Between(1, 10);
        Program.Input += kind <= 6 ? Literal() + "\n" : kind <= 9 ? List() + "\n" : "(1,2\n";
    }

    std::string List() {
        const auto row = [this]() {
            std::string row = "(";
            for (int i = Between(1, 4); i > 0; --i) {
                row += Literal() + (i > 1 ? "," : "");
            }
            return row + ")";
        };
        // Depth 1 gives one row such as "(3,-7)", depth 2 a list of 1 to 3 rows, and depth 3 a
        // list of row pairs; 5% of nested lists lose their closing parenthesis.
        const int depth = Between(1, 3);
        if (depth == 1) {
            return row();
        }
        std::string list = "(";
        for (int i = Between(1, 3); i > 0; --i) {
            list += depth == 2 ? row() : "(" + row() + "," + row() + ")";
            list += i > 1 ? "," : "";
        }
        if (Chance(5)) {
            list += Chance(50) ? "x" : "";
            return list;
        }
        return list + ")";
    }

    std::string Literal() {
        // 60% from 0 to 20, 20% an edge value, negated 40% of the time, and 20% from −1000 to
        // 1000.
        const int kind = Between(1, 10);
        if (kind <= 6) {
            return std::to_string(Between(0, 20));
        }
        if (kind <= 8) {
            return (Chance(40) ? "-" : "") + std::string(Pick(Edges));
        }
        return std::to_string(Between(-1000, 1000));
    }

    // Mostly inside the arrays, so that runs go on; now and then outside or faulty.
    std::string Index(int depth) {
        const int kind = Between(1, 100);
        if (kind <= 45) {
            return std::to_string(Between(1, 2));
        }
        if (kind <= 70) {
            // Counters range from −1 to 8, so adding 2 gives indices 1 to 10.
            return Name(Pick(Counters)) + "+2";
        }
        if (kind <= 80) {
            return "(" + Expression(depth + 1) + ")/1000000+1";
        }
        // The depth limit stops element references from nesting without end; past it, kind falls
        // through to the next branches.
        if (kind <= 90 && depth < 4) {
            return ElementReference(depth + 1) + "/1000+1";
        }
        if (kind <= 97) {
            return std::to_string(Between(-1, 9));
        }
        if (kind <= 99) {
            return Expression(depth + 1);
        }
        return Chance(50) ? "32001" : "1/0";
    }

    std::string ElementReference(int depth) {
        const ArrayName array = Pick(Arrays);
        // 15% of references take 1 to 3 indices whatever the array's dimensions.
        int indices = Chance(85) ? array.Dimensions : Between(1, 3);
        std::string reference = Name(array.Name) + "[";
        for (int i = 0; i < indices; ++i) {
            reference += (i > 0 ? "," : "") + Blank() + Index(depth) + Blank();
        }
        return reference + "]";
    }

    std::string Operand(int depth) {
        const int kind = Between(1, 100);
        if (kind <= 25) {
            return Literal();
        }
        if (kind <= 50) {
            return Name(Chance(80) ? Pick(Scalars) : Pick(Counters));
        }
        // From depth 4 on, element references and parentheses are skipped and a digit is used
        // instead, which ends the recursion.
        if (kind <= 70 && depth < 4) {
            return ElementReference(depth);
        }
        if (kind <= 85 && depth < 4) {
            return "(" + Expression(depth + 1) + ")";
        }
        if (kind <= 86 && Chance(30)) {
            return std::string(Pick(Malformed));
        }
        return std::to_string(Between(0, 9));
    }

    std::string Expression(int depth) {
        constexpr std::array<std::string_view, 4> operators = {"+", "-", "*", "/"};
        std::string text;
        // From depth 3 on, an expression has one operand, which keeps nesting small.
        const int operands = depth < 3 ? Between(1, 4) : 1;
        for (int i = 0; i < operands; ++i) {
            const std::string_view op = i > 0 ? Pick(operators) : "";
            text += i > 0 ? Blank() + std::string(op) + Blank() : "";
            if (Chance(15)) {
                text += Pick(SignRuns);
            }
            // Mostly a divisor that is not 0, so that runs go on.
            text += op == "/" && Chance(70) ? std::to_string(Between(1, 9)) : Operand(depth);
        }
        return text;
    }

    // Every method draws from this one engine, so changing the order of any calls changes every
    // program after that point.
    std::mt19937_64 Random;
    GeneratedProgram Program;
    // Exits still waiting for the next block; it starts empty, so the start block links from
    // nothing.
    std::vector<Pending> Links;
};

} // namespace

GeneratedProgram GenerateProgram(uint64_t seed) {
    return Generator(seed).Generate();
}
