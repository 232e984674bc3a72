#pragma once

#include "app/MagnifierBridge.h"
#include "app/WindowActions.h"
#include "editor/EditorHost.h"
#include "editor/MouseTools.h"
#include "windows/BlockPropertiesHost.h"

#include <QObject>
#include <optional>

class DocumentCommands;
class DrawingView;
struct DocumentList;
class CommandTable;
class QMenu;
class UserOptions;
class WorkArea;
class Workspace;

// Editing in the main window: the work area's mouse events go to the mouse tools and its keys
// to the keyboard commands, the toolbar and the "Edycja" menu choose tools, and the block
// properties window writes into the block.
class EditorBridge : public QObject, public EditorHost, public BlockPropertiesHost {
    Q_OBJECT
public:
    // What editing works on and with; the window owns all of it.
    struct Parts {
        Workspace& Work;
        CommandTable& Table;
        DrawingView& Drawing;
        AttachedWindows& Windows;
        DocumentCommands& Commands;
        const DocumentList& Documents;
        UserOptions& Options;
        WindowActions& Window;
    };
    explicit EditorBridge(const Parts& parts);

    // The right button's magnifier, once the parts it shows exist.
    void AttachMagnifier(const MagnifierBridge::Parts& parts);

    MouseTools& Tools() { return Mouse; }
    // The editor's view of the document, for the commands that act on the selection.
    EditorContext Context();

    // EditorHost
    void ShowBlockProperties(int32_t kind, std::string_view text, bool altIsYes) override;
    void OpenBlockProperties() override;
    void SetStatusText(std::string_view text) override;
    void ShowMessage(std::string_view text) override;
    void SetDeleteEnabled(bool enabled) override;
    void SetCentringEnabled(bool enabled) override;
    void ShowTool(int32_t toolMode) override;
    void ShowNodes() override;
    bool MagnifierVisible() const override;
    void ShowMagnifier(int32_t x, int32_t y) override;
    void HideMagnifier() override;
    void OpenInsertPopup(int32_t x, int32_t y) override;
    void OpenLinkedInsertPopup(int32_t x, int32_t y) override;
    void ForgetDragOutline() override;
    bool NewDocument() override;

    // BlockPropertiesHost
    void StoreBlockText(std::string win1250) override;
    void StoreAltIsYes(uint8_t altIsYes) override;
    void ClearEditAnchor() override;
    void SetEditAnchorFromSelection() override;

private:
    void ConnectTools();
    void ConnectBlockCommands();
    void BuildInsertPopup();
    void BuildLinkedInsertPopup();
    // The selected block, 0 for none.
    int32_t SelectedBlock() const;
    // The selected block, when it is the one the properties window shows.
    int32_t EditedBlock() const;
    void TypeIntoSelectedBlock(const QString& text);

    Parts Ui;
    MouseTools Mouse;
    std::optional<MagnifierBridge> Magnifier;
    QMenu* RxPopupMenu1;
    QMenu* LinkedInsertPopup;    // the block kinds offered where a dragged link was dropped
    int32_t PropertiesBlock = 0; // the block the properties window shows, 0 for none
};
