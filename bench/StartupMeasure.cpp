// Time from starting the program to its main window on the screen, against a bare Qt main window
// started the same way, A/B alternated in one run. Each child reports once its window was painted;
// the parent times the whole process start, libraries and all. Run it with a display (Xvfb
// and a window manager, as users have) or under QT_QPA_PLATFORM=offscreen:
//   startup_measure [ROUNDS]
#include "FirstPaintReporter.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "app/TrelindoApplication.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The steps of the program's own main() for a start without a file.
int RunTrelindo(int argc, char** argv) {
    TrelindoApplication application(argc, argv);
    ConfigureApplication(application);
    const std::unique_ptr<Tmain> window = CreateWindows({});
    application.SetMainWindow(window.get());
    FirstPaintReporter reporter;
    window->installEventFilter(&reporter);
    ShowAsTheProgramDoes(*window);
    return QApplication::exec();
}

// Milliseconds from spawning the child to its report.
double TimeChild(const std::string& program, const char* mode) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = program;
    std::string flag = mode;
    char* argv[] = {path.data(), flag.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    close(out[1]);
    char buffer[16] = {};
    const ssize_t got = read(out[0], buffer, sizeof buffer - 1);
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (got <= 0 || std::strncmp(buffer, "shown", 5) != 0) {
        std::fprintf(stderr, "%s did not report its window\n", path.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--trelindo") == 0) {
        return RunTrelindo(argc, argv);
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The program starts with its default settings, and the user's stay untouched.
    char settings[] = "/tmp/trelindo-startup-XXXXXX";
    if (mkdtemp(settings) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", settings, 1);
    std::vector<double> bare;
    std::vector<double> trelindo;
    // The bare window is a program of its own, which loads Qt Widgets and nothing more.
    const std::string self = argv[0];
    const std::string bareWindow = self.substr(0, self.rfind('/') + 1) + "startup_bare_window";
    TimeChild(self, "--trelindo"); // warms the file cache for both
    TimeChild(bareWindow, "");
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(TimeChild(bareWindow, ""));
        trelindo.push_back(TimeChild(self, "--trelindo"));
    }
    const double a = Median(bare);
    const double b = Median(trelindo);
    std::filesystem::remove_all(settings);
    std::printf("start-up to a painted main window, median of %d:\n", rounds);
    std::printf("  bare Qt main window: %7.1f ms\n", a);
    std::printf("  trelindo:            %7.1f ms  (%.2f x the bare window)\n", b, b / a);
    return 0;
}
