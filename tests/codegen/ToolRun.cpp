/*
 * Helpers that let codegen tests run outside tools and trelindo itself. TempFolder gives each test
 * a folder named by process id and test name, emptied when it is made and removed when it is
 * destroyed. Contents and Store read and write files byte for byte. RunInFolder hands one shell
 * line to std::system with the three standard streams sent to files in the folder, and reads those
 * files back once the command ends. RunTrelindo calls RunHeadless in this process with string
 * streams in place of the standard ones.
 */
#include "ToolRun.h"

#include "app/headless/HeadlessRun.h"

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& name)
    : Path(fs::temp_directory_path() /
           ("trelindo-codegen-" + std::to_string(::getpid()) + "-" + name)) {
    // Clears what an earlier run with the same process id and name left, so each test starts with
    // an empty folder.
    fs::remove_all(Path);
    fs::create_directories(Path);
}

TempFolder::~TempFolder() {
    fs::remove_all(Path);
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Store(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

Outcome RunInFolder(const fs::path& folder, const std::string& command, const std::string& input) {
    Store(folder / "input.txt", input);
    const std::string line =
        "cd '" + folder.string() + "' && " + command + " < input.txt > out.txt 2> err.txt";
    const int status = std::system(line.c_str());
    // The shell's status is decoded with the wait macros, and a command ended by a signal gives
    // -1.
    return {Contents(folder / "out.txt"), Contents(folder / "err.txt"),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

Outcome RunTrelindo(std::vector<std::string> arguments, const std::string& input) {
    // RunHeadless expects the program name first, as in a real argv.
    arguments.insert(arguments.begin(), "trelindo");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // data() on each string gives the writable char* that argv needs; nothing is added to
        // `arguments` after this, so the pointers stay valid for the call.
        argv.push_back(argument.data());
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunHeadless(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {out.str(), err.str(), code};
}
