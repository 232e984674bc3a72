/*
 * Reads an indented text file and saves it as a flowchart for --from-text. The call must name
 * exactly two files. The text is read whole and parsed. A Qt application without a display is
 * started only after the text has parsed, to measure text for the layout. The laid-out chart is
 * saved under the second name. Failures end with exit code 2, 7 or 5.
 */
#include "app/headless/HeadlessImport.h"

#include "app/headless/HeadlessShared.h"
#include "app/headless/OffscreenText.h"
#include "layout/TextFlowchart.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

bool IsImportInvocation(int argc, char** argv) {
    return argc >= 2 && std::string_view(argv[1]) == "--from-text";
}

int RunImport(int argc, char** argv, std::ostream& err) {
    if (!HasTwoNames(argc, argv, "nazwy pliku tekstu i nazwy pliku wyniku", err)) {
        return exBadInput;
    }
    // A folder opens as a file, and reading it throws.
    std::error_code unknown;
    std::ifstream file;
    // A folder is never opened, so the is_open test below reports it like any file that cannot be
    // opened. An error from is_directory counts as "not a folder".
    if (!std::filesystem::is_directory(argv[2], unknown)) {
        file.open(argv[2], std::ios::binary);
    }
    // A stream that failed to open yields empty text; bad() below catches a read that failed
    // partway.
    const std::string text = file ? std::string(std::istreambuf_iterator<char>(file), {}) : "";
    if (!file.is_open() || file.bad()) {
        err << "Nie można otworzyć pliku: " << argv[2] << '\n';
        return exBadInput;
    }
    // An error is told before Qt starts, which may have something of its own to say.
    const TextProgram program = ReadTextProgram(text);
    if (program.Error) {
        err << argv[2] << ':' << program.Error->Line << ": " << program.Error->Message << '\n';
        return exBadText;
    }
    // The application exists only while the chart is laid out and saved, and it ends with this
    // function.
    const OffscreenText measured(argv);
    const Flowchart chart = FlowchartOfSteps(program.Steps, TextSizer(measured.Metrics()));
    return SaveFlowchart(argv[3], chart, err) ? exReachedEnd : exOutputLost;
}
