#include "exercise/ExerciseFile.h"

#include "ScratchFolder.h"
#include "core/AlgFile.h"

#include <ChartBuilder.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* Heading = "title = \"Suma\"\nstatement = \"Wczytaj n.\"\n";

struct DamagedCase {
    std::string Text;
    std::string Message; // after "Błąd w pliku zadania FILE, "
};

class DamagedExerciseFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedExerciseFile, IsRefusedNamingTheLineAndTheKey) {
    const ScratchFolder folder;
    const fs::path file = folder.Write("zadanie.toml", GetParam().Text);
    std::string error;
    EXPECT_FALSE(ReadExerciseFile(file, error));
    const std::string expected =
        "Błąd w pliku zadania " + file.string() + ", " + GetParam().Message;
    // A syntax error goes on with the TOML reader's own words.
    EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedExerciseFile,
    ::testing::Values(
        DamagedCase{"title = \"Suma\"\nstatement = \n", "wiersz 2: błąd składni TOML ("},
        DamagedCase{"\x89PNG\r\n", "wiersz 1: błąd składni TOML ("},
        DamagedCase{"statement = \"s\"\n", "wiersz 1: brak wymaganego klucza „title”"},
        DamagedCase{"title = \"Suma\"\n", "wiersz 1: brak wymaganego klucza „statement”"},
        DamagedCase{"title = 5\nstatement = \"s\"\n",
                    "wiersz 1: klucz „title” musi być tekstem w cudzysłowie"},
        DamagedCase{std::string(Heading) + "max_steps = \"dużo\"\n",
                    "wiersz 3: klucz „max_steps” musi być dodatnią liczbą całkowitą"},
        DamagedCase{std::string(Heading) + "max_steps = 0\n",
                    "wiersz 3: klucz „max_steps” musi być dodatnią liczbą całkowitą"},
        DamagedCase{std::string(Heading) + "initial_value = 3000000000\n",
                    "wiersz 3: klucz „initial_value” musi być liczbą całkowitą od -2147483648 do "
                    "2147483647"},
        DamagedCase{std::string(Heading) + "dynamic_arrays = 1\n",
                    "wiersz 3: klucz „dynamic_arrays” musi mieć wartość true albo false"},
        DamagedCase{std::string(Heading) + "compare = \"words\"\n",
                    "wiersz 3: klucz „compare” musi mieć wartość \"exact\", \"lines\" albo "
                    "\"tokens\""},
        DamagedCase{std::string(Heading) + "\ntitel = \"x\"\n", "wiersz 4: nieznany klucz „titel”"},
        DamagedCase{std::string(Heading) + "test = 5\n",
                    "wiersz 3: klucz „test” musi być listą tabel [[test]]"},
        DamagedCase{std::string(Heading) + "starter = \"brak.alg\"\n",
                    "wiersz 3: klucz „starter” wskazuje schemat, którego nie można wczytać: "},
        DamagedCase{std::string(Heading) + "starter = \"zadanie.toml\"\n",
                    "wiersz 3: klucz „starter” wskazuje schemat, którego nie można wczytać: "},
        DamagedCase{std::string(Heading) + "\n[[test]]\ninput = \"1\\n\"\n",
                    "wiersz 4: brak wymaganego klucza „output”"},
        DamagedCase{std::string(Heading) + "[[test]]\noutput = \"\"\n[[test]]\noutput = 1\n",
                    "wiersz 6: klucz „output” musi być tekstem w cudzysłowie"},
        DamagedCase{std::string(Heading) + "[[test]]\noutput = \"s=1\\n\"\npoints = -1\n",
                    "wiersz 5: klucz „points” musi być liczbą nie mniejszą niż 0"},
        DamagedCase{std::string(Heading) + "[[test]]\noutput = \"s=1\\n\"\nhidden = \"tak\"\n",
                    "wiersz 5: klucz „hidden” musi mieć wartość true albo false"},
        DamagedCase{std::string(Heading) + "[[test]]\noutput = \"s=1\\n\"\nexpected = \"x\"\n",
                    "wiersz 5: nieznany klucz „expected”"},
        DamagedCase{std::string(Heading) + "[[test]]\noutput = \"\"\nmax_steps = 1.5\n",
                    "wiersz 5: klucz „max_steps” musi być dodatnią liczbą całkowitą"}));

TEST(ExerciseFile, ReadsEveryKeyAndFillsTheDefaults) {
    const ScratchFolder folder;
    ASSERT_EQ(WriteAlgFile(folder.Path / "start.alg", ChartBuilder::Chain({})), AlgFileStatus::Ok);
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
    EXPECT_EQ(first.Name, "Test 1");
    EXPECT_EQ(first.Input, "3\n");
    EXPECT_EQ(first.Output, "s=6\n");
    EXPECT_FALSE(first.Hidden);
    EXPECT_EQ(first.Points, 1);
    EXPECT_EQ(exercise->StepLimit(first), 500);
    const ExerciseTest& second = exercise->Tests[1];
    EXPECT_EQ(second.Name, "ukryty");
    EXPECT_EQ(second.Input, "");
    EXPECT_TRUE(second.Hidden);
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
    EXPECT_TRUE(exercise->DynamicArrays);
    EXPECT_EQ(exercise->InitialValue, 0);
    EXPECT_EQ(exercise->MaxSteps, 1000000);
    EXPECT_EQ(exercise->Compare, Comparison::Lines);
    EXPECT_TRUE(exercise->Tests.empty());
}

TEST(ExerciseFile, SecretTestsAreHiddenAndNumberedOn) {
    const ScratchFolder folder;
    std::string error;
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
