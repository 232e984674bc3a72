#include "app/headless/WindowProgram.h"

#include "app/headless/HeadlessShared.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The folder of this program's file, with its separator; empty when it cannot be told.
std::string OwnFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) {
        return {};
    }
    path.resize(static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

int StartWindowProgram(char** argv, std::ostream& errors) {
    std::string folder = OwnFolder();
    if (folder.empty()) {
        const std::string called = argv[0];
        const size_t slash = called.rfind('/');
        folder = slash == std::string::npos ? std::string() : called.substr(0, slash + 1);
    }
    const std::string program = folder + WindowProgramName;
    // Found by the search path only when this program was too.
    if (folder.empty()) {
        execvp(program.c_str(), argv);
    } else {
        execv(program.c_str(), argv);
    }
    errors << "Nie można uruchomić programu okna " << program << ": " << std::strerror(errno)
           << '\n';
    return exBadInput;
}
