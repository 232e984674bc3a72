#pragma once

#include "windows/SideWindow.h"

#include <cstdint>
#include <string_view>

class BlockPropertiesHost;
class BreakpointFields;
class QFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The block properties window: the text of the selected block, typed straight into the block,
// and for a decision which exit means "Tak".
class Ttools : public SideWindow {
    Q_OBJECT
public:
    explicit Ttools(QWidget* mainWindow);

    // Null sends edits nowhere.
    void SetHost(BlockPropertiesHost* host);

    // Loads the selected block into the window; kind 0 when no single block is selected. The
    // text is the block's Windows-1250 bytes.
    void ShowBlockProperties(int32_t kind, std::string_view text, uint8_t altIsYes);

    BreakpointFields* Breakpoint() const { return BreakpointPanel; }

signals:
    // A block's properties were loaded (or none), so its breakpoint can be shown too.
    void BlockShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Memo1Change();
    bool Memo1KeyPress(const QKeyEvent* event);
    void memo2Change();
    void Button1Click();
    void PaintBox1Paint();

    BlockPropertiesHost* Host = nullptr;
    bool Filling = false;
    uint8_t PreviewAltIsYes = 0; // the shown decision's AltIsYes, which the preview draws

    QLabel* Label4;
    QFrame* Panel2;
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QWidget* PaintBox1;
    QPushButton* Button1;
    QFrame* Panel1;
    QLabel* Label2;
    QLabel* Label5;
    QLabel* Label3;
    QPlainTextEdit* memo2;
    QWidget* Panel3;
    QLabel* Label6;
    BreakpointFields* BreakpointPanel;
};
