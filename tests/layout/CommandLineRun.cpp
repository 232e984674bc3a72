/*
 * Saves a flowchart as an .alg file in the given folder and runs the program's command line on it
 * with the given standard input, returning its output, error output, optional trace and exit code.
 * PrintTo lays such a result out in sections for gtest failure messages.
 */
#include "CommandLineRun.h"

#include "ToolRun.h"
#include "core/AlgFile.h"

#include <fstream>
#include <ostream>
#include <vector>

RunResult RunThroughCommandLine(const Flowchart& chart, const std::filesystem::path& folder,
                                const std::string& input, bool everything) {
    const std::filesystem::path file = folder / "schemat.alg";
    const std::filesystem::path trace = folder / "przebieg.csv";
    // A plain write: the durable save waits for the disk, hundreds of times over.
    const std::vector<uint8_t> bytes = EncodeAlgBytes(chart);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // The run is capped at 100000 steps. When everything is asked for, variables, counts and a CSV
    // trace are also requested.
    std::vector<std::string> arguments = {"--run", file.string(), "--max-steps", "100000"};
    if (everything) {
        arguments.insert(arguments.end(), {"--vars", "--counts", "--trace", trace.string()});
    }
    const Outcome run = RunTrelindo(arguments, input);
    // The trace file is read back only when it was requested; otherwise the Trace field is empty.
    return {run.Out, run.Err, everything ? Contents(trace) : "", run.Code};
}

void PrintTo(const RunResult& result, std::ostream* out) {
    *out << "exit " << result.Exit << "\n--- stdout\n"
         << result.Out << "--- stderr\n"
         << result.Err << "--- trace\n"
         << result.Trace;
}
