#include "app/Examples.h"

#include "core/AlgFile.h"
#include "core/Windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Examples {

namespace {

const QString Folder = QStringLiteral(":/examples");

} // namespace

QStringList Names() {
    QStringList names;
    for (const QString& file :
         QDir(Folder).entryList({QStringLiteral("*.alg")}, QDir::Files, QDir::Name)) {
        names << Folder + QLatin1Char('/') + file;
    }
    return names;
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
        for (int32_t i = 1; i <= chart->Count(); ++i) {
            const QString text =
                QString::fromStdString(Windows1250::ToUtf8((*chart)[i].TextBytes())).trimmed();
            if (text.startsWith(QLatin1Char('\''))) {
                QString title = text.mid(1).section(QLatin1Char('\r'), 0, 0).trimmed();
                if (!title.isEmpty()) {
                    title[0] = title[0].toUpper();
                    return title;
                }
            }
        }
    }
    return QFileInfo(name).completeBaseName();
}

} // namespace Examples
