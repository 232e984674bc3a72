/*
 * Writes the flowchart as a program in the language named by argv[2]. The remaining options are
 * read from argv[3] on by the --run parser, and only the array and initial-value options are
 * passed on to the generator.
 */
#include "app/headless/HeadlessCode.h"

#include "app/headless/HeadlessArguments.h"
#include "app/headless/HeadlessShared.h"
#include "codegen/CodeGenerator.h"

#include <ostream>

int WriteCodeHeadless(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // With fewer than three arguments no language is named, and the call is refused.
    const auto language = argc > 2 ? LanguageNamed(argv[2]) : std::nullopt;
    if (!language) {
        err << "Opcja --code wymaga nazwy języka: python, cpp lub pascal.\n"
               "Opis wywołania: trelindo --help\n";
        return exBadInput;
    }
    const auto arguments = ParseArguments(argc, argv, 3, err);
    Flowchart chart;
    if (!arguments || !LoadFlowchart(arguments->File, chart, err)) {
        return exBadInput;
    }
    CodeOptions options;
    options.DynamicArrays = arguments->RunOptions.DynamicArrays;
    options.InitialValue = arguments->RunOptions.InitialValue;
    // Only the file's name without its folders becomes the program's title.
    options.Title = arguments->File.filename().string();
    out << GenerateCode(chart, *language, options);
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    return exReachedEnd;
}
