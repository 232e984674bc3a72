// The exercises that come with the program, as a teacher takes them: each one whole, with a few
// tests of which some are hidden and hints for the failing ones, and names unique over all topics
// because a model solution is found by name alone.
#include "exercise/ExerciseFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path Exercises = fs::path(TRELINDO_EXAMPLES) / "zadania";

std::string NameOf(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
}

TEST(LessonExercises, AreWholeAndUniquelyNamed) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Exercises)) {
        const fs::path& file = entry.path();
        if (file.filename().string().find(".zadanie.toml") == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(file.string());
        EXPECT_TRUE(names.insert(NameOf(file)).second) << "a second exercise of this name";
        std::string error;
        const std::optional<Exercise> exercise = ReadExerciseFile(file, error);
        ASSERT_TRUE(exercise) << error;
        EXPECT_FALSE(exercise->Statement.empty());
        EXPECT_GE(exercise->Tests.size(), 3u);
        EXPECT_LE(exercise->Tests.size(), 8u);
        int hidden = 0;
        int hinted = 0;
        for (const ExerciseTest& test : exercise->Tests) {
            hidden += test.Hidden ? 1 : 0;
            hinted += test.Hint.empty() ? 0 : 1;
        }
        EXPECT_GE(hidden, 1);
        EXPECT_GE(hinted, 1);
        EXPECT_TRUE(fs::exists(Exercises / "rozwiazania" / (NameOf(file) + ".alg")));
    }
    EXPECT_GE(names.size(), 20u);
}

} // namespace
