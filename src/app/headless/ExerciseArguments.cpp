/*
 * Reads the arguments shared by --check and --grade, then loads the exercise and any secret tests.
 * RunExerciseCall calls the parser and then the loader, and only runs the command when both
 * succeed. Each failure is reported on err and becomes an exit code.
 */
#include "app/headless/ExerciseArguments.h"

#include "app/headless/HeadlessShared.h"
#include "exercise/ExerciseFile.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>

namespace {

// The value after an option, which must not be empty.
const char* ValueAfter(int argc, char** argv, int& i) {
    // A missing or empty value gives null and leaves i where it was; i only moves on when a value
    // is taken.
    if (i + 1 >= argc || *argv[i + 1] == '\0') {
        return nullptr;
    }
    return argv[++i];
}

// The whole text must be one number greater than zero. For example, "12abc" stops before 'a' and
// is refused, "0" is refused, and "-3" fails to parse as unsigned. NaN fails the !(value > 0)
// test, but infinity passes it, so the caller has to check for it.
template <typename Number> std::optional<Number> PositiveNumber(const char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view digits = text;
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

std::optional<ExerciseArguments> ParseExerciseArguments(int argc, char** argv, std::ostream& err) {
    const std::string_view command = argv[1];
    // Any first argument other than "--check" is handled as --grade. Options that belong to the
    // other mode fall through to the unknown-argument branch.
    const bool checking = command == "--check";
    ExerciseArguments arguments;
    int named = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--secret") {
            const char* file = ValueAfter(argc, argv, i);
            if (file == nullptr) {
                err << "Opcja --secret wymaga nazwy pliku testów.\n";
                return std::nullopt;
            }
            arguments.SecretFile = file;
        } else if (checking && argument == "--format") {
            const char* name = ValueAfter(argc, argv, i);
            const auto format = name ? ReportFormatNamed(name) : std::nullopt;
            if (!format) {
                err << "Opcja --format wymaga jednej z nazw: text, json, junit, tap, vpl.\n";
                return std::nullopt;
            }
            arguments.Format = *format;
        } else if (checking && argument == "--max-grade") {
            const auto grade = PositiveNumber<double>(ValueAfter(argc, argv, i));
            if (!grade || !std::isfinite(*grade)) {
                err << "Opcja --max-grade wymaga liczby dodatniej.\n";
                return std::nullopt;
            }
            arguments.MaxGrade = *grade;
        } else if (!checking && argument == "--csv") {
            const char* file = ValueAfter(argc, argv, i);
            if (file == nullptr) {
                err << "Opcja --csv wymaga nazwy pliku.\n";
                return std::nullopt;
            }
            arguments.CsvFile = file;
        } else if (!checking && argument == "--jobs") {
            const auto jobs = PositiveNumber<unsigned>(ValueAfter(argc, argv, i));
            if (!jobs) {
                err << "Opcja --jobs wymaga dodatniej liczby całkowitej.\n";
                return std::nullopt;
            }
            arguments.Jobs = *jobs;
        } else if (named < 2 && !argument.starts_with("--")) {
            (named++ == 0 ? arguments.ExerciseFile : arguments.Target) = argument;
        } else {
            // Reached for an unknown option, for an option of the other mode, and for a third bare
            // argument. The first bare argument is the exercise file and the second is the target.
            ReportUnknownArgument(err, argument);
            return std::nullopt;
        }
    }
    // The exercise file and the target are both required, in that order.
    if (named < 2) {
        err << "Opcja " << command << " wymaga pliku zadania i "
            << (checking ? "pliku algorytmu" : "folderu z plikami algorytmów")
            << ".\nOpis wywołania: trelindo --help\n";
        return std::nullopt;
    }
    return arguments;
}

// The exercise with the tests of the secret file after its own; nothing after saying why not.
std::optional<Exercise> LoadExercise(const ExerciseArguments& arguments, std::ostream& err) {
    std::string error;
    std::optional<Exercise> exercise = ReadExerciseFile(arguments.ExerciseFile, error);
    if (exercise && !arguments.SecretFile.empty()) {
        // The reader is given the exercise's own test count plus one, so 5 when the exercise has
        // four tests.
        auto secret = ReadSecretTests(arguments.SecretFile, exercise->Tests.size() + 1, error);
        if (!secret) {
            // A damaged secret file refuses the whole exercise; error holds the reader's reason.
            exercise.reset();
        } else {
            exercise->Tests.insert(exercise->Tests.end(), secret->begin(), secret->end());
        }
    }
    if (!exercise) {
        err << error << '\n';
    }
    return exercise;
}

} // namespace

int RunExerciseCall(int argc, char** argv, std::ostream& err,
                    const std::function<int(const ExerciseCall&)>& command) {
    std::optional<ExerciseArguments> arguments = ParseExerciseArguments(argc, argv, err);
    if (!arguments) {
        return exBadInput;
    }
    std::optional<Exercise> exercise = LoadExercise(*arguments, err);
    if (!exercise) {
        // Only reached after the arguments parsed. The arguments and the exercise are then moved
        // into the call, which the command gets by reference.
        return exDamagedExercise;
    }
    return command(ExerciseCall{std::move(*arguments), std::move(*exercise)});
}
