/*
 * Colours generated code in three languages by running a list of regular expressions over each
 * line of the document. SetLanguage rebuilds that list for the chosen language and recolours the
 * whole document. highlightBlock applies each rule's format to every match, in list order, so a
 * later rule overwrites an earlier one where they overlap; a keyword inside a comment, for
 * example, ends up in the comment colour.
 */
#include "windows/CodeHighlighter.h"

#include <QColor>
#include <QFont>

namespace {

QTextCharFormat Format(const QColor& colour, bool bold = false, bool italic = false) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

// Pascal's case breaks out to the list after the switch, which the function also returns for any
// value that no case matches.
QString Keywords(CodeLanguage language) {
    switch (language) {
    case CodeLanguage::Python:
        return QStringLiteral("and|as|break|class|continue|def|elif|else|for|from|if|import|in|"
                              "is|not|or|pass|return|while|True|False|None");
    case CodeLanguage::Cpp:
        return QStringLiteral("auto|bool|break|case|char|const|do|else|for|if|int|long|return|"
                              "struct|switch|using|void|while|true|false|std|explicit");
    case CodeLanguage::Pascal:
        break;
    }
    return QStringLiteral("and|array|begin|case|class|const|constructor|div|do|else|end|for|"
                          "function|if|in|not|of|or|out|procedure|program|property|repeat|"
                          "then|to|type|until|uses|var|while|True|False|Exit|Break");
}

} // namespace

CodeHighlighter::CodeHighlighter(QTextDocument* document, const QPalette& palette)
    : QSyntaxHighlighter(document), Colours(WindowColours::Code(palette)) {
    SetLanguage(CodeLanguage::Python);
}

void CodeHighlighter::SetLanguage(CodeLanguage language) {
    // Pascal keywords match in any letter case, so BEGIN and Begin are coloured too.
    const auto options = language == CodeLanguage::Pascal
                             ? QRegularExpression::CaseInsensitiveOption
                             : QRegularExpression::NoPatternOption;
    // Pascal strings are single-quoted with no escapes. The other pattern allows backslash
    // escapes, so "a\"b" counts as one string.
    const QString quote = language == CodeLanguage::Pascal ? QStringLiteral("'[^']*'")
                                                           : QStringLiteral("\"(\\\\.|[^\"])*\"");
    QString comment =
        language == CodeLanguage::Python ? QStringLiteral("#.*$") : QStringLiteral("//.*$");
    // Alternatives are joined with |, so one rule covers every comment form of the language,
    // including Pascal's brace comments.
    if (language == CodeLanguage::Pascal) {
        comment += QStringLiteral("|\\{[^}]*\\}");
    } else if (language == CodeLanguage::Cpp) {
        comment += QStringLiteral("|^#\\w+"); // the preprocessor lines
    }
    Rules = {
        {QRegularExpression(QStringLiteral("\\b(") + Keywords(language) + QStringLiteral(")\\b"),
                            options),
         Format(Colours.Keyword, true)},
        {QRegularExpression(QStringLiteral("\\b\\d+\\b")), Format(Colours.Number)},
        {QRegularExpression(quote), Format(Colours.Quote)},
        {QRegularExpression(comment), Format(Colours.Comment, false, true)},
    };
    // Without this, lines already shown would keep the old language's colours until they are
    // edited.
    rehighlight();
}

void CodeHighlighter::highlightBlock(const QString& text) {
    for (const Rule& rule : Rules) {
        for (auto match = rule.Pattern.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            setFormat(static_cast<int>(found.capturedStart()),
                      static_cast<int>(found.capturedLength()), rule.Format);
        }
    }
}
