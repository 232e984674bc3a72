/*
 * Reads exercise files and secret-test files, written in TOML, into Exercise values.
 * ExerciseReader first loads and parses the whole file, then Task or Secret walks the table,
 * checking each key's presence, type and range and filling in defaults. A failed check throws a
 * Refusal whose message names the file and the line; each public reader catches it in one place
 * and hands the message back through error with no result. IsExerciseFileName decides by extension
 * alone.
 */
#include "exercise/ExerciseFile.h"

#include "core/AlgFile.h"
#include "core/Flowchart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <toml++/toml.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Why the file was refused; thrown where it is found, caught once where the reading began.
struct Refusal {
    std::string Message;
};

// Every check of the file's keys, each failure naming the file, the line and the key.
class ExerciseReader {
public:
    explicit ExerciseReader(const fs::path& file) : File(file) {}

    // The file is read in binary mode so its bytes reach the TOML parser without newline
    // translation, and the path is passed as the source name.
    toml::table Parse() const {
        std::ifstream in(File, std::ios::binary);
        if (!in) {
            throw Refusal{"Nie można otworzyć pliku zadania: " + File.string()};
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        try {
            return toml::parse(text, File.string());
        } catch (const toml::parse_error& error) {
            // A syntax error becomes a Refusal at the line the parser reports; Fail never returns,
            // so nothing needs to be returned after the catch.
            Fail(error.source().begin.line,
                 "błąd składni TOML (" + std::string(error.description()) + ")");
        }
    }

    Exercise Task(const toml::table& root) const {
        // Unknown keys are refused before anything is read, so a misspelt optional key fails
        // instead of being ignored.
        RefuseUnknownKeys(root, {"title", "statement", "starter", "dynamic_arrays", "initial_value",
                                 "max_steps", "compare", "test"});
        Exercise exercise;
        exercise.Title = Text(Required(root, "title"), "title");
        exercise.Statement = Text(Required(root, "statement"), "statement");
        if (const toml::node* node = root.get("starter")) {
            exercise.Starter = Starter(*node);
        }
        if (const toml::node* node = root.get("dynamic_arrays")) {
            exercise.DynamicArrays = Flag(*node, "dynamic_arrays");
        }
        if (const toml::node* node = root.get("initial_value")) {
            // Whole checks the int32 range before the cast, so the narrowing cannot wrap.
            exercise.InitialValue = static_cast<int32_t>(
                Whole(*node, "initial_value", std::numeric_limits<int32_t>::min(),
                      std::numeric_limits<int32_t>::max(),
                      "musi być liczbą całkowitą od -2147483648 do 2147483647"));
        }
        if (const toml::node* node = root.get("max_steps")) {
            exercise.MaxSteps = StepLimit(*node);
        }
        if (const toml::node* node = root.get("compare")) {
            exercise.Compare = Compare(*node);
        }
        exercise.Tests = Tests(root, 1);
        return exercise;
    }

    std::vector<ExerciseTest> Secret(const toml::table& root, size_t firstNumber) const {
        RefuseUnknownKeys(root, {"test"});
        std::vector<ExerciseTest> tests = Tests(root, firstNumber);
        for (ExerciseTest& test : tests) {
            // Marking happens after reading, so a hidden = false in this file is overridden.
            test.Hidden = true;
        }
        return tests;
    }

private:
    std::vector<ExerciseTest> Tests(const toml::table& root, size_t firstNumber) const {
        std::vector<ExerciseTest> tests;
        const toml::node* node = root.get("test");
        if (!node) {
            return tests;
        }
        const toml::array* entries = node->as_array();
        // A single [test] table, written instead of [[test]], parses as a table rather than an
        // array and is refused here.
        if (!entries) {
            FailKey(*node, "test", "musi być listą tabel [[test]]");
        }
        for (const toml::node& entry : *entries) {
            const toml::table* table = entry.as_table();
            if (!table) {
                FailKey(entry, "test", "musi być listą tabel [[test]]");
            }
            // The default number counts the tests read so far: with firstNumber 4, the third entry
            // is named "Test 6" unless it names itself.
            tests.push_back(Test(*table, firstNumber + tests.size()));
        }
        return tests;
    }

    ExerciseTest Test(const toml::table& table, size_t number) const {
        RefuseUnknownKeys(table,
                          {"name", "input", "output", "hidden", "points", "hint", "max_steps"});
        ExerciseTest test;
        test.Name = "Test " + std::to_string(number);
        if (const toml::node* node = table.get("name")) {
            test.Name = Text(*node, "name");
        }
        if (const toml::node* node = table.get("input")) {
            test.Input = Text(*node, "input");
        }
        // Output is the only required key of a test.
        test.Output = Text(Required(table, "output"), "output");
        if (const toml::node* node = table.get("hidden")) {
            test.Hidden = Flag(*node, "hidden");
        }
        if (const toml::node* node = table.get("points")) {
            test.Points = Points(*node);
        }
        if (const toml::node* node = table.get("hint")) {
            test.Hint = Text(*node, "hint");
        }
        if (const toml::node* node = table.get("max_steps")) {
            test.MaxSteps = StepLimit(*node);
        }
        return test;
    }

    fs::path Starter(const toml::node& node) const {
        // The starter's path is taken relative to the exercise file's folder. The chart is loaded
        // here only to prove that it reads; the chart is discarded and only the path is kept.
        const fs::path starter = File.parent_path() / fs::path(Text(node, "starter"));
        Flowchart chart;
        if (ReadAlgFile(starter, chart) != AlgFileStatus::Ok) {
            FailKey(node, "starter",
                    "wskazuje schemat, którego nie można wczytać: " + starter.string());
        }
        return starter;
    }

    // The first unknown key in the file, whatever order the table keeps its keys in.
    void RefuseUnknownKeys(const toml::table& table,
                           std::initializer_list<std::string_view> known) const {
        // The table's iteration order need not follow the file, so the unknown key with the
        // smallest source line is the one reported.
        const toml::key* first = nullptr;
        for (const auto& [key, node] : table) {
            if (std::find(known.begin(), known.end(), key.str()) == known.end() &&
                (!first || key.source().begin.line < first->source().begin.line)) {
                first = &key;
            }
        }
        if (first) {
            Fail(first->source().begin.line, "nieznany klucz „" + std::string(first->str()) + "”");
        }
    }

    const toml::node& Required(const toml::table& table, std::string_view key) const {
        const toml::node* node = table.get(key);
        if (!node) {
            // A missing key has no position of its own, so the table's line is reported instead.
            Fail(table.source().begin.line, "brak wymaganego klucza „" + std::string(key) + "”");
        }
        return *node;
    }

    std::string Text(const toml::node& node, std::string_view key) const {
        if (const toml::value<std::string>* text = node.as_string()) {
            return text->get();
        }
        FailKey(node, key, "musi być tekstem w cudzysłowie");
    }

    bool Flag(const toml::node& node, std::string_view key) const {
        if (const toml::value<bool>* flag = node.as_boolean()) {
            return flag->get();
        }
        FailKey(node, key, "musi mieć wartość true albo false");
    }

    int64_t Whole(const toml::node& node, std::string_view key, int64_t least, int64_t most,
                  std::string_view rule) const {
        const toml::value<int64_t>* number = node.as_integer();
        // A value of another type, floats included, gets the same message as an integer outside
        // [least, most].
        if (!number || number->get() < least || number->get() > most) {
            FailKey(node, key, rule);
        }
        return number->get();
    }

    int64_t StepLimit(const toml::node& node) const {
        // Zero and negative values are refused; the largest int64 is the only upper bound.
        return Whole(node, "max_steps", 1, std::numeric_limits<int64_t>::max(),
                     "musi być dodatnią liczbą całkowitą");
    }

    double Points(const toml::node& node) const {
        // value<double> also accepts integers, so points = 2 reads as 2.0. Booleans are refused by
        // the explicit check, and NaN, infinities and negative values fail as well.
        const std::optional<double> points = node.value<double>();
        if (!points || !std::isfinite(*points) || *points < 0 || node.is_boolean()) {
            FailKey(node, "points", "musi być liczbą nie mniejszą niż 0");
        }
        return *points;
    }

    Comparison Compare(const toml::node& node) const {
        static constexpr std::pair<std::string_view, Comparison> Modes[] = {
            {"exact", Comparison::Exact},
            {"lines", Comparison::Lines},
            {"tokens", Comparison::Tokens}};
        // Names match exactly and case-sensitively, so "Lines" is refused.
        const std::string mode = Text(node, "compare");
        for (const auto& [name, comparison] : Modes) {
            if (mode == name) {
                return comparison;
            }
        }
        FailKey(node, "compare", "musi mieć wartość \"exact\", \"lines\" albo \"tokens\"");
    }

    [[noreturn]] void FailKey(const toml::node& node, std::string_view key,
                              std::string_view rule) const {
        Fail(node.source().begin.line, "klucz „" + std::string(key) + "” " + std::string(rule));
    }

    // Every reading error ends here by throwing; only the public readers catch the Refusal.
    [[noreturn]] void Fail(toml::source_index line, const std::string& what) const {
        // A key missing from the top of the file has no line of its own.
        throw Refusal{"Błąd w pliku zadania " + File.string() + ", wiersz " +
                      std::to_string(std::max<toml::source_index>(line, 1)) + ": " + what};
    }

    // This is a reference to the caller's path, so the reader must not outlive it; both public
    // readers use the reader within a single call.
    const fs::path& File;
};

} // namespace

std::optional<Exercise> ReadExerciseFile(const fs::path& file, std::string& error) {
    try {
        const ExerciseReader reader(file);
        return reader.Task(reader.Parse());
    } catch (const Refusal& refusal) {
        // On refusal, error is overwritten and no value is returned; on success, error is left
        // untouched.
        error = refusal.Message;
        return std::nullopt;
    }
}

std::optional<std::vector<ExerciseTest>> ReadSecretTests(const fs::path& file, size_t firstNumber,
                                                         std::string& error) {
    try {
        const ExerciseReader reader(file);
        return reader.Secret(reader.Parse(), firstNumber);
    } catch (const Refusal& refusal) {
        error = refusal.Message;
        return std::nullopt;
    }
}

bool IsExerciseFileName(const std::filesystem::path& file) {
    // Only the last extension counts and its case is ignored, so both NAME.zadanie.toml and X.TOML
    // qualify.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".toml";
}
