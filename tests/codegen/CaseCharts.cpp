/*
 * Builds the flowcharts that the generated-code tests run and inspect, each through a fresh
 * ChartBuilder. Blocks are added first, then linked by Next and Branch through the numbers Add
 * returned, and Take hands the finished chart over. Each fixed shape gives the generator one
 * structural problem, from nested decisions to loops entered or left in unusual places. The random
 * charts and expressions come from an mt19937 seeded by the caller or by a constant, so a seed
 * gives the same chart on every run. ChosenLine puts many single lines behind a chain of decisions
 * on a number read, so one chart covers them all.
 */
#include "CaseCharts.h"

#include "ChartBuilder.h"

#include <random>
#include <string>
#include <vector>

Flowchart NestedDecisions() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read a\rread b");
    const int32_t greater = b.Add(bkDecision, "a > b");
    const int32_t positive = b.Add(bkDecision, "a>0");
    const int32_t keep = b.Add(bkProcess, "m=a");
    const int32_t negate = b.Add(bkProcess, "m=0-a");
    const int32_t equal = b.Add(bkDecision, "b==a");
    const int32_t zero = b.Add(bkProcess, "m=0");
    const int32_t other = b.Add(bkProcess, "m=b");
    // An empty node where the four assignments to m meet, so the output block follows a single
    // join.
    const int32_t join = b.Add(bkNode);
    const int32_t output = b.Add(bkInputOutput, "write m");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, input);
    b.Next(input, greater);
    // AltIsYes clear: Tak to positive goes into Next and Nie to equal goes into NextAlt, the
    // reverse of the other two decisions.
    b.Branch(greater, positive, equal, false);
    // For a=-5, b=-7: a > b holds and a>0 fails, so negate sets m=0-(-5)=5.
    b.Branch(positive, keep, negate);
    b.Branch(equal, zero, other);
    for (const int32_t branch : {keep, negate, zero, other}) {
        b.Next(branch, join);
    }
    b.Next(join, output);
    b.Next(output, end);
    return b.Take();
}

namespace {

// Start, a first block, then a body whose test comes after it and loops back along "Tak", the
// output block on "Nie", Koniec.
Flowchart TestAfterTheBody(int32_t firstKind, const std::string& first, const std::string& body,
                           const std::string& test, const std::string& output) {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t setUp = b.Add(firstKind, first);
    const int32_t loop = b.Add(bkProcess, body);
    const int32_t decision = b.Add(bkDecision, test);
    const int32_t written = b.Add(bkInputOutput, output);
    const int32_t end = b.Add(bkEnd);
    b.Next(start, setUp);
    b.Next(setUp, loop);
    b.Next(loop, decision);
    // Tak returns to the body, so the body runs once before the first test and again each time the
    // test holds; Nie leaves to the output.
    b.Branch(decision, loop, written);
    b.Next(written, end);
    return b.Take();
}

} // namespace

Flowchart CountUpDoWhile() {
    // The first block reads n and the body counts i and s, so even a test that fails at once comes
    // after one pass.
    return TestAfterTheBody(bkInputOutput, "read n", "i=i+1\rs=s+i*i", "i<n", "write s\rwrite i");
}

Flowchart ExitInTheMiddle() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read n");
    const int32_t head = b.Add(bkNode);
    const int32_t step = b.Add(bkProcess, "i=i+1");
    const int32_t test = b.Add(bkDecision, "i>n");
    const int32_t show = b.Add(bkInputOutput, "write i");
    const int32_t done = b.Add(bkInputOutput, "write n");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, input);
    b.Next(input, head);
    b.Next(head, step);
    b.Next(step, test);
    // AltIsYes clear. Tak (i>n) leaves to done, and Nie goes on to show and back to head, so the
    // test stands between the step and the write.
    b.Branch(test, done, show, false);
    b.Next(show, head);
    b.Next(done, end);
    return b.Take();
}

Flowchart JumpIntoLoop() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read n");
    const int32_t big = b.Add(bkDecision, "n>5");
    const int32_t head = b.Add(bkNode);
    const int32_t test = b.Add(bkDecision, "n>0");
    const int32_t show = b.Add(bkInputOutput, "write n");
    const int32_t step = b.Add(bkProcess, "n=n-2");
    const int32_t done = b.Add(bkInputOutput, "write k");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, input);
    b.Next(input, big);
    // Tak skips the loop's test and enters at step, while Nie enters at head, so the loop has two
    // entries. Input 8 runs step first (n=6) and writes 6, 4, 2; input 3 writes 3 and 1.
    b.Branch(big, step, head);
    b.Next(head, test);
    b.Branch(test, show, done);
    b.Next(show, step);
    b.Next(step, head);
    b.Next(done, end);
    return b.Take();
}

Flowchart LoopWithTwoExits() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read k");
    const int32_t head = b.Add(bkNode);
    const int32_t more = b.Add(bkDecision, "i<10");
    const int32_t step = b.Add(bkProcess, "i=i+1");
    const int32_t found = b.Add(bkDecision, "i=k");
    const int32_t output = b.Add(bkInputOutput, "write i");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, input);
    b.Next(input, head);
    b.Next(head, more);
    b.Branch(more, step, output);
    b.Next(step, found);
    // The Nie of more and the Tak of found both lead to output, so one block is reached from two
    // places inside the loop.
    b.Branch(found, output, head);
    b.Next(output, end);
    return b.Take();
}

Flowchart KoniecInsideLoop() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read n");
    const int32_t head = b.Add(bkNode);
    const int32_t more = b.Add(bkDecision, "i<n");
    const int32_t step = b.Add(bkProcess, "i=i+1");
    const int32_t show = b.Add(bkInputOutput, "write i");
    const int32_t lucky = b.Add(bkDecision, "i=7");
    const int32_t early = b.Add(bkEnd);
    const int32_t output = b.Add(bkInputOutput, "write n");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, input);
    b.Next(input, head);
    b.Next(head, more);
    b.Branch(more, step, output);
    b.Next(step, show);
    b.Next(show, lucky);
    // Tak goes to a second End block, so the run can stop inside the loop without passing output.
    b.Branch(lucky, early, head);
    b.Next(output, end);
    return b.Take();
}

Flowchart MissingLinks() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read n");
    const int32_t test = b.Add(bkDecision, "n>0");
    const int32_t output = b.Add(bkInputOutput, "write n");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, input);
    b.Next(input, test);
    // Add numbers blocks from 1, so 0 is no block and this exit stays unlinked; only Tak reaches
    // output and Koniec.
    b.Branch(test, output, 0);
    b.Next(output, end);
    return b.Take();
}

Flowchart QuietBranches() {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t input = b.Add(bkInputOutput, "read n");
    const int32_t test = b.Add(bkDecision, "n > 0");
    // A line starting with an apostrophe, which the generator keeps as a comment, so the Tak
    // branch has nothing to run.
    const int32_t yes = b.Add(bkProcess, "' dodatnia");
    const int32_t no = b.Add(bkInputOutput, "write 5");
    const int32_t output = b.Add(bkInputOutput, "write n");
    b.Next(start, input);
    b.Next(input, test);
    b.Branch(test, yes, no);
    b.Next(yes, output);
    b.Next(no, output);
    // Koniec is added only here, after every other block, so its number is the last.
    b.Next(output, b.Add(bkEnd));
    return b.Take();
}

namespace {

// An expression on a, b, c, d and small literals, at most two operators deep so that the
// values stay far from the 32-bit limits; parentheses and signs are left out at random.
std::string RandomExpression(std::mt19937& random, int depth) {
    // random() % count gives a value from 0 to count-1.
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    // At depth 0, and otherwise one time in four, the result is a leaf: a literal 0 to 19 one time
    // in three, else a, b, c or d, with a minus in front one time in five.
    if (depth == 0 || pick(4) == 0) {
        const std::string leaf =
            pick(3) == 0 ? std::to_string(pick(20)) : std::string(1, 'a' + pick(4));
        return (pick(5) == 0 ? "-" : "") + leaf;
    }
    // Both sides recurse one level down, so depth 2 gives at most three operators in two levels,
    // e.g. (a*-3)-b/c.
    const char op = "+-*/"[pick(4)];
    const std::string text =
        RandomExpression(random, depth - 1) + op + RandomExpression(random, depth - 1);
    // Half of the compound parts get parentheses, so precedence has to decide the rest.
    return pick(2) == 0 ? "(" + text + ")" : text;
}

} // namespace

Flowchart RandomExpressions() {
    // A constant seed, so the same forty expressions come out on every run.
    std::mt19937 random(20240611);
    std::string assignments;
    std::string writes;
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "w" + std::to_string(i);
        // w1 to w40 each get one expression, with lines joined by \r and none before the first;
        // the writes list the variables in the same order.
        assignments += (i > 1 ? "\r" : "") + name + "=" + RandomExpression(random, 2);
        writes += (i > 1 ? "\r" : "") + std::string("write ") + name;
    }
    return ChartBuilder::Chain({{bkInputOutput, "read a\rread b\rread c\rread d"},
                                {bkProcess, assignments},
                                {bkInputOutput, writes}});
}

Flowchart RandomFlowchart(uint32_t seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int count) { return static_cast<int32_t>(random() % count); };
    // 3 to 7 steps, each followed by its own decision.
    const int32_t count = 3 + pick(5);
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    std::vector<int32_t> steps;
    std::vector<int32_t> tests;
    // Now and then a line the code has no variable for: the run stops there when it gets there.
    const char* const stops[] = {"\rc+x=1", "\rread c+1"};
    for (int32_t i = 1; i <= count; ++i) {
        // One step in six gets one of the two stop lines after its counting lines.
        const std::string stop = pick(6) == 0 ? stops[pick(2)] : "";
        steps.push_back(b.Add(bkProcess, "c=c+1\rx=x*3+c" + stop));
        // Every limit is 3 to 14. Tak leads only to a step, directly or through a quiet block, and
        // Nie leads only forward, so every loop passes a step. Each step adds 1 to c, so in time
        // every test takes Nie and the run reaches output.
        tests.push_back(b.Add(bkDecision, "c<" + std::to_string(3 + pick(12))));
    }
    const int32_t output = b.Add(bkInputOutput, "write c\rwrite x");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, steps.front());
    b.Next(output, end);
    for (size_t i = 0; i < steps.size(); ++i) {
        b.Next(steps[i], tests[i]);
        // later runs from i+1 to steps.size(), and steps.size() means output. With 5 steps and i=3
        // it is 4 or 5, so Nie never points backwards.
        const size_t later = i + 1 + static_cast<size_t>(pick(static_cast<int>(steps.size() - i)));
        const int32_t onward = later < steps.size() ? steps[later] : output;
        // Tak may target any step, this one or an earlier one included, which makes loops and
        // unstructured jumps.
        int32_t back = steps[static_cast<size_t>(pick(count))];
        // A branch with nothing to run: only a comment, or a write of what is no variable.
        if (pick(3) == 0) {
            const bool comment = pick(2) == 0;
            const int32_t quiet = b.Add(comment ? bkProcess : bkInputOutput,
                                        comment ? "' nic do zrobienia" : "write 5");
            // The quiet block leads on to the chosen target and takes its place as the Tak exit.
            b.Next(quiet, back);
            back = quiet;
        }
        // AltIsYes is chosen at random, so both ways of storing the exits appear.
        b.Branch(tests[i], back, onward, pick(2) == 0);
    }
    return b.Take();
}

Flowchart ChosenLine(const std::string& prelude,
                     const std::vector<std::pair<int32_t, std::string>>& choices) {
    ChartBuilder b;
    const int32_t start = b.Add(bkStart);
    const int32_t setUp = b.Add(bkProcess, prelude);
    const int32_t input = b.Add(bkInputOutput, "read k");
    const int32_t output = b.Add(bkInputOutput, "write x");
    const int32_t end = b.Add(bkEnd);
    b.Next(start, setUp);
    b.Next(setUp, input);
    b.Next(output, end);
    std::vector<int32_t> tests;
    for (size_t i = 0; i < choices.size(); ++i) {
        // Test i compares k with i+1, so choice 1 runs for k=1.
        tests.push_back(b.Add(bkDecision, "k=" + std::to_string(i + 1)));
        const int32_t chosen = b.Add(choices[i].first, choices[i].second);
        b.Next(chosen, output);
        // Nie leads to output for now; the loop below redirects it to the next test for every test
        // but the last.
        b.Branch(tests.back(), chosen, output);
    }
    // choices must not be empty, since the first test is where the chain is entered.
    b.Next(input, tests.front());
    for (size_t i = 0; i + 1 < tests.size(); ++i) {
        // tests[i]+1 is the chosen block, added right after tests[i], so Tak stays as it was and
        // only Nie moves to the next test. The last test keeps Nie to output, so a k past the list
        // writes x at once, and k=3 passes two Nie exits first.
        b.Branch(tests[i], tests[i] + 1, tests[i + 1]);
    }
    return b.Take();
}

Flowchart LoopTestWithTwoReads() {
    // t holds 1, 2, 3, so when i reaches 4 the test reads t[0] and t[4], one index below the array
    // and one above.
    return TestAfterTheBody(bkProcess, "dim t[3]\rset t=(1,2,3)", "i=i+1", "t[4-i]/t[i]<5",
                            "write i");
}
