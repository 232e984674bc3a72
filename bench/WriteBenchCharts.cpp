// Writes the three measured flowcharts as .alg files, each ending with a `write` of its result,
// for bench/python_compare.sh: suma.alg, sortowanie.alg and macierz.alg in the given folder.
#include "BenchFlowcharts.h"
#include "core/AlgFile.h"

#include <cstdio>
#include <filesystem>

namespace {

// Puts an input/output block with these lines in front of the Koniec block.
Flowchart WithOutput(Flowchart chart, const char* lines) {
    int32_t end = 0;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        end = chart[i].Kind == bkEnd ? i : end;
    }
    const int32_t output = chart.Count() + 1;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        TBlock& block = chart[i];
        block.Next = block.Next == end ? output : block.Next;
        block.NextAlt = block.NextAlt == end ? output : block.NextAlt;
    }
    chart.Append() = bench::Build({{bkInputOutput, lines, end}})[1];
    return chart;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_bench_charts FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const struct {
        const char* File;
        Flowchart Chart;
    } charts[] = {
        {"suma.alg", WithOutput(bench::SumLoop(), "write s")},
        {"sortowanie.alg", WithOutput(bench::BubbleSort2000(), "write t[1]|write t[1000]|write t")},
        {"macierz.alg",
         WithOutput(bench::MatrixProduct30(), "write c[1,1]|write c[30,30]|write s")},
    };
    for (const auto& chart : charts) {
        if (WriteAlgFile(folder / chart.File, chart.Chart) != AlgFileStatus::Ok) {
            std::fprintf(stderr, "cannot write %s\n", chart.File);
            return 1;
        }
    }
    return 0;
}
