/*
 * Writes a generated flowchart to a file once, then runs the headless command line on it inside
 * this process twice: first under the engine asked for, then under the reference engine. Run
 * builds the argument list and feeds the program's input from a string. It collects standard
 * output, standard error and the bytes of the trace file, then deletes that file. CompareEngines
 * returns an empty string when all four results match, and otherwise a report with the options,
 * listing, input and both outcomes. WithOtherArrayMode toggles the static-array option on a copy
 * of the program.
 */
#include "DifferentialRun.h"

#include "app/headless/HeadlessRun.h"
#include "core/AlgFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// WithOtherArrayMode adds this option when it is absent and removes it when it is present.
constexpr std::string_view StaticArrays = "--no-dynamic-arrays";

// Everything compared between the engines. The defaulted == compares all four fields, so any byte
// of difference in output, messages or trace, or a different exit code, counts as disagreement.
struct Outcome {
    std::string Out;
    std::string Err;
    std::string Trace;
    int Exit = -1;
    bool operator==(const Outcome&) const = default;
};

Outcome Run(const GeneratedProgram& program, const std::filesystem::path& file,
            std::string_view engine) {
    std::vector<std::string> arguments = {"trelindo", "--run", file.string()};
    arguments.insert(arguments.end(), program.Arguments.begin(), program.Arguments.end());
    const std::filesystem::path trace = file.string() + ".csv";
    // The engine option goes last, after the program's own options and the fixed reporting
    // options.
    arguments.insert(arguments.end(), {"--vars", "--counts", "--trace", trace.string()});
    arguments.emplace_back(engine);
    // argv points into the strings of arguments, so arguments must not change size after this loop
    // and must outlive the RunHeadless call.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    std::istringstream in(program.Input);
    std::ostringstream out;
    std::ostringstream err;
    const int exit = RunHeadless(static_cast<int>(argv.size()), argv.data(), in, out, err);
    std::ostringstream rows;
    // This is read only after RunHeadless returns, when the trace is complete. A file that cannot
    // be opened adds nothing, leaving Trace empty.
    rows << std::ifstream(trace, std::ios::binary).rdbuf();
    // Removed so that the next run, which uses the same path, cannot read rows left by this one.
    std::filesystem::remove(trace);
    return {out.str(), err.str(), rows.str(), exit};
}

std::string Describe(std::string_view engine, const Outcome& outcome) {
    return std::string(engine) + ": exit " + std::to_string(outcome.Exit) + "\n--- stdout\n" +
           outcome.Out + "--- stderr\n" + outcome.Err + "--- trace\n" + outcome.Trace;
}

} // namespace

std::string CompareEngines(const GeneratedProgram& program, const std::filesystem::path& file,
                           std::string_view engine) {
    // A plain write: the durable save waits for the disk, thousands of times over.
    const std::vector<uint8_t> bytes = EncodeAlgBytes(program.Chart);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const Outcome tested = Run(program, file, engine);
    // Both runs read the same file, written once above.
    const Outcome reference = Run(program, file, "--engine=reference");
    if (tested == reference) {
        return {};
    }
    std::string arguments;
    for (const std::string& argument : program.Arguments) {
        arguments += argument + " ";
    }
    return "options: " + arguments + "\n--- program\n" + program.Listing + "--- input\n" +
           program.Input + "\n" + Describe(engine, tested) + Describe("reference", reference);
}

GeneratedProgram WithOtherArrayMode(GeneratedProgram program) {
    std::vector<std::string>& arguments = program.Arguments;
    const auto option = std::find(arguments.begin(), arguments.end(), StaticArrays);
    if (option == arguments.end()) {
        arguments.emplace_back(StaticArrays);
    } else {
        arguments.erase(option);
    }
    return program;
}
