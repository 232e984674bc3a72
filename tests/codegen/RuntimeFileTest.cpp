// The runtime each written program carries is a set of source files of its own: the real tools
// check each as code, a broken one fails that check, and each reaches the program byte for byte
// but for the values of the options.
#include "ChartBuilder.h"
#include "ToolRun.h"
#include "codegen/CodeGenerator.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path RuntimeFolder = TRELINDO_RUNTIME;

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

struct RuntimeCheck {
    std::string Name;
    std::string_view Tool;
    std::vector<std::string> Files;
    // A program around the files that lets the tool check them, stored as check.pas; or "".
    std::function<std::string(const fs::path& folder)> Driver;
    // The tool's check of the files in `folder`, run in a folder of its own.
    std::function<std::string(const fs::path& folder)> Command;
};

// Pascal has no check of an include file alone: an empty program holds both parts, in the order
// the written program has them.
std::string PascalDriver(const fs::path& folder) {
    return "{$I " + Quoted(folder / "runtime_declarations.inc") + "}\n{$I " +
           Quoted(folder / "runtime.inc") + "}\nbegin\nend.\n";
}

const RuntimeCheck Checks[] = {
    {"Python",
     PYTHON3,
     {"runtime.py"},
     {},
     [](const fs::path& folder) {
         // The compiled file goes to the test's folder, not next to the source.
         return "PYTHONPYCACHEPREFIX=. " PYTHON3 " -m py_compile " + Quoted(folder / "runtime.py");
     }},
    // The runtime's labels go unused in read_into, so -Wextra would stop it.
    {"Cpp",
     GXX,
     {"runtime_declarations.hpp", "runtime.cpp"},
     {},
     [](const fs::path& folder) {
         return GXX " -std=c++17 -fsyntax-only -Wall -Wpedantic -Werror -include " +
                Quoted(folder / "runtime_declarations.hpp") + " " + Quoted(folder / "runtime.cpp");
     }},
    {"Pascal",
     FPC,
     {"runtime_declarations.inc", "runtime.inc"},
     PascalDriver,
     [](const fs::path&) { return std::string(FPC " -Sew -v0 check.pas"); }},
};

Outcome RunCheck(const RuntimeCheck& check, const fs::path& runtime, const fs::path& folder) {
    if (check.Driver) {
        Store(folder / "check.pas", check.Driver(runtime));
    }
    return RunInFolder(folder, check.Command(runtime), "");
}

void PrintTo(const RuntimeCheck& check, std::ostream* out) {
    *out << check.Name;
}

class RuntimeCheckTest : public testing::TestWithParam<RuntimeCheck> {};

TEST_P(RuntimeCheckTest, TheToolTakesTheRuntimeAsItIs) {
    const RuntimeCheck& check = GetParam();
    ASSERT_FALSE(check.Tool.empty()) << "no compiler or interpreter found at configure time";
    const TempFolder temp("runtime-" + check.Name);
    const Outcome outcome = RunCheck(check, RuntimeFolder, temp.Path);
    EXPECT_EQ(outcome.Code, 0) << outcome.Out << outcome.Err;
}

// A check that let anything through would prove nothing.
TEST_P(RuntimeCheckTest, TheToolRefusesABrokenFile) {
    const RuntimeCheck& check = GetParam();
    ASSERT_FALSE(check.Tool.empty()) << "no compiler or interpreter found at configure time";
    for (const std::string& broken : check.Files) {
        const TempFolder temp("broken-" + check.Name);
        const fs::path copy = temp.Path / "runtime";
        fs::create_directories(copy);
        for (const std::string& file : check.Files) {
            Store(copy / file, Contents(RuntimeFolder / file) + (file == broken ? ")(\n" : ""));
        }
        EXPECT_NE(RunCheck(check, copy, temp.Path).Code, 0) << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Runtimes, RuntimeCheckTest, testing::ValuesIn(Checks),
                         [](const testing::TestParamInfo<RuntimeCheck>& info) {
                             return info.param.Name;
                         });

struct CarriedFile {
    std::string File;
    CodeLanguage Language;
    // Its lines that set an option, and what they become for the options of OtherOptions.
    std::vector<std::pair<std::string, std::string>> Settings;
};

const CodeOptions OtherOptions = {false, -7, ""};

const CarriedFile CarriedFiles[] = {
    {"runtime.py",
     CodeLanguage::Python,
     {{"DYNAMIC_ARRAYS = True  #", "DYNAMIC_ARRAYS = False  #"},
      {"INITIAL_VALUE = 0  #", "INITIAL_VALUE = -7  #"}}},
    {"runtime_declarations.hpp", CodeLanguage::Cpp, {}},
    {"runtime.cpp",
     CodeLanguage::Cpp,
     {{"DYNAMIC_ARRAYS = true;", "DYNAMIC_ARRAYS = false;"},
      {"INITIAL_VALUE = 0;", "INITIAL_VALUE = -7;"}}},
    {"runtime_declarations.inc",
     CodeLanguage::Pascal,
     {{"InitialValue = 0;", "InitialValue = -7;"}}},
    {"runtime.inc", CodeLanguage::Pascal, {{"DynamicArrays = True;", "DynamicArrays = False;"}}},
};

std::string Program(CodeLanguage language, const CodeOptions& options) {
    return GenerateCode(
        ChartBuilder::Chain({{bkInputOutput, "read n"}, {bkInputOutput, "write n"}}), language,
        options);
}

// The file's own values are the default options.
TEST(RuntimeFileTest, EachFileReachesTheProgramAsItIs) {
    for (const CarriedFile& carried : CarriedFiles) {
        const std::string runtime = Contents(RuntimeFolder / carried.File);
        ASSERT_FALSE(runtime.empty()) << carried.File;
        EXPECT_NE(Program(carried.Language, {}).find(runtime), std::string::npos) << carried.File;
    }
}

TEST(RuntimeFileTest, OtherOptionsChangeOnlyTheLinesThatSetThem) {
    for (const CarriedFile& carried : CarriedFiles) {
        std::string runtime = Contents(RuntimeFolder / carried.File);
        for (const auto& [line, changed] : carried.Settings) {
            const size_t at = runtime.find(line);
            ASSERT_NE(at, std::string::npos) << carried.File << ": " << line;
            runtime.replace(at, line.size(), changed);
        }
        EXPECT_NE(Program(carried.Language, OtherOptions).find(runtime), std::string::npos)
            << carried.File;
    }
}

} // namespace
