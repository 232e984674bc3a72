/*
 * Builds in code the flowcharts of the exercises under zadania/. For each of three exercises, one
 * function makes both a correct and a wrong solution, with an argument choosing the loop test or
 * how max starts. A starter holding only the reading of n is added for the largest-number
 * exercise.
 */
#include "ExerciseSolutions.h"

#include "ExampleBuilder.h"

namespace {

// Reads n and sums 1..n while `condition` holds; "i<n" stops one short.
Example SumUpTo(const std::string& fileName, const std::string& condition) {
    // Each exercise file is put under zadania/ here, so callers pass just the bare name.
    ExampleBuilder b("zadania/" + fileName);
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t input = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t init = b.Add(bkProcess, "s=0\ri=1", 200, 160);
    const int32_t join = b.Add(bkNode, "", 200, 240);
    // With n=4, "i<=n" writes 1+2+3+4=10 and "i<n" writes 6.
    const int32_t test = b.Add(bkDecision, condition, 200, 280);
    const int32_t body = b.Add(bkProcess, "s=s+i\ri=i+1", 400, 285);
    const int32_t back = b.Add(bkNode, "", 400, 240);
    const int32_t output = b.Add(bkInputOutput, "write s", 200, 400);
    const int32_t end = b.Add(bkEnd, "", 200, 480);
    b.Next(start, input);
    b.Next(input, init);
    b.Next(init, join);
    b.Next(join, test);
    b.Branch(test, body, output);
    b.Next(body, back);
    b.Next(back, join);
    b.Next(output, end);
    return b.Take();
}

// Reads n and writes n, n-1, ... while `condition` holds; "n>=0" writes 0 too.
Example CountDown(const std::string& fileName, const std::string& condition) {
    ExampleBuilder b("zadania/" + fileName);
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t input = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t join = b.Add(bkNode, "", 200, 170);
    // With n=2, "n>0" writes 2, 1 and "n>=0" writes 2, 1, 0; on Nie the flow goes straight to the
    // end block.
    const int32_t test = b.Add(bkDecision, condition, 200, 205);
    const int32_t show = b.Add(bkInputOutput, "write n", 380, 280);
    const int32_t step = b.Add(bkProcess, "n=n-1", 380, 360);
    const int32_t back = b.Add(bkNode, "", 480, 170);
    const int32_t end = b.Add(bkEnd, "", 200, 440);
    b.Next(start, input);
    b.Next(input, join);
    b.Next(join, test);
    b.Branch(test, show, end);
    b.Next(show, step);
    b.Next(step, back);
    b.Next(back, join);
    return b.Take();
}

// Reads n, then n numbers, and writes the largest. The correct one starts from the first number
// read; the wrong one from 0, which is larger than any negative number.
Example LargestOfN(const std::string& fileName, bool fromFirstNumber) {
    ExampleBuilder b("zadania/" + fileName);
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t count = b.Add(bkInputOutput, "read n", 200, 90);
    // The correct version reads the first number as max and so starts counting at i=2, reading the
    // other n-1; the wrong one sets max=0 and reads all n numbers from i=1.
    const int32_t first = fromFirstNumber ? b.Add(bkInputOutput, "read max", 200, 160)
                                          : b.Add(bkProcess, "max=0", 200, 160);
    const int32_t init = b.Add(bkProcess, fromFirstNumber ? "i=2" : "i=1", 200, 230);
    const int32_t join = b.Add(bkNode, "", 200, 300);
    const int32_t more = b.Add(bkDecision, "i<=n", 200, 340);
    const int32_t number = b.Add(bkInputOutput, "read x", 420, 345);
    // With n=3 and the numbers -5, -2, -9, the correct version writes -2; the wrong one writes 0,
    // since no number beats its starting 0.
    const int32_t greater = b.Add(bkDecision, "x>max", 420, 420);
    const int32_t take = b.Add(bkProcess, "max=x", 620, 500);
    const int32_t next = b.Add(bkProcess, "i=i+1", 420, 570);
    // The way back turns at x 300, between the loop's axis at 200 and the read x column at 420.
    const int32_t back = b.Add(bkNode, "", 300, 300);
    const int32_t output = b.Add(bkInputOutput, "write max", 200, 650);
    const int32_t end = b.Add(bkEnd, "", 200, 730);
    b.Next(start, count);
    b.Next(count, first);
    b.Next(first, init);
    b.Next(init, join);
    b.Next(join, more);
    b.Branch(more, number, output);
    b.Next(number, greater);
    b.Branch(greater, take, next);
    b.Next(take, next);
    b.Next(next, back);
    b.Next(back, join);
    b.Next(output, end);
    return b.Take();
}

// Where a student of the largest-number exercise begins: n is read, the rest is theirs.
Example LargestStarter() {
    // Start, read n and the end block, linked in that order and nothing else.
    ExampleBuilder b("zadania/najwieksza-start.alg");
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t count = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t end = b.Add(bkEnd, "", 200, 170);
    b.Next(start, count);
    b.Next(count, end);
    return b.Take();
}

} // namespace

std::vector<Example> BuildExerciseSolutions() {
    // Correct and wrong solutions come in pairs, one pair per exercise, with the starter last.
    return {SumUpTo("suma-dobrze.alg", "i<=n"),
            SumUpTo("suma-zle.alg", "i<n"),
            CountDown("odliczanie-dobrze.alg", "n>0"),
            CountDown("odliczanie-zle.alg", "n>=0"),
            LargestOfN("najwieksza-dobrze.alg", true),
            LargestOfN("najwieksza-zle.alg", false),
            LargestStarter()};
}
