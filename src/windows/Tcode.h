#pragma once

#include "codegen/CodeGenerator.h"
#include "windows/SideWindow.h"

#include <functional>
#include <string>

class CodeHighlighter;
class QComboBox;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QTimer;

// The source-code window: the flowchart as Python, C++ or Pascal, read-only, following the
// edits once they settle.
class Tcode : public SideWindow {
    Q_OBJECT
public:
    explicit Tcode(QWidget* mainWindow);

    // Gives the code of the flowchart in a language (UTF-8); asked when the text is due.
    void SetSource(std::function<std::string(CodeLanguage)> source);
    // The flowchart may have changed: the code is written again a moment after the last call.
    void FlowchartChanged();
    CodeLanguage Language() const;
    void SetLanguage(CodeLanguage language);
    QString Code() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void Regenerate();
    void SaveAs();

    QComboBox* LanguageBox;
    QPushButton* CopyButton;
    QPushButton* SaveButton;
    QTextEdit* RxRichEdit1;
    QStatusBar* StatusBar1;
    CodeHighlighter* Highlighter;
    QTimer* Settle;
    std::function<std::string(CodeLanguage)> Source;
};
