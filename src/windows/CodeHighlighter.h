#pragma once

#include "codegen/CodeGenerator.h"
#include "windows/WindowColours.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <vector>

// Colours the generated code: keywords, numbers, texts in quotes and comments.
class CodeHighlighter : public QSyntaxHighlighter {
public:
    // Coloured to stand on the palette's base.
    CodeHighlighter(QTextDocument* document, const QPalette& palette);
    void SetLanguage(CodeLanguage language);

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule {
        QRegularExpression Pattern;
        QTextCharFormat Format;
    };
    std::vector<Rule> Rules; // later rules win where they overlap
    WindowColours::CodeColours Colours;
};
