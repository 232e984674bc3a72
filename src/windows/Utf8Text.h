#pragma once

#include <QString>
#include <string_view>

// The ports speak UTF-8; the widgets speak QString.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
