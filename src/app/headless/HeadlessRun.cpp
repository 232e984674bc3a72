#include "app/headless/HeadlessRun.h"

#include "TrelindoVersion.h"
#include "app/headless/HeadlessArguments.h"
#include "app/headless/HeadlessCode.h"
#include "app/headless/HeadlessShared.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/Integer.h"
#include "interp/QuietRunHost.h"
#include "interp/RunController.h"
#include "interp/RunTrace.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view HelpText =
    "Trelindo – schematy blokowe algorytmów\n"
    "\n"
    "Użycie:\n"
    "  trelindo [PLIK.alg]              otwiera okno programu (i podany schemat)\n"
    "  trelindo --run PLIK.alg [opcje]  wykonuje schemat bez okna\n"
    "  trelindo --export OBRAZ PLIK.alg [--scale PROCENT] [--transparent]\n"
    "                                   zapisuje rysunek schematu bez okna\n"
    "  trelindo --version               wypisuje wersję programu\n"
    "  trelindo --code JĘZYK PLIK.alg [opcje]\n"
    "                                   wypisuje schemat jako program w języku\n"
    "                                   python, cpp (C++17) lub pascal (Free Pascal)\n"
    "  trelindo --help                  wyświetla ten opis\n"
    "\n"
    "Opcje trybów --run i --code:\n"
    "  --no-dynamic-arrays  tablice nie rosną przy odwołaniu poza ich rozmiar\n"
    "  --initial-value N    wartość początkowa zmiennych i tablic (domyślnie 0)\n"
    "  --vars               (tylko --run) po zakończeniu wypisuje każdą zmienną w wierszu:\n"
    "                       nazwa, tabulator, wartość\n"
    "  --counts             (tylko --run) po zakończeniu (i po --vars) wypisuje dla\n"
    "                       każdego bloku wiersz: numer bloku, tabulator, ile razy\n"
    "                       blok wykonano\n"
    "  --trace PLIK.csv     (tylko --run) zapisuje przebieg: wiersz nagłówka, potem\n"
    "                       wiersz na każdą wykonaną instrukcję (krok, blok,\n"
    "                       instrukcja, zmiany, wejście/wyjście)\n"
    "  --max-steps N        (tylko --run) kończy wykonanie, które wykonałoby więcej\n"
    "                       niż N instrukcji albo krąży bez końca po blokach bez\n"
    "                       instrukcji (kod wyjścia 4)\n"
    "  --engine=compiled    wykonuje wiersze skompilowane raz na uruchomienie\n"
    "                       (domyślnie)\n"
    "  --engine=reference   wykonuje wiersze jako tekst, wiersz po wierszu\n"
    "                       (wolniej; do porównań)\n"
    "\n"
    "Instrukcja read czyta jeden wiersz ze standardowego wejścia, write wypisuje\n"
    "nazwa=wartość na standardowe wyjście, a komunikaty błędów trafiają na\n"
    "standardowe wyjście błędów. Kopia zapasowa nie jest zapisywana.\n"
    "\n"
    "Tryb --export: rodzaj obrazu wynika z rozszerzenia nazwy OBRAZ: .png, .svg,\n"
    ".pdf lub .emf. Obraz PNG ma PROCENT rozmiaru rysunku (domyślnie 100, od 10\n"
    "do 1000), a z opcją --transparent przezroczyste tło.\n"
    "\n"
    "Kod wyjścia: 0 – osiągnięto blok Koniec (w trybie --export: obraz zapisano),\n"
    "1 – wykonanie przerwał błąd, 2 – błędny plik lub błędne wywołanie,\n"
    "3 – wejście skończyło się, zanim instrukcja read otrzymała wartość,\n"
    "4 – przekroczono limit --max-steps, 5 – nie udało się zapisać wyniku na\n"
    "standardowe wyjście, pliku przebiegu lub obrazu do pliku.\n";

// The run seen through standard streams; nothing is drawn and nothing waits.
class StreamHost final : public QuietRunHost {
public:
    StreamHost(std::istream& in, std::ostream& out, std::ostream& err)
        : In(in), Out(out), Err(err) {}

    bool ErrorShown = false;
    bool InputEnded = false;

    void ShowRunError(std::string_view message) override {
        ErrorShown = true;
        PutForTerminal(Err, message);
        Err << '\n' << std::flush;
    }
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override {
        if (mode == IoMode::Show) {
            Out << name << '=';
            PutForTerminal(Out, text);
            Out << '\n' << std::flush;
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
            PutForTerminal(Err, result.Notice);
            Err << '\n' << std::flush;
            if (result.Kind == ValueEntry::RefusedRunEnded) {
                return ioEnded;
            }
        }
        InputEnded = true;
        return ioEnded;
    }

private:
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

// The trace as CSV, written as the run goes; a failed write is remembered, not ignored.
class CsvTraceFile final : public TraceSink {
public:
    explicit CsvTraceFile(const std::filesystem::path& path)
        : File(path, std::ios::binary | std::ios::trunc) {
        File << TraceCsvHeader();
    }
    void Row(const TraceRowText& row) override { File << TraceCsvLine(row); }
    bool Written() { return static_cast<bool>(File.flush()); }

private:
    std::ofstream File;
};

} // namespace

bool IsHeadlessInvocation(int argc, char** argv) {
    if (argc < 2) {
        return false;
    }
    const std::string_view first = argv[1];
    return first == "--run" || first == "--code" || first == "--help" || first == "--version";
}

int RunHeadless(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    if (std::string_view(argv[1]) == "--help") {
        return (out << HelpText).flush() ? exReachedEnd : exOutputLost;
    }
    if (std::string_view(argv[1]) == "--version") {
        return (out << "Trelindo " << TrelindoVersion << '\n').flush() ? exReachedEnd
                                                                       : exOutputLost;
    }
    if (std::string_view(argv[1]) == "--code") {
        return WriteCodeHeadless(argc, argv, out, err);
    }
    const auto arguments = ParseArguments(argc, argv, 2, err);
    Flowchart chart;
    if (!arguments || !LoadFlowchart(arguments->File, chart, err)) {
        return exBadInput;
    }
    StreamHost host(in, out, err);
    RunController controller(chart, arguments->RunOptions, host, host);
    controller.SetHistoryBudget(0);
    controller.SetLineLimit(arguments->MaxSteps);
    std::optional<CsvTraceFile> trace;
    if (!arguments->TraceFile.empty()) {
        trace.emplace(arguments->TraceFile);
        if (!trace->Written()) {
            err << "Nie można zapisać pliku: " << arguments->TraceFile.string() << '\n';
            return exBadInput;
        }
        controller.SetTraceSink(&*trace);
    }
    controller.SetTraceOn(trace.has_value());
    controller.StartRun();
    if (arguments->ListVariables) {
        const VariableStore& store = controller.Store();
        for (int32_t i = 1; i <= store.VarCount(); ++i) {
            out << store.VarName(i) << '\t' << store.VariableRowText(i) << '\n';
        }
    }
    if (arguments->ListCounts) {
        const std::vector<int64_t>& counts = controller.BlockCounts();
        for (int32_t block = 1; block <= chart.Count(); ++block) {
            const size_t at = static_cast<size_t>(block);
            out << block << '\t' << (at < counts.size() ? counts[at] : 0) << '\n';
        }
    }
    if (trace && !trace->Written()) {
        err << "Nie można zapisać pliku: " << arguments->TraceFile.string() << '\n';
        return exOutputLost;
    }
    // A result nobody received is not a success, whatever the run did.
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    if (host.InputEnded) {
        return exInputEnded;
    }
    if (controller.LineLimitReached()) {
        err << "Przekroczono limit " << arguments->MaxSteps << " wykonanych instrukcji.\n";
        return exLineLimit;
    }
    return host.ErrorShown ? exRunError : exReachedEnd;
}
