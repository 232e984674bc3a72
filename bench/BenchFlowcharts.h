#pragma once

// Flowcharts and a silent host shared by the benchmarks.
#include "core/Flowchart.h"
#include "interp/QuietRunHost.h"
#include "interp/RunController.h"

#include <initializer_list>
#include <string>

namespace bench {

// Notes whether the run failed; a `write` is shown to nobody and goes on.
class SilentHost final : public QuietRunHost {
public:
    void ShowRunError(std::string_view) override { Failed = true; }
    IoStatus AskOrShowValue(std::string_view, std::string_view, IoMode, ValueEntry*) override {
        return ioDone;
    }

    bool Failed = false;
};

// Blocks in order; "|" separates lines. A decision's yes exit is `next`, its no exit `alt`.
struct BlockSpec {
    BlockKind Kind;
    const char* Text;
    int32_t Next = 0;
    int32_t Alt = 0;
};

inline Flowchart Build(std::initializer_list<BlockSpec> blocks) {
    Flowchart chart;
    for (const BlockSpec& spec : blocks) {
        TBlock& block = chart.Append();
        block.Kind = spec.Kind;
        std::string text = spec.Text;
        for (char& c : text) {
            c = c == '|' ? '\r' : c;
        }
        block.SetTextBytes(text);
        block.AltIsYes = 1;
        block.NextAlt = spec.Kind == bkDecision ? spec.Next : 0;
        block.Next = spec.Kind == bkDecision ? spec.Alt : spec.Next;
    }
    return chart;
}

// s = 1 + 2 + ... + last, in 32 bits.
inline Flowchart SumLoop(int32_t last = 1000000) {
    const std::string test = "i<=" + std::to_string(last);
    return Build({
        {bkStart, " ", 2},
        {bkProcess, "s=0|i=1", 3},
        {bkDecision, test.c_str(), 4, 5},
        {bkProcess, "s=s+i|i=i+1", 3},
        {bkEnd, " "},
    });
}

// Sorts count numbers in pseudo-random order with bubble sort.
inline Flowchart BubbleSort(int32_t count) {
    const std::string start =
        "dim t[" + std::to_string(count) + "]|n=" + std::to_string(count) + "|i=1";
    return Build({
        {bkStart, " ", 2},
        {bkProcess, start.c_str(), 3},
        {bkDecision, "i<=n", 4, 5},
        {bkProcess, "t[i]=(i*7919) - (i*7919)/2003*2003|i=i+1", 3},
        {bkProcess, "i=1", 6},
        {bkDecision, "i<n", 7, 13},
        {bkProcess, "j=1", 8},
        {bkDecision, "j<=n-i", 9, 12},
        {bkDecision, "t[j]>t[j+1]", 10, 11},
        {bkProcess, "x=t[j]|t[j]=t[j+1]|t[j+1]=x", 11},
        {bkProcess, "j=j+1", 8},
        {bkProcess, "i=i+1", 6},
        {bkEnd, " "},
    });
}

inline Flowchart BubbleSort2000() {
    return BubbleSort(2000);
}

// c = a * b for two 30 x 30 matrices.
inline Flowchart MatrixProduct30() {
    return Build({
        {bkStart, " ", 2},
        {bkProcess, "dim a[30,30]|dim b[30,30]|dim c[30,30]|i=1", 3},
        {bkDecision, "i<=30", 4, 8},
        {bkProcess, "j=1", 5},
        {bkDecision, "j<=30", 6, 7},
        {bkProcess, "a[i,j]=i+j|b[i,j]=i-j|j=j+1", 5},
        {bkProcess, "i=i+1", 3},
        {bkProcess, "i=1", 9},
        {bkDecision, "i<=30", 10, 17},
        {bkProcess, "j=1", 11},
        {bkDecision, "j<=30", 12, 16},
        {bkProcess, "s=0|k=1", 13},
        {bkDecision, "k<=30", 14, 15},
        {bkProcess, "s=s+a[i,k]*b[k,j]|k=k+1", 13},
        {bkProcess, "c[i,j]=s|j=j+1", 11},
        {bkProcess, "i=i+1", 9},
        {bkEnd, " "},
    });
}

} // namespace bench
