#pragma once

#include <QString>

// The program's name as its windows show it.
inline const QString ApplicationTitle = QStringLiteral("Trelindo");
