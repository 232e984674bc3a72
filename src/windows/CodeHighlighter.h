#pragma once

#include "codegen/CodeGenerator.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <vector>

// Colours the generated code: keywords, numbers, texts in quotes and comments.
class CodeHighlighter : public QSyntaxHighlighter {
public:
    explicit CodeHighlighter(QTextDocument* document);
    void SetLanguage(CodeLanguage language);

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule {
        QRegularExpression Pattern;
        QTextCharFormat Format;
    };
    std::vector<Rule> Rules; // later rules win where they overlap
};
