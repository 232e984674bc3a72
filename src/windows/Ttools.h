#pragma once

#include "windows/SideWindow.h"

#include <cstdint>
#include <string>
#include <string_view>

class BlockPropertiesHost;
class BlockTextField;
class BreakpointFields;
class QFrame;
class QLabel;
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
    // text is the block's Windows-1250 bytes. The keyboard stays where it is.
    void ShowBlockProperties(int32_t kind, std::string_view text, uint8_t altIsYes);

    // The shown block's text field takes the keyboard, its cursor at the end: false when the
    // block has none. The window is shown and activated.
    bool EnterText();
    // As EnterText, then text is typed at the end of the field.
    bool TypeIntoText(const QString& text);

    BreakpointFields* Breakpoint() const { return BreakpointPanel; }

signals:
    // A block's properties were loaded (or none), so its breakpoint can be shown too.
    void BlockShown();
    // Escape in a text field: the keyboard goes back to the drawing.
    void LeaveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void Memo1Change();
    void memo2Change();
    // The field of the visible panel, null when none is.
    BlockTextField* ShownField() const;
    // How much room the field's block has left, shown when little is.
    void ShowRoom(const BlockTextField& field, QLabel& label);
    void RefusePaste();
    void Button1Click();
    void PaintBox1Paint();

    BlockPropertiesHost* Host = nullptr;
    bool Filling = false;
    std::string FilledText;      // the block's text as it was loaded, Windows-1250
    uint8_t PreviewAltIsYes = 0; // the shown decision's AltIsYes, which the preview draws

    QLabel* Label4;
    QFrame* Panel2;
    QLabel* Label1;
    BlockTextField* Memo1;
    QLabel* RoomLeft1;
    QWidget* PaintBox1;
    QPushButton* Button1;
    QFrame* Panel1;
    QLabel* Label2;
    QLabel* Label5;
    QLabel* Label3;
    BlockTextField* memo2;
    QLabel* RoomLeft2;
    QWidget* Panel3;
    QLabel* Label6;
    BreakpointFields* BreakpointPanel;
};
