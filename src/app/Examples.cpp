/*
 * Finds and reads the flowcharts and exercises built into the program's resources. A root folder's
 * subfolders become topics only when their names start with digits and a dash and they hold
 * matching files. Each topic is captioned from the table, or else from its folder name. Titles
 * come from the content, an example's first apostrophe comment or an exercise's title line, and
 * fall back to the file name.
 */
#include "app/Examples.h"

#include "core/AlgFile.h"
#include "core/Windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Examples {

namespace {

const QString Folder = QStringLiteral(":/examples");
const QString ExerciseFolder = QStringLiteral(":/examples/zadania");

// Topic folders are numbered in teaching order and named in ASCII; these are the names shown.
struct TopicCaption {
    const char* Folder;
    const char* Title; // UTF-8
};
constexpr TopicCaption Captions[] = {
    {"1-sekwencje", "Sekwencje"},
    {"2-decyzje", "Decyzje"},
    {"3-petle", "Pętle"},
    {"4-tablice", "Tablice"},
    {"5-tablice-wielowymiarowe", "Tablice wielowymiarowe"},
};

QString Caption(const QString& folder) {
    for (const TopicCaption& caption : Captions) {
        if (folder == QLatin1String(caption.Folder)) {
            return QString::fromUtf8(caption.Title);
        }
    }
    // Unlisted folders drop their number: "6-funkcje-rekurencja" gives "funkcje rekurencja", then
    // "Funkcje rekurencja".
    QString title = folder.section(QLatin1Char('-'), 1).replace(QLatin1Char('-'), QLatin1Char(' '));
    if (!title.isEmpty()) {
        title[0] = title[0].toUpper();
    }
    return title;
}

QStringList FilesIn(const QString& folder, const QString& pattern) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) {
        // Full resource paths, such as ":/examples/a.alg", so that Load and the title functions
        // can open them directly.
        names << folder + QLatin1Char('/') + file;
    }
    return names;
}

// The numbered subfolders of root, each with its files that match pattern.
std::vector<Topic> TopicsIn(const QString& root, const QString& pattern) {
    std::vector<Topic> topics;
    const QRegularExpression numbered(QStringLiteral("^[0-9]+-"));
    for (const QString& folder :
         QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Unnumbered folders are skipped, so the exercise folder ":/examples/zadania" never shows
        // up among the example topics.
        if (!numbered.match(folder).hasMatch()) {
            continue;
        }
        const QStringList names = FilesIn(root + QLatin1Char('/') + folder, pattern);
        // A topic without matching files is left out.
        if (!names.isEmpty()) {
            topics.push_back({Caption(folder), names});
        }
    }
    return topics;
}

} // namespace

QStringList Names() {
    return FilesIn(Folder, QStringLiteral("*.alg"));
}

std::optional<Flowchart> Load(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray raw = file.readAll();
    Flowchart chart;
    if (DecodeAlgBytes(std::vector<uint8_t>(raw.begin(), raw.end()), chart) != AlgFileStatus::Ok) {
        return std::nullopt;
    }
    return chart;
}

QString Title(const QString& name) {
    if (const std::optional<Flowchart> chart = Load(name)) {
        // Blocks are numbered from 1 to Count(), and the first block whose text yields a title
        // wins.
        for (int32_t i = 1; i <= chart->Count(); ++i) {
            const QString text =
                QString::fromStdString(Windows1250::ToUtf8((*chart)[i].TextBytes())).trimmed();
            if (text.startsWith(QLatin1Char('\''))) {
                // Drops the apostrophe and keeps only the first line: "' sum of two\rreads a"
                // gives "sum of two", then "Sum of two".
                QString title = text.mid(1).section(QLatin1Char('\r'), 0, 0).trimmed();
                if (!title.isEmpty()) {
                    title[0] = title[0].toUpper();
                    return title;
                }
            }
        }
    }
    // completeBaseName drops only the last suffix, ".alg".
    return QFileInfo(name).completeBaseName();
}

std::vector<Topic> Topics() {
    return TopicsIn(Folder, QStringLiteral("*.alg"));
}

std::vector<Topic> ExerciseTopics() {
    return TopicsIn(ExerciseFolder, QStringLiteral("*.zadanie.toml"));
}

QString ExerciseTitle(const QString& name) {
    QFile file(name);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Our own exercises give their title on a line of its own, as a basic string.
        const QRegularExpression title(QStringLiteral("^title\\s*=\\s*\"(.+)\"\\s*$"),
                                       QRegularExpression::MultilineOption);
        // The capture is greedy and runs to the last quote on the line. Escapes are left as
        // written, and a title in single quotes does not match.
        const QRegularExpressionMatch match = title.match(QString::fromUtf8(file.readAll()));
        if (match.hasMatch()) {
            return match.captured(1);
        }
    }
    // Everything before the first dot: "petla.zadanie.toml" gives "petla".
    return QFileInfo(name).fileName().section(QLatin1Char('.'), 0, 0);
}

} // namespace Examples
