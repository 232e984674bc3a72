#include "CommandLineRun.h"

#include "app/headless/HeadlessRun.h"
#include "core/AlgFile.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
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
    std::vector<std::string> arguments = {"trelindo", "--run", file.string(), "--max-steps",
                                          "100000"};
    if (everything) {
        arguments.insert(arguments.end(), {"--vars", "--counts", "--trace", trace.string()});
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    RunResult result;
    result.Exit = RunHeadless(static_cast<int>(argv.size()), argv.data(), in, out, err);
    result.Out = out.str();
    result.Err = err.str();
    std::ifstream written(trace, std::ios::binary);
    result.Trace.assign(std::istreambuf_iterator<char>(written), {});
    return result;
}

void PrintTo(const RunResult& result, std::ostream* out) {
    *out << "exit " << result.Exit << "\n--- stdout\n"
         << result.Out << "--- stderr\n"
         << result.Err << "--- trace\n"
         << result.Trace;
}
