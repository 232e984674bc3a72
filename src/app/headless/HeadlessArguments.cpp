/*
 * Turns the options of --run and --code, from argv[first] on, into Arguments. Block highlighting
 * starts off. A repeated option overrides the earlier value. A value-taking option consumes the
 * next argument.
 */
#include "app/headless/HeadlessArguments.h"

#include "app/headless/HeadlessShared.h"
#include "interp/Integer.h"

#include <charconv>
#include <ostream>
#include <string_view>

std::optional<Arguments> ParseArguments(int argc, char** argv, int first, std::ostream& err) {
    Arguments arguments;
    arguments.RunOptions.HighlightBlocks = false;
    bool haveFile = false;
    for (int i = first; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--no-dynamic-arrays") {
            arguments.RunOptions.DynamicArrays = false;
        } else if (argument == "--engine=compiled") {
            arguments.RunOptions.Engine = EngineChoice::Compiled;
        } else if (argument == "--engine=reference") {
            arguments.RunOptions.Engine = EngineChoice::Reference;
        } else if (argument == "--engine=register") {
            arguments.RunOptions.Engine = EngineChoice::Register;
        } else if (argument == "--vars") {
            arguments.ListVariables = true;
        } else if (argument == "--counts") {
            arguments.ListCounts = true;
        } else if (argument == "--trace") {
            // Both a missing value and an empty one are refused.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                err << "Opcja --trace wymaga nazwy pliku.\n";
                return std::nullopt;
            }
            arguments.TraceFile = argv[++i];
        } else if (argument == "--max-steps") {
            // A missing value becomes empty and is refused below.
            const std::string_view text = i + 1 < argc ? argv[i + 1] : "";
            int64_t value = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must parse. "10k" and "0" are both refused.
            if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
                value < 1) {
                err << "Opcja --max-steps wymaga dodatniej liczby całkowitej.\n";
                return std::nullopt;
            }
            arguments.MaxSteps = value;
            ++i;
        } else if (argument == "--initial-value") {
            // ParseInteger only runs when a next argument exists. When none does, the null
            // short-circuits the test below before argv[i + 1] is read.
            const auto value = i + 1 < argc ? ParseInteger(argv[i + 1]) : std::nullopt;
            // An empty value is refused whatever ParseInteger made of it.
            if (!value || std::string_view(argv[i + 1]).empty()) {
                err << "Opcja --initial-value wymaga liczby całkowitej.\n";
                return std::nullopt;
            }
            arguments.RunOptions.InitialValue = *value;
            ++i;
        } else if (!haveFile && !argument.starts_with("--")) {
            arguments.File = argument;
            haveFile = true;
        } else {
            ReportUnknownArgument(err, argument);
            return std::nullopt;
        }
    }
    if (!haveFile) {
        err << "Brak nazwy pliku algorytmu.\nOpis wywołania: trelindo --help\n";
        return std::nullopt;
    }
    return arguments;
}
