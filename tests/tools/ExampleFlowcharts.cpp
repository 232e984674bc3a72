#include "ExampleFlowcharts.h"

#include "core/Windows1250.h"

namespace {

// Builds one example block by block; links name blocks by the numbers Add returned.
class Builder {
public:
    explicit Builder(std::string fileName) { Result.FileName = std::move(fileName); }

    int32_t Add(int32_t kind, const std::string& utf8Text, int32_t centreX, int32_t top) {
        TBlock& block = Result.Chart.Append();
        block.Kind = kind;
        block.AltIsYes = 1;
        if (kind != bkStart && kind != bkEnd) {
            block.SetTextBytes(Windows1250::FromUtf8(utf8Text));
        }
        Result.Places.push_back({centreX, top});
        return Result.Chart.Count();
    }
    void Next(int32_t from, int32_t to) { Result.Chart[from].Next = to; }
    void Yes(int32_t decision, int32_t to) { Result.Chart[decision].NextAlt = to; }
    void No(int32_t decision, int32_t to) { Result.Chart[decision].Next = to; }
    Example Take() { return std::move(Result); }

private:
    Example Result;
};

Example Sum() {
    Builder b("suma.alg");
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t input = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t init = b.Add(bkProcess, "'suma liczb od 1 do n\rs=0\ri=1", 200, 160);
    const int32_t join = b.Add(bkNode, "", 200, 260);
    const int32_t test = b.Add(bkDecision, "i<=n", 200, 300);
    const int32_t body = b.Add(bkProcess, "s=s+i\ri=i+1", 400, 305);
    const int32_t back = b.Add(bkNode, "", 400, 260);
    const int32_t output = b.Add(bkInputOutput, "write s", 200, 420);
    const int32_t end = b.Add(bkEnd, "", 200, 500);
    b.Next(start, input);
    b.Next(input, init);
    b.Next(init, join);
    b.Next(join, test);
    b.Yes(test, body);
    b.No(test, output);
    b.Next(body, back);
    b.Next(back, join);
    b.Next(output, end);
    return b.Take();
}

Example Largest() {
    Builder b("najwieksza.alg");
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t init =
        b.Add(bkProcess,
              "'największa liczba z listy\rdim t[6]\rset t=(3,17,8,25,4,11)\rn=6\rmax=t[1]\ri=2",
              200, 90);
    const int32_t join = b.Add(bkNode, "", 200, 250);
    const int32_t more = b.Add(bkDecision, "i<=n", 200, 290);
    const int32_t greater = b.Add(bkDecision, "t[i]>max", 420, 290);
    const int32_t take = b.Add(bkProcess, "max=t[i]", 620, 400);
    const int32_t next = b.Add(bkProcess, "i=i+1", 420, 470);
    const int32_t back = b.Add(bkNode, "", 300, 250);
    const int32_t output = b.Add(bkInputOutput, "write max", 200, 560);
    const int32_t end = b.Add(bkEnd, "", 200, 640);
    b.Next(start, init);
    b.Next(init, join);
    b.Next(join, more);
    b.Yes(more, greater);
    b.No(more, output);
    b.Yes(greater, take);
    b.No(greater, next);
    b.Next(take, next);
    b.Next(next, back);
    b.Next(back, join);
    b.Next(output, end);
    return b.Take();
}

Example BubbleSort() {
    Builder b("sortowanie.alg");
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t init = b.Add(
        bkProcess, "'sortowanie bąbelkowe\rdim t[8]\rset t=(5,2,9,1,7,3,8,4)\rn=8\ri=1", 200, 90);
    const int32_t outerJoin = b.Add(bkNode, "", 200, 230);
    const int32_t outer = b.Add(bkDecision, "i<n", 200, 265);
    const int32_t resetJ = b.Add(bkProcess, "j=1", 400, 280);
    const int32_t innerJoin = b.Add(bkNode, "", 400, 350);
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
    b.Yes(outer, resetJ);
    b.No(outer, output);
    b.Next(resetJ, innerJoin);
    b.Next(innerJoin, inner);
    b.Yes(inner, compare);
    b.No(inner, stepI);
    b.Yes(compare, swap);
    b.No(compare, stepJ);
    b.Next(swap, stepJ);
    b.Next(stepJ, innerBack);
    b.Next(innerBack, innerJoin);
    b.Next(stepI, outerBack);
    b.Next(outerBack, outerJoin);
    b.Next(output, end);
    return b.Take();
}

Example Countdown() {
    Builder b("odliczanie.alg");
    const int32_t start = b.Add(bkStart, "", 200, 20);
    const int32_t input = b.Add(bkInputOutput, "read n", 200, 90);
    const int32_t join = b.Add(bkNode, "", 200, 170);
    const int32_t test = b.Add(bkDecision, "n>0", 200, 205);
    const int32_t show = b.Add(bkInputOutput, "write n", 380, 280);
    const int32_t step = b.Add(bkProcess, "n=n-1", 380, 360);
    const int32_t back = b.Add(bkNode, "", 480, 170);
    const int32_t end = b.Add(bkEnd, "", 200, 440);
    b.Next(start, input);
    b.Next(input, join);
    b.Next(join, test);
    b.Yes(test, show);
    b.No(test, end);
    b.Next(show, step);
    b.Next(step, back);
    b.Next(back, join);
    return b.Take();
}

} // namespace

std::vector<Example> BuildExamples() {
    return {Sum(), Largest(), BubbleSort(), Countdown()};
}
