// Measures a free run in the main window, with highlighting off and on (step delay 0), against
// the command line on the same flowchart, and how long "Wstrzymaj" takes to pause a run. Prints its
// figures; run it under QT_QPA_PLATFORM=offscreen (or a display).
#include "BenchFlowcharts.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "app/headless/HeadlessRun.h"
#include "core/AlgFile.h"
#include "windows/Trun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

double Seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

int64_t CountLines(const Flowchart& chart) {
    bench::SilentHost host;
    Options options;
    options.HighlightBlocks = false;
    RunController controller(chart, options, host, host);
    controller.StartRun();
    return controller.ExecutedLines();
}

double HeadlessSeconds(const QString& file) {
    std::string name = file.toStdString();
    std::string run = "--run";
    std::string program = "trelindo";
    char* argv[] = {program.data(), run.data(), name.data()};
    std::istringstream in;
    std::ostringstream out, err;
    QElapsedTimer timer;
    timer.start();
    RunHeadless(3, argv, in, out, err);
    return Seconds(timer);
}

double WindowSeconds(Tmain& window) {
    QElapsedTimer timer;
    timer.start();
    window.Item(Command::Run)->trigger();
    return Seconds(timer);
}

// Presses "Wstrzymaj" at varying moments of a run that never ends and times each pause.
std::vector<double> PauseLatenciesMs(Tmain& window) {
    std::vector<double> latencies;
    for (int k = 0; k < 20; ++k) {
        // Measured from the moment the press was due: a press waits for the loop to look at
        // its messages, and that wait is part of the answer time.
        const int dueMs = 40 + 7 * k;
        QElapsedTimer scheduled;
        scheduled.start();
        QTimer::singleShot(dueMs, &window, [&window] { window.Item(Command::Pause)->trigger(); });
        (k == 0 ? window.Item(Command::Run) : window.Item(Command::Resume))->trigger();
        latencies.push_back(static_cast<double>(scheduled.nsecsElapsed()) / 1e6 - dueMs);
    }
    window.Item(Command::StopRun)->trigger();
    std::sort(latencies.begin(), latencies.end());
    return latencies;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    QTemporaryDir dir;
    const QString sortFile = dir.filePath("sort2000.alg");
    const QString endlessFile = dir.filePath("endless.alg");
    const Flowchart sort = bench::BubbleSort2000();
    WriteAlgFile(sortFile.toStdString(), sort);
    WriteAlgFile(endlessFile.toStdString(), bench::Build({
                                                {bkStart, " ", 2},
                                                {bkProcess, "i=0", 3},
                                                {bkDecision, "0=0", 4, 5},
                                                {bkProcess, "i=i+1", 3},
                                                {bkEnd, " "},
                                            }));

    const double lines = static_cast<double>(CountLines(sort));
    const auto window = CreateWindows({sortFile});
    window->show();
    window->Run()->SetStepDelay(0);
    // The first run makes the storage of the history and the trace, which later runs reuse.
    WindowSeconds(*window);
    // The three runs alternate, so that whatever else the machine does falls on all of them;
    // the best of each is what the program can do.
    constexpr int rounds = 7;
    std::vector<double> headless, windowOff, windowOn;
    for (int round = 0; round < rounds; ++round) {
        headless.push_back(HeadlessSeconds(sortFile));
        for (const bool highlight : {false, true}) {
            if (window->Choices().Current().HighlightBlocks != highlight) {
                window->Item(Command::HighlightBlocks)->trigger();
            }
            (highlight ? windowOn : windowOff).push_back(WindowSeconds(*window));
        }
    }
    const double best = *std::min_element(headless.begin(), headless.end());
    std::printf("bubble sort of 2,000 numbers, %.0f lines; best of %d alternated runs each\n",
                lines, rounds);
    std::printf("  command line:                             %6.3f s  %5.2f M lines/s\n", best,
                lines / best / 1e6);
    for (const bool highlight : {false, true}) {
        const std::vector<double>& times = highlight ? windowOn : windowOff;
        const double windowed = *std::min_element(times.begin(), times.end());
        std::printf("  window, highlighting %-3s, step delay 0: %6.3f s  %5.2f M lines/s  (%.2f x "
                    "the command line's speed)\n",
                    highlight ? "on" : "off", windowed, lines / windowed / 1e6, best / windowed);
    }

    window->Commands().OpenDocumentFile(endlessFile.toStdString());
    const struct {
        bool Highlight;
        int Delay; // tens of milliseconds
    } settings[] = {{false, 0}, {true, 0}, {true, 20}};
    for (const auto& setting : settings) {
        if (window->Choices().Current().HighlightBlocks != setting.Highlight) {
            window->Item(Command::HighlightBlocks)->trigger();
        }
        window->Run()->SetStepDelay(setting.Delay);
        const std::vector<double> ms = PauseLatenciesMs(*window);
        std::printf("pause after \"Wstrzymaj\", highlighting %s, step delay %d ms: median %.1f ms, "
                    "worst %.1f ms\n",
                    setting.Highlight ? "on" : "off", setting.Delay * 10, ms[ms.size() / 2],
                    ms.back());
    }
    return 0;
}
