// Writes the sample flowcharts, wrong solutions of exercises and the outlines of outlines/ (each
// OUTLINE.txt to the .alg of the same path under the repository), sized to their texts as the
// program sizes them:
//   make_examples REPOSITORY
#include "ExampleFlowcharts.h"
#include "FlowchartOutline.h"
#include "OutlineLayout.h"
#include "core/AlgFile.h"
#include "render/BlockLayout.h"
#include "render/qt/QtTextMetrics.h"

#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Every .txt below folder is gathered and sorted, so output order does not depend on directory
// iteration. Each target is the file's path relative to folder with .alg, e.g. zadania/x.txt gives
// zadania/x.alg.
std::vector<Example> LayOutOutlines(const fs::path& folder, const BlockSizer& sizer) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Example> examples;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        try {
            const fs::path target = fs::relative(file, folder).replace_extension(".alg");
            examples.push_back(LayOutOutline(target.string(), ParseOutline(text.str()), sizer));
        } catch (const OutlineError& error) {
            // The error is thrown again with the file's path in front, giving "path: line N: ...".
            throw OutlineError(file.string() + ": " + error.what());
        }
    }
    return examples;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_examples REPOSITORY\n";
        return 2;
    }
    // A QGuiApplication is created before the text metrics, which measure with Qt's fonts.
    QGuiApplication application(argc, argv);
    const fs::path root = argv[1];
    const QtTextMetrics metrics(ScreenPixelsPerInch());
    const TextSizer sizer(metrics);
    std::vector<Example> examples = BuildExamples();
    // The wrong solutions and the graded works are moved onto the end of examples, after the
    // samples.
    for (std::vector<Example> more : {BuildWrongSolutions(), BuildGradingDemo()}) {
        std::move(more.begin(), more.end(), std::back_inserter(examples));
    }
    try {
        for (Example& outlined : LayOutOutlines(root / "tests/tools/outlines", sizer)) {
            examples.push_back(std::move(outlined));
        }
    } catch (const OutlineError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    for (Example& example : examples) {
        // Blocks are numbered from 1, and each one's place is read from Places[i - 1].
        for (int32_t i = 1; i <= example.Chart.Count(); ++i) {
            TBlock& block = example.Chart[i];
            FitBlock(block, i, sizer, {});
            const ExampleBlock& place = example.Places[static_cast<size_t>(i - 1)];
            // FitBlock has just set the width, so left follows from the centre: width 121 centred
            // at 200 gives left 200-60=140.
            block.Left = place.CentreX - block.Width / 2;
            block.Top = place.Top;
        }
        const fs::path path = root / example.FileName;
        fs::create_directories(path.parent_path());
        // Writing stops at the first file that fails, with exit code 1; files already written
        // stay.
        if (WriteAlgFile(path, example.Chart) != AlgFileStatus::Ok) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
