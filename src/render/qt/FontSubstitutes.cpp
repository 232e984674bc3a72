/*
 * Registers Qt font substitutions: Tahoma falls back to Liberation Sans, then DejaVu Sans; arial
 * falls back to Liberation Sans.
 */
#include "render/qt/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void SubstituteMissingFonts() {
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
}
