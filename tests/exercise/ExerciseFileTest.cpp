/*
 * Tests ReadExerciseFile and ReadSecretTests. ReadExerciseFile turns an exercise's TOML file into
 * an Exercise, or returns nothing with a message in error; ReadSecretTests reads a file that holds
 * tests only. The cases cover the refused files of the damaged folder, every key, the defaults of
 * keys left out, the numbering and hiding of secret tests, and a file that cannot be opened.
 */
#include "exercise/ExerciseFile.h"

#include "ScratchFolder.h"
#include "core/AlgFile.h"

#include <ChartBuilder.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The two keys every exercise here starts with. A secret file must refuse them.
constexpr const char* Heading = "title = \"Suma\"\nstatement = \"Wczytaj n.\"\n";

// Each file of damaged/ begins with the message it must be refused with, after the file's name:
// "# oczekiwano: wiersz 4: ...". A syntax error's message goes on with the TOML reader's words.
TEST(ExerciseFile, ADamagedFileIsRefusedNamingTheLineAndTheKey) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(TRELINDO_DAMAGED_EXERCISES)) {
        ++files;
        const fs::path& file = entry.path();
        std::string expected;
        std::getline(std::ifstream(file), expected);
        expected = "Błąd w pliku zadania " + file.string() + ", " +
                   expected.substr(expected.find(": ") + 2);
        std::string error;
        EXPECT_FALSE(ReadExerciseFile(file, error)) << file;
        EXPECT_EQ(error.substr(0, expected.size()), expected);
    }
    // At least 19 files are required, so an empty or misplaced folder cannot let the test pass
    // with nothing checked.
    EXPECT_GE(files, 19);
}

TEST(ExerciseFile, ReadsEveryKeyAndFillsTheDefaults) {
    const ScratchFolder folder;
    ASSERT_EQ(WriteAlgFile(folder.Path / "start.alg", ChartBuilder::Chain({})), AlgFileStatus::Ok);
    // starter is relative to the exercise file and comes back joined to its folder. The TOML
    // multi-line string drops the newline right after its opening quotes, so the first input is
    // "3\n".
    const fs::path file = folder.Write("suma.zadanie.toml", std::string(Heading) + R"(
starter = "start.alg"
dynamic_arrays = false
initial_value = -7
max_steps = 500
compare = "tokens"

[[test]]
input = """3
"""
output = "s=6\n"

[[test]]
name = "ukryty"
output = "s=0"
hidden = true
points = 2.5
hint = "Pomyśl o zerze."
max_steps = 20
)");
    std::string error;
    const std::optional<Exercise> exercise = ReadExerciseFile(file, error);
    ASSERT_TRUE(exercise) << error;
    EXPECT_EQ(exercise->Title, "Suma");
    EXPECT_EQ(exercise->Statement, "Wczytaj n.");
    EXPECT_EQ(exercise->Starter, folder.Path / "start.alg");
    EXPECT_FALSE(exercise->DynamicArrays);
    EXPECT_EQ(exercise->InitialValue, -7);
    EXPECT_EQ(exercise->Compare, Comparison::Tokens);
    ASSERT_EQ(exercise->Tests.size(), 2U);
    const ExerciseTest& first = exercise->Tests[0];
    // An unnamed test is named by its position, here Test 1.
    EXPECT_EQ(first.Name, "Test 1");
    EXPECT_EQ(first.Input, "3\n");
    EXPECT_EQ(first.Output, "s=6\n");
    EXPECT_FALSE(first.Hidden);
    EXPECT_EQ(first.Points, 1);
    // Without its own max_steps, a test takes the exercise's 500. The second test has its own
    // limit of 20.
    EXPECT_EQ(exercise->StepLimit(first), 500);
    const ExerciseTest& second = exercise->Tests[1];
    EXPECT_EQ(second.Name, "ukryty");
    EXPECT_EQ(second.Input, "");
    EXPECT_TRUE(second.Hidden);
    // Points may be fractional.
    EXPECT_EQ(second.Points, 2.5);
    EXPECT_EQ(second.Hint, "Pomyśl o zerze.");
    EXPECT_EQ(exercise->StepLimit(second), 20);
}

TEST(ExerciseFile, TheDefaultsOfAnExerciseWithoutOptions) {
    const ScratchFolder folder;
    std::string error;
    const auto exercise = ReadExerciseFile(folder.Write("z.toml", Heading), error);
    ASSERT_TRUE(exercise) << error;
    EXPECT_TRUE(exercise->Starter.empty());
    // When these keys are left out, dynamic arrays are on, values start at 0, the step limit is
    // 1000000, and output is compared line by line.
    EXPECT_TRUE(exercise->DynamicArrays);
    EXPECT_EQ(exercise->InitialValue, 0);
    EXPECT_EQ(exercise->MaxSteps, 1000000);
    EXPECT_EQ(exercise->Compare, Comparison::Lines);
    EXPECT_TRUE(exercise->Tests.empty());
}

TEST(ExerciseFile, SecretTestsAreHiddenAndNumberedOn) {
    const ScratchFolder folder;
    std::string error;
    // Numbering starts from the given 4, as if following three tests. Every secret test is hidden,
    // even one that says hidden = false.
    const auto tests = ReadSecretTests(
        folder.Write("tajne.toml", "[[test]]\noutput = \"a\"\n[[test]]\nname = \"x\"\noutput = "
                                   "\"b\"\nhidden = false\n"),
        4, error);
    ASSERT_TRUE(tests) << error;
    ASSERT_EQ(tests->size(), 2U);
    EXPECT_EQ((*tests)[0].Name, "Test 4");
    EXPECT_EQ((*tests)[1].Name, "x");
    EXPECT_TRUE((*tests)[0].Hidden);
    EXPECT_TRUE((*tests)[1].Hidden);
}

TEST(ExerciseFile, ASecretFileHoldsOnlyTests) {
    const ScratchFolder folder;
    const fs::path file = folder.Write("tajne.toml", Heading);
    std::string error;
    EXPECT_FALSE(ReadSecretTests(file, 1, error));
    EXPECT_EQ(error,
              "Błąd w pliku zadania " + file.string() + ", wiersz 1: nieznany klucz „title”");
}

TEST(ExerciseFile, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(ReadExerciseFile("/nie/ma/takiego.toml", error));
    EXPECT_EQ(error, "Nie można otworzyć pliku zadania: /nie/ma/takiego.toml");
}

} // namespace
