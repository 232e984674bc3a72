#include "app/headless/HeadlessRun.h"

#include "core/AlgFile.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/Integer.h"
#include "interp/RunController.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

enum ExitCode {
    exReachedEnd = 0,
    exRunError = 1,
    exBadInput = 2,
    exInputEnded = 3,
    exOutputLost = 5,
};

constexpr std::string_view HelpText =
    "Trelindo – schematy blokowe algorytmów\n"
    "\n"
    "Użycie:\n"
    "  trelindo [PLIK.alg]              otwiera okno programu (i podany schemat)\n"
    "  trelindo --run PLIK.alg [opcje]  wykonuje schemat bez okna\n"
    "  trelindo --help                  wyświetla ten opis\n"
    "\n"
    "Opcje trybu --run:\n"
    "  --no-dynamic-arrays  tablice nie rosną przy odwołaniu poza ich rozmiar\n"
    "  --initial-value N    wartość początkowa zmiennych i tablic (domyślnie 0)\n"
    "  --vars               po zakończeniu wypisuje każdą zmienną w wierszu:\n"
    "                       nazwa, tabulator, wartość\n"
    "  --engine=compiled    wykonuje wiersze skompilowane raz na uruchomienie\n"
    "                       (domyślnie)\n"
    "  --engine=reference   wykonuje wiersze jako tekst, wiersz po wierszu\n"
    "                       (wolniej; do porównań)\n"
    "\n"
    "Instrukcja read czyta jeden wiersz ze standardowego wejścia, write wypisuje\n"
    "nazwa=wartość na standardowe wyjście, a komunikaty błędów trafiają na\n"
    "standardowe wyjście błędów. Kopia zapasowa nie jest zapisywana.\n"
    "\n"
    "Kod wyjścia: 0 – osiągnięto blok Koniec, 1 – wykonanie przerwał błąd,\n"
    "2 – błędny plik lub błędne wywołanie, 3 – wejście skończyło się, zanim\n"
    "instrukcja read otrzymała wartość, 5 – nie udało się zapisać wyniku na\n"
    "standardowe wyjście.\n";

constexpr std::string_view NotAlgorithmText =
    "Wybrany plik nie zawiera algorytmu.\rPlik nie został utworzony za pomocą tego programu. ";

// A dialog's line breaks (CR, or CR LF) as terminal line feeds.
std::string ForTerminal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            result += text[i];
        }
    }
    return result;
}

// The run seen through standard streams; nothing is drawn and nothing waits.
class StreamHost final : public RunHost, public AnalysisView {
public:
    StreamHost(std::istream& in, std::ostream& out, std::ostream& err)
        : In(in), Out(out), Err(err) {}

    bool ErrorShown = false;
    bool InputEnded = false;

    void Redraw(RedrawMode) override {}
    void PumpMessages() override {}
    void ShowRunError(std::string_view message) override {
        ErrorShown = true;
        Err << ForTerminal(message) << '\n' << std::flush;
    }
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override {
        if (mode == IoMode::Show) {
            Out << name << '=' << ForTerminal(text) << '\n' << std::flush;
            return ioDone;
        }
        std::string line;
        while (std::getline(In, line)) {
            const ValueEntry::Result result = entry->Enter(line);
            if (result.Kind == ValueEntry::Stored) {
                return ioDone;
            }
            if (result.Kind == ValueEntry::StoreFailed) {
                return ioStoreFailed;
            }
            Err << ForTerminal(result.Notice) << '\n' << std::flush;
            if (result.Kind == ValueEntry::RefusedRunEnded) {
                return ioEnded;
            }
        }
        InputEnded = true;
        return ioEnded;
    }
    void ApplyRunCommands(const RunCommands&) override {}
    void SetEditingEnabled(bool) override {}
    void WaitStepDelay() override {}
    bool HighlightOn() override { return false; }
    void SetStatusText(std::string_view) override {}
    std::filesystem::path BackupPath() override { return {}; }
    void BackupFailed(const std::filesystem::path&) override {}

    void ResetVariableList() override {}
    void RefreshVariableList() override {}
    void RefreshVariableRow(int32_t) override {}
    void SetVariableRowText(int32_t, std::string_view) override {}
    int32_t ShownArray() const override { return 0; }
    void RefreshArrayView() override {}
    void SwitchToList() override {}
    void SetInstructionText(std::string_view) override {}

private:
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

struct Arguments {
    std::filesystem::path File;
    Options RunOptions;
    bool ListVariables = false;
};

std::optional<Arguments> ParseArguments(int argc, char** argv, std::ostream& err) {
    Arguments arguments;
    arguments.RunOptions.HighlightBlocks = false;
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--no-dynamic-arrays") {
            arguments.RunOptions.DynamicArrays = false;
        } else if (argument == "--engine=compiled") {
            arguments.RunOptions.Engine = EngineChoice::Compiled;
        } else if (argument == "--engine=reference") {
            arguments.RunOptions.Engine = EngineChoice::Reference;
        } else if (argument == "--vars") {
            arguments.ListVariables = true;
        } else if (argument == "--initial-value") {
            const auto value = i + 1 < argc ? ParseInteger(argv[i + 1]) : std::nullopt;
            if (!value || std::string_view(argv[i + 1]).empty()) {
                err << "Opcja --initial-value wymaga liczby całkowitej.\n";
                return std::nullopt;
            }
            arguments.RunOptions.InitialValue = *value;
            ++i;
        } else if (!haveFile && !argument.starts_with("--")) {
            arguments.File = argument;
            haveFile = true;
        } else {
            err << "Nieznany argument: " << argument << "\nOpis wywołania: trelindo --help\n";
            return std::nullopt;
        }
    }
    if (!haveFile) {
        err << "Brak nazwy pliku algorytmu.\nOpis wywołania: trelindo --help\n";
        return std::nullopt;
    }
    return arguments;
}

// Loads the file as the Open command does; false after saying why not.
bool LoadFlowchart(const std::filesystem::path& file, Flowchart& chart, std::ostream& err) {
    switch (ReadAlgFile(file, chart)) {
    case AlgFileStatus::Ok:
        return true;
    case AlgFileStatus::NotAlgorithm:
    case AlgFileStatus::Damaged:
        err << ForTerminal(NotAlgorithmText) << '\n';
        return false;
    default:
        err << "Nie można otworzyć pliku: " << file.string() << '\n';
        return false;
    }
}

} // namespace

bool IsHeadlessInvocation(int argc, char** argv) {
    if (argc < 2) {
        return false;
    }
    const std::string_view first = argv[1];
    return first == "--run" || first == "--help";
}

int RunHeadless(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    if (std::string_view(argv[1]) == "--help") {
        return (out << HelpText).flush() ? exReachedEnd : exOutputLost;
    }
    const auto arguments = ParseArguments(argc, argv, err);
    Flowchart chart;
    if (!arguments || !LoadFlowchart(arguments->File, chart, err)) {
        return exBadInput;
    }
    StreamHost host(in, out, err);
    RunController controller(chart, arguments->RunOptions, host, host);
    controller.StartRun();
    if (arguments->ListVariables) {
        const VariableStore& store = controller.Store();
        for (int32_t i = 1; i <= store.VarCount(); ++i) {
            out << store.VarName(i) << '\t' << store.VariableRowText(i) << '\n';
        }
    }
    // A result nobody received is not a success, whatever the run did.
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    if (host.InputEnded) {
        return exInputEnded;
    }
    return host.ErrorShown ? exRunError : exReachedEnd;
}
