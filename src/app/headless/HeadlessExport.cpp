/*
 * Exports the flowchart's whole picture with no display. The argument parser collects the output
 * name, the flowchart file and the PNG options, and the format is chosen from the output name's
 * extension. The picture is recorded with text metrics from OffscreenText, checked for refusal,
 * converted to bytes and written in one save.
 */
#include "app/headless/HeadlessExport.h"

#include "app/headless/HeadlessShared.h"
#include "app/headless/OffscreenText.h"
#include "core/Options.h"
#include "render/ExportFormat.h"
#include "render/ExportRecording.h"
#include "render/qt/PictureFile.h"

#include <QFileInfo>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Beyond ten times a large flowchart's size a bitmap runs into gigabytes.
constexpr int32_t MinScalePercent = 10;
// Scales outside 10 to 1000 percent are refused.
constexpr int32_t MaxScalePercent = 1000;

struct ExportArguments {
    std::string Output;
    ExportFormat Format = ExportFormat::Png;
    std::filesystem::path File;
    PngOptions Png;
};

// The whole text must be an integer within the range. "150" passes, while "5" and "150%" are
// refused.
std::optional<int32_t> ParseScale(std::string_view text) {
    int32_t percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (error != std::errc() || end != text.data() + text.size() || percent < MinScalePercent ||
        percent > MaxScalePercent) {
        return std::nullopt;
    }
    return percent;
}

std::optional<ExportArguments> ParseExportArguments(int argc, char** argv, std::ostream& err) {
    ExportArguments arguments;
    // The first bare argument is the output and the second is the flowchart. A third falls to the
    // unknown-argument branch.
    std::vector<std::string_view> names;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--transparent") {
            arguments.Png.Transparent = true;
        } else if (argument == "--scale") {
            const auto percent = i + 1 < argc ? ParseScale(argv[i + 1]) : std::nullopt;
            if (!percent) {
                err << "Opcja --scale wymaga liczby całkowitej od " << MinScalePercent << " do "
                    << MaxScalePercent << ".\n";
                return std::nullopt;
            }
            arguments.Png.ScalePercent = *percent;
            // Skips the value that was just read.
            ++i;
        } else if (names.size() < 2 && !argument.starts_with("--")) {
            names.push_back(argument);
        } else {
            ReportUnknownArgument(err, argument);
            return std::nullopt;
        }
    }
    if (names.size() < 2) {
        err << "Tryb --export wymaga nazwy obrazu i nazwy pliku algorytmu.\n"
               "Opis wywołania: trelindo --help\n";
        return std::nullopt;
    }
    arguments.Output = names[0];
    arguments.File = names[1];
    // An output name with no known extension is refused before the flowchart is loaded.
    const std::optional<ExportFormat> format = FormatOfFileName(arguments.Output);
    if (!format) {
        err << "Nieznany rodzaj obrazu: " << arguments.Output
            << "\nObsługiwane rozszerzenia: .png, .svg, .pdf, .emf\n";
        return std::nullopt;
    }
    arguments.Format = *format;
    return arguments;
}

} // namespace

bool IsExportInvocation(int argc, char** argv) {
    return argc >= 2 && std::string_view(argv[1]) == "--export";
}

int RunExport(int argc, char** argv, std::ostream& err) {
    const auto arguments = ParseExportArguments(argc, argv, err);
    Flowchart chart;
    if (!arguments || !LoadFlowchart(arguments->File, chart, err)) {
        return exBadInput;
    }
    const OffscreenText text(argv);
    // The picture is recorded with default Options, not with any taken from the command line.
    const Picture picture = RecordWholeFlowchart(chart, Options{}, text.Metrics());
    const QString title =
        QFileInfo(QString::fromLocal8Bit(arguments->File.string())).completeBaseName();
    // A refused picture is reported before anything is written, so no output file is created.
    if (const QString refusal = ExportRefusal(picture, arguments->Format, arguments->Png);
        !refusal.isEmpty()) {
        err << refusal.toStdString() << '\n';
        return exOutputLost;
    }
    const QString output = QString::fromLocal8Bit(arguments->Output);
    const QByteArray bytes = PictureFileBytes(picture, arguments->Format, arguments->Png, title);
    // Empty bytes count as a failure to write, the same as a failed save.
    if (bytes.isEmpty() || !SaveWholeFile(output, bytes)) {
        err << "Nie można zapisać obrazu do pliku: " << arguments->Output << '\n';
        return exOutputLost;
    }
    return exReachedEnd;
}
