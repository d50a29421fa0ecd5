#pragma once
// The Qt side of the panel overlays: a pane embedded hidden in its host that, while open, covers
// the host with the grey-64 dimmer (made anew at every paint) and shows the skinned panel BarCan4
// with the overlay's controls. It places itself and the panel as OverlayPanelModel has them, hands
// the model presses and keys, and raises the host's OnShow and OnHide at the model's moments: OnShow
// once the overlay is laid out and before it becomes visible, OnHide once it is parked and invisible.

#include <QWidget>

#include <functional>
#include <string>

#include "editors/program/info/overlay_panel_model.h"
#include "widgets/grid/grid_host.h"

class QKeyEvent;

namespace ProgramInfo {

// A grid's captions from a function of the row (counted from 1) and the column.
class CaptionSource final : public Widgets::GridHost {
public:
    std::function<std::string(int row, int column)> caption;
    QString GetCaption(int value, int column) override;
};

class OverlayContainer : public QWidget {
public:
    // Raised to the host; without a handler nothing is raised.
    std::function<void()> OnShow;
    std::function<void()> OnHide;

    // The panel that holds the overlay's controls.
    QWidget* BarCan4() const { return panel_; }

protected:
    // `skinArgument` is the first integer handed to the panel skin painter.
    OverlayContainer(QWidget* parent, int skinArgument);
    // Binds the overlay to its model, once the owner has made it.
    void bindPanel(OverlayPanelModel& panel);

    // Places the overlay and its panel as the model has them.
    void applyPlace();
    // Hands a key to the model by the first byte of its text (Return 13, Enter 3); always false.
    bool keyDown(const QKeyEvent& key);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The panel's backdrop: the group-panel skin at the panel's size, made at every opening.
    void makeBackdrop();

    OverlayPanelModel* model_ = nullptr;
    QWidget* panel_ = nullptr;
    int skinArgument_ = 0;
};

// A place of the overlay's model as a Qt rectangle.
QRect rectOf(const OverlayRect& r);

// The first byte of a key's text as the overlays count keys: 13 for Return, 3 for Enter.
int overlayKeyByte(const QKeyEvent& key);

}  // namespace ProgramInfo
