#pragma once

#include <QFrame>
#include <cstdint>

class LayerSpinBox;
class LiveEditGrid;
class QLabel;
class QPushButton;
class UserValueEdits;
class VariableStore;

// The array view of the analysis window (Panel1): one z-layer of one variable as a grid, laid
// over the variables list while it is open. Typed values go to the run side, not into the store.
class ArrayView : public QFrame {
    Q_OBJECT
public:
    explicit ArrayView(QWidget* parent);

    // The variables shown, and where typed values go; both null or both set.
    void SetStore(const VariableStore* store, UserValueEdits* edits) {
        Store = store;
        Edits = edits;
    }
    // The variable whose view is open, 0 while closed.
    int32_t ShownArray() const { return Shown; }

    // Shows layer z of variable v; false, with nothing changed, when there is no such layer.
    bool ShowArrayLayer(int32_t v, int32_t z);
    // Opens on layer 1 of variable v; false, with nothing changed, when there is no variable v.
    bool Open(int32_t v);
    void Close();
    // The cells of the layer shown take the current elements.
    void RefreshArrayView();

    LiveEditGrid* StringGrid2;
    LayerSpinBox* SpinEdit2;
    QPushButton* BitBtn1;

protected:
    // The heading and the grid span the view, the layer's controls keep to its bottom.
    void resizeEvent(QResizeEvent* event) override;

signals:
    // A typed value was stored into an element of this variable.
    void ElementStored(int32_t variable);
    // "Przełącz na listę" was pressed.
    void ListRequested();

private:
    void SpinEdit2Change(int layer);
    void StringGrid2SetEditText(int row, int column, const QString& text);

    const VariableStore* Store = nullptr;
    UserValueEdits* Edits = nullptr;
    int32_t Shown = 0;
    QFrame* HeadingStrip;
    QLabel* Label4;
    QLabel* Label6;
};
