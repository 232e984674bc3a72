/*
 * Routes command-line invocations and runs the --run mode. --help and --version print directly.
 * --code, --check, --grade and --tidy go to their own functions. --run loads the flowchart and
 * runs it through a RunController whose host is a StreamRunHost on the given streams, optionally
 * writing a CSV trace row by row. It then lists variables and block counts if asked. The exit code
 * is chosen last, in a fixed priority: lost trace or output, then ended input, then the step
 * limit, then an error shown by the run.
 */
#include "app/headless/HeadlessRun.h"

#include "TrelindoVersion.h"
#include "app/headless/HeadlessArguments.h"
#include "app/headless/HeadlessCheck.h"
#include "app/headless/HeadlessCode.h"
#include "app/headless/HeadlessGrade.h"
#include "app/headless/HeadlessHelp.h"
#include "app/headless/HeadlessShared.h"
#include "app/headless/HeadlessTidy.h"
#include "core/FileSaving.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/Integer.h"
#include "interp/RunController.h"
#include "interp/RunTrace.h"
#include "interp/StreamRunHost.h"
#include "interp/VariableText.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// The trace as CSV, written as the run goes; a failed write is remembered, not ignored.
class CsvTraceFile final : public TraceSink {
public:
    // The header is written at once, so the Written() check right after construction already
    // reports a file that could not be created.
    explicit CsvTraceFile(const std::filesystem::path& path)
        : File(path, std::ios::binary | std::ios::trunc) {
        File << TraceCsvHeader();
    }
    void Row(const TraceRowText& row) override { File << TraceCsvLine(row); }
    // Stream failure bits stay set once raised, so one flush-and-test reports any failed row since
    // the file was opened.
    bool Written() { return static_cast<bool>(File.flush()); }

private:
    std::ofstream File;
};

// The window takes no options; nullptr when no argument looks like one.
const char* FirstOption(int argc, char** argv) {
    // The search starts at argv[1]: for `trelindo plik.alg --vars` it returns "--vars", and for
    // `trelindo plik.alg` nullptr.
    const auto option = std::find_if(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--");
    });
    return option == argv + argc ? nullptr : *option;
}

// Also through links of either kind; a name that does not exist yet names no file.
bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code unknown;
    // With the error_code overload a missing file yields false instead of throwing, so a trace
    // file that does not exist yet never matches.
    return std::filesystem::equivalent(one, other, unknown);
}

} // namespace

bool IsHeadlessInvocation(int argc, char** argv) {
    if (argc < 2) {
        return false;
    }
    const std::string_view first = argv[1];
    // These two are tested before FirstOption, which would otherwise claim them because they start
    // with "--"; main then hands them to the window program.
    if (first == "--export" || first == "--from-text") {
        return false;
    }
    return first == "--run" || first == "--code" || first == "--check" || first == "--grade" ||
           first == "--tidy" || first == "--help" || first == "--version" ||
           FirstOption(argc, argv) != nullptr;
}

// argv[1] must exist; main calls this only after IsHeadlessInvocation, which requires argc >= 2.
int RunHeadless(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    if (std::string_view(argv[1]) == "--help") {
        return (out << HelpText).flush() ? exReachedEnd : exOutputLost;
    }
    if (std::string_view(argv[1]) == "--version") {
        return (out << "Trelindo " << TrelindoVersion << '\n').flush() ? exReachedEnd
                                                                       : exOutputLost;
    }
    if (std::string_view(argv[1]) == "--code") {
        return WriteCodeHeadless(argc, argv, out, err);
    }
    if (std::string_view(argv[1]) == "--check") {
        return CheckHeadless(argc, argv, out, err);
    }
    if (std::string_view(argv[1]) == "--grade") {
        return GradeHeadless(argc, argv, out, err);
    }
    if (std::string_view(argv[1]) == "--tidy") {
        return TidyHeadless(argc, argv, err);
    }
    // Here argv[1] is no mode, so IsHeadlessInvocation was true only because some argument starts
    // with "--", and FirstOption finds it.
    if (std::string_view(argv[1]) != "--run") {
        ReportUnknownArgument(err, FirstOption(argc, argv));
        return exBadInput;
    }
    // Options are parsed from argv[2] on; a failed parse has already been reported on err.
    const auto arguments = ParseArguments(argc, argv, 2, err);
    Flowchart chart;
    if (!arguments || !LoadFlowchart(arguments->File, chart, err)) {
        return exBadInput;
    }
    StreamRunHost host(in, out, err);
    RunController controller(chart, arguments->RunOptions, host, host);
    controller.SetHistoryBudget(0);
    controller.SetLineLimit(arguments->MaxSteps);
    std::optional<CsvTraceFile> trace;
    if (!arguments->TraceFile.empty()) {
        // Tested before the stream opens, because opening with trunc would empty the algorithm
        // file itself.
        if (IsSameFile(arguments->TraceFile, arguments->File)) {
            err << "Przebieg nie może zastąpić pliku algorytmu: " << arguments->TraceFile.string()
                << '\n';
            return exBadInput;
        }
        // The target is vetted before it is opened, since opening it with trunc already changes
        // it.
        if (const std::error_code refused = RefuseIrregularTarget(arguments->TraceFile)) {
            err << "Nie można zapisać pliku: " << arguments->TraceFile.string()
                << "\nPowód: " << SaveFailureText(refused) << '\n';
            return exOutputLost;
        }
        trace.emplace(arguments->TraceFile);
        if (!trace->Written()) {
            err << "Nie można zapisać pliku: " << arguments->TraceFile.string() << '\n';
            return exOutputLost;
        }
        controller.SetTraceSink(&*trace);
    }
    // Tracing is on exactly when a trace file was opened.
    controller.SetTraceOn(trace.has_value());
    controller.StartRun();
    // Everything from here on reads the state the finished run left in the controller.
    if (arguments->ListVariables) {
        const VariableStore& store = controller.Store();
        for (int32_t i = 1; i <= store.VarCount(); ++i) {
            out << store.VarName(i) << '\t' << VariableRowText(store, i) << '\n';
        }
    }
    if (arguments->ListCounts) {
        // Counts are indexed by block number starting at 1; a block beyond the vector's end is
        // printed with 0.
        const std::vector<int64_t>& counts = controller.BlockCounts();
        for (int32_t block = 1; block <= chart.Count(); ++block) {
            const size_t at = static_cast<size_t>(block);
            out << block << '\t' << (at < counts.size() ? counts[at] : 0) << '\n';
        }
    }
    // Rows were written during the run, so failures are checked again after the last one.
    if (trace && !trace->Written()) {
        err << "Nie można zapisać pliku: " << arguments->TraceFile.string() << '\n';
        return exOutputLost;
    }
    // A result nobody received is not a success, whatever the run did.
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    // Ended input takes precedence over the step limit and over an error the run showed.
    if (host.InputEnded) {
        return exInputEnded;
    }
    if (controller.LineLimitReached()) {
        err << "Przekroczono limit " << arguments->MaxSteps << " wykonanych instrukcji.\n";
        return exLineLimit;
    }
    return host.ErrorShown ? exRunError : exReachedEnd;
}
