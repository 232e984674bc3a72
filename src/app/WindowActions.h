#pragma once

#include "app/OnDemand.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "core/RedrawMode.h"
#include "core/RunGate.h"
#include "render/Picture.h"

class QString;
class QWidget;
class ExerciseWindow;
class Tcode;
class TinputEdit;
class Tlupa;
class Trun;
class Ttools;

// What the bridges ask of the main window itself.
class WindowActions : public RunGate {
public:
    virtual ~WindowActions() = default;

    // The window, as the parent of dialogs and for its size.
    virtual QWidget& Widget() = 0;
    virtual void Redraw(RedrawMode mode) = 0;
    // The run's current block and line, as Redraw(rmRunStep) shows them, drawing anew only
    // what moved since the last run step was shown.
    virtual void ShowRunStep() = 0;
    // Records the whole drawing shifted to (0, 0) with these options; the screen keeps its
    // picture, and the recording stays until the next redraw.
    virtual const Picture& RecordExport(const Options& options) = 0;
    // These blocks alone, recorded as an export records the flowchart, the screen untouched.
    virtual Picture PictureOf(const Flowchart& chart) const = 0;
    // The drawing as the last redraw or export recorded it.
    virtual const Picture& LastPicture() const = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // Captions, panels and menus follow whether a document is open.
    virtual void UpdateDocumentUi() = 0;
    // The caption and the document list's items follow the list.
    virtual void UpdateDocumentNames() = 0;
};

// The windows beside the main one: those start-up makes, and those made when first needed.
struct AttachedWindows {
    Ttools* Tools = nullptr;
    Trun* Run = nullptr;
    OnDemand<Tcode> Code;
    OnDemand<Tlupa> Lupa;
    OnDemand<TinputEdit> InputEdit;
    OnDemand<ExerciseWindow> Exercise;
};
