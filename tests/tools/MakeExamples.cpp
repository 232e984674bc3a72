// Writes the sample flowcharts and the exercises' solutions into a folder, sized to their texts as
// the program sizes them:
//   make_examples DIR
#include "ExampleFlowcharts.h"
#include "core/AlgFile.h"
#include "render/BlockLayout.h"
#include "render/qt/QtTextMetrics.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_examples DIR\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::filesystem::path dir = argv[1];
    const QtTextMetrics metrics(ScreenPixelsPerInch());
    const TextSizer sizer(metrics);
    std::vector<Example> examples = BuildExamples();
    for (Example& solution : BuildExerciseSolutions()) {
        examples.push_back(std::move(solution));
    }
    for (Example& example : examples) {
        for (int32_t i = 1; i <= example.Chart.Count(); ++i) {
            TBlock& block = example.Chart[i];
            FitBlock(block, i, sizer, {});
            const ExampleBlock& place = example.Places[static_cast<size_t>(i - 1)];
            block.Left = place.CentreX - block.Width / 2;
            block.Top = place.Top;
        }
        const std::filesystem::path path = dir / example.FileName;
        std::filesystem::create_directories(path.parent_path());
        if (WriteAlgFile(path, example.Chart) != AlgFileStatus::Ok) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
