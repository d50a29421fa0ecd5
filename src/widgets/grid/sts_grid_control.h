#pragma once
// StsGridControl: the program's own list and grid control. The model (GridModel) holds the rows, the
// selection and the scroll state; this canvas paints it, hands it the pointer, wheel and keys, and
// raises its events as signals. Captions, cell pictures and the drag text come from the host
// (GridHost). A drag of the selection carries the host's drag text under one private MIME type.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/grid/grid_host.h"
#include "widgets/grid/grid_model.h"

class QDrag;
class QMimeData;

namespace Widgets {

class StsGridControl : public QWidget {
    Q_OBJECT

public:
    // The MIME type of the text that a drag of a grid selection carries.
    static constexpr const char* kDragMimeType = "application/x-zr5n-grid-selection";

    explicit StsGridControl(QWidget* parent = nullptr);

    GridModel& model() { return model_; }
    const GridModel& model() const { return model_; }
    void setHost(GridHost* host) { host_ = host; }
    GridHost* host() const { return host_; }

    // The operations hosts call (see GridModel).
    void Initialize(int w0, int w1, int w2, int cols) { model_.Initialize(w0, w1, w2, cols); }
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) {
        model_.ChangeMode(mode, ids, n, heading);
    }
    void SetValue(int value, bool scroll) {
        syncSize();
        model_.SetValue(value, scroll);
    }
    int GetValue() const { return model_.GetValue(); }
    void setRows(int n) { model_.setRows(n); }
    int getRows() const { return model_.getRows(); }
    void setRow(int r) { model_.setRow(r); }
    bool isSelected(int r) const { return model_.isSelected(r); }
    std::vector<int> Selected() const { return model_.Selected(); }
    void SelectAll() { model_.SelectAll(); }
    void SetCustomColors(int scheme, bool repaint) { model_.SetCustomColors(scheme, repaint); }
    // Sets the height that shows whole rows within h.
    void ResizeMe(int h, int w);
    void PaintMe() { reDraw(false); }
    void reDraw(bool erase);
    // Draws the visible row that shows the value onto a painter in control coordinates.
    void PaintRow(QPainter& g, int value);

    // The drag item of a selection drag: the host's drag text under kDragMimeType.
    QMimeData* makeDragData() const;
    // Runs a drag to its drop; tests replace it.
    std::function<void(QDrag&)> runDrag;

signals:
    void ValueChanged(int value, int column);
    void Pop(int value, int column, int x, int y);
    void PopHeader(int row);
    void Double_Click();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The model works in the control's current size, also before the control is first shown.
    void syncSize();
    void startDrag(int x, int y);

    GridModel model_;
    GridHost* host_ = nullptr;
    bool gestureOwned_ = false;
};

}  // namespace Widgets
