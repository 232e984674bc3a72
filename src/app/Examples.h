#pragma once

#include "core/Flowchart.h"

#include <QString>
#include <QStringList>
#include <optional>

// The example flowcharts that come with the program, built into it.
namespace Examples {

// Their resource names, in a fixed order.
QStringList Names();
std::optional<Flowchart> Load(const QString& name);
// What the example does, from its first comment, or its file name when it has none.
QString Title(const QString& name);

} // namespace Examples
