/*
 * Builds the example flowcharts in code: each function adds blocks at fixed centres and tops, then
 * links them with Next and Branch. Default arguments give the samples under examples/. Other file
 * names, first-block texts or loop tests turn the same shape into a wrong solution or a graded
 * work. Each loop uses two connector nodes: a join above the decision, where the way in and the
 * way back meet, and a corner beside the body at the join's height, where the way back turns.
 */
#include "ExampleFlowcharts.h"

#include "ExampleBuilder.h"

namespace {

// Sums 1..n while `condition` holds: "i<=n" is right, "i<n" stops one short.
Example Sum(std::string fileName = "examples/suma.alg",
            const std::string& initText = "'suma liczb od 1 do n\rs=0\ri=1",
            const std::string& condition = "i<=n") {
    ExampleBuilder b(std::move(fileName));
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t input = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t init = b.Add(bkProcess, initText, 200, 160);
    // The join takes both the way in from init and the way back from the body's corner node.
    const int32_t join = b.Add(bkNode, "", 200, 260);
    // Traced with n=3: "i<=n" adds 1, 2 and 3 and writes 6, while "i<n" leaves at i=3 and writes
    // 3.
    const int32_t test = b.Add(bkDecision, condition, 200, 300);
    const int32_t body = b.Add(bkProcess, "s=s+i\ri=i+1", 400, 305);
    const int32_t back = b.Add(bkNode, "", 400, 260);
    const int32_t output = b.Add(bkInputOutput, "write s", 200, 420);
    const int32_t end = b.Add(bkEnd, "", 200, 500);
    b.Next(start, input);
    b.Next(input, init);
    b.Next(init, join);
    b.Next(join, test);
    // Tak enters the body and Nie leaves for the output, so the loop runs while the condition
    // holds.
    b.Branch(test, body, output);
    b.Next(body, back);
    b.Next(back, join);
    b.Next(output, end);
    return b.Take();
}

// The largest of a list written into the flowchart; or, given the loop's test `reading`, of n
// numbers read: "i<n-1" reads n in all, "i<n-2" leaves the last one unread.
Example Largest(std::string fileName = "examples/najwieksza.alg", const std::string& reading = {}) {
    ExampleBuilder b(std::move(fileName));
    const int32_t start = b.Add(bkStart, "", 200, 20);
    // Without a reading test, the list is set in the first block, max already holds t[1] and i
    // starts at 2; with one, n and the first number are read instead.
    const int32_t init = reading.empty() ? b.Add(bkProcess,
                                                 "'największa liczba z listy\rdim t[6]\rset "
                                                 "t=(3,17,8,25,4,11)\rn=6\rmax=t[1]\ri=2",
                                                 200, 90)
                                         : b.Add(bkInputOutput, "read n\rread max", 200, 90);
    const int32_t join = b.Add(bkNode, "", 200, 250);
    const int32_t more = b.Add(bkDecision, reading.empty() ? "i<=n" : reading, 200, 290);
    // When numbers are read, the comparison moves down to 360, so read x (added below at 290) can
    // sit above it on the same column.
    const int32_t greater =
        b.Add(bkDecision, reading.empty() ? "t[i]>max" : "x>max", 420, reading.empty() ? 290 : 360);
    // For the list 3,17,8,25,4,11, max goes 3, 17, 25 and the flowchart writes 25.
    const int32_t take = b.Add(bkProcess, reading.empty() ? "max=t[i]" : "max=x", 620, 400);
    const int32_t next = b.Add(bkProcess, "i=i+1", 420, 470);
    const int32_t back = b.Add(bkNode, "", 300, 250);
    const int32_t output = b.Add(bkInputOutput, "write max", 200, 560);
    const int32_t end = b.Add(bkEnd, "", 200, 640);
    b.Next(start, init);
    b.Next(init, join);
    b.Next(join, more);
    b.Branch(more, greater, output);
    // Here more is branched a second time, with read x on its Tak side, and read x then leads to
    // the comparison.
    if (!reading.empty()) {
        const int32_t number = b.Add(bkInputOutput, "read x", 420, 290);
        b.Branch(more, number, output);
        b.Next(number, greater);
    }
    // Nie skips the take and goes straight to i=i+1.
    b.Branch(greater, take, next);
    b.Next(take, next);
    b.Next(next, back);
    b.Next(back, join);
    b.Next(output, end);
    return b.Take();
}

Example BubbleSort() {
    ExampleBuilder b("examples/sortowanie.alg");
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t init = b.Add(
        bkProcess, "'sortowanie bąbelkowe\rdim t[8]\rset t=(5,2,9,1,7,3,8,4)\rn=8\ri=1", 200, 90);
    const int32_t outerJoin = b.Add(bkNode, "", 200, 230);
    const int32_t outer = b.Add(bkDecision, "i<n", 200, 265);
    const int32_t resetJ = b.Add(bkProcess, "j=1", 400, 280);
    const int32_t innerJoin = b.Add(bkNode, "", 400, 350);
    // j stops at n-i, so t[j+1] reaches t[n] at most, and each pass leaves one more of the largest
    // values at the end.
    const int32_t inner = b.Add(bkDecision, "j<=n-i", 400, 385);
    const int32_t compare = b.Add(bkDecision, "t[j]>t[j+1]", 680, 385);
    const int32_t swap =
        b.Add(bkProcess, "'zamiana sąsiadów\rx=t[j]\rt[j]=t[j+1]\rt[j+1]=x", 880, 480);
    const int32_t stepJ = b.Add(bkProcess, "j=j+1", 540, 600);
    const int32_t innerBack = b.Add(bkNode, "", 540, 350);
    const int32_t stepI = b.Add(bkProcess, "i=i+1", 300, 520);
    const int32_t outerBack = b.Add(bkNode, "", 300, 230);
    const int32_t output = b.Add(bkInputOutput, "write t", 200, 680);
    const int32_t end = b.Add(bkEnd, "", 200, 760);
    b.Next(start, init);
    b.Next(init, outerJoin);
    b.Next(outerJoin, outer);
    b.Branch(outer, resetJ, output);
    b.Next(resetJ, innerJoin);
    b.Next(innerJoin, inner);
    // The inner loop's Nie steps i and returns to the outer test; the outer loop's Nie, above,
    // writes the array.
    b.Branch(inner, compare, stepI);
    b.Branch(compare, swap, stepJ);
    b.Next(swap, stepJ);
    b.Next(stepJ, innerBack);
    b.Next(innerBack, innerJoin);
    b.Next(stepI, outerBack);
    b.Next(outerBack, outerJoin);
    b.Next(output, end);
    return b.Take();
}

// Writes n, n-1, ... while `condition` holds: "n>0" is right, "n>=0" writes 0 too.
Example Countdown(std::string fileName = "examples/odliczanie.alg",
                  const std::string& condition = "n>0") {
    ExampleBuilder b(std::move(fileName));
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t input = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t join = b.Add(bkNode, "", 200, 170);
    // With n=3, "n>0" writes 3, 2, 1, while "n>=0" writes 0 as well.
    const int32_t test = b.Add(bkDecision, condition, 200, 205);
    const int32_t show = b.Add(bkInputOutput, "write n", 380, 280);
    const int32_t step = b.Add(bkProcess, "n=n-1", 380, 360);
    const int32_t back = b.Add(bkNode, "", 480, 170);
    const int32_t end = b.Add(bkEnd, "", 200, 440);
    b.Next(start, input);
    b.Next(input, join);
    b.Next(join, test);
    // Nie goes straight to the end block; nothing follows the loop.
    b.Branch(test, show, end);
    b.Next(show, step);
    b.Next(step, back);
    b.Next(back, join);
    return b.Take();
}

} // namespace

std::vector<Example> BuildExamples() {
    // Each is called with its defaults, giving the samples under examples/.
    return {Sum(), Largest(), BubbleSort(), Countdown()};
}

std::vector<Example> BuildWrongSolutions() {
    // Each one swaps in a wrong loop test; the sum's first block also loses its comment line.
    return {Sum("tests/data/zadania/suma-zle.alg", "s=0\ri=1", "i<n"),
            Countdown("tests/data/zadania/odliczanie-zle.alg", "n>=0"),
            Largest("tests/data/zadania/najwieksza-zle.alg", "i<n-2")};
}

std::vector<Example> BuildGradingDemo() {
    // ania.alg is the correct sum without the comment line. bartek.alg starts i at 0 and tests
    // i<n, so n=3 writes 0+1+2=3 instead of 6. celina.alg is the countdown.
    return {Sum("tests/data/prace/ania.alg", "s=0\ri=1"),
            Sum("tests/data/prace/bartek.alg", "s=0\ri=0", "i<n"),
            Countdown("tests/data/prace/celina.alg")};
}
