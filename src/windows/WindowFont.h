#pragma once

#include <QFont>

// Every window's font: Tahoma with 11-pixel characters, whatever the system font is.
QFont WindowFont();
