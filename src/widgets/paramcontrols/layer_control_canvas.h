#pragma once
// The canvas of a layer parameter control: a widget that paints its model and hands it the pointer,
// the wheel and, where the look asks for it, the loss of focus. It is what a value picker sees of
// the control (PickerTarget) and opens the picker beside itself on PopCnt. The single-layer control
// and the grouped control are canvases with their own looks.
//
// The open event (Open: Init, unless a look needs more) runs once, on the first show or paint, unless
// the host ran Init before.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "widgets/paramcontrols/shared/layer_control_model.h"
#include "widgets/pickers/picker_target.h"

namespace ParamControls {

class LayerControlCanvas : public QWidget, public LayerControlModel, public PickerTarget {
    Q_OBJECT

public:
    LayerControlCanvas(const Look& look, QWidget* parent);

    void Init();

    // Opens the value picker beside the control for a host window whose left and top on the screen
    // are x and y.
    void PopCnt(int x, int y, QWidget* host);

    using LayerControlModel::PutValue;
    void PutValue(std::int64_t value) override;
    std::int64_t pickerValue() const override { return mValue; }
    std::string pickerValueText() const override { return ValueLabel; }
    std::int64_t pickerMin() const override { return Min; }
    std::int64_t pickerMax() const override { return Max; }

    int controlWidth() const override { return width(); }
    int controlHeight() const override { return height(); }
    Size ledSize() const override;
    void reDraw(bool erase) override;
    void repaintNow() override;

    // The value background of the control type, as Init or DrawBevel set it up.
    QImage labPicture() const;
    // The pixels the value text has in its value box, and the font a value field draws it in: 11
    // points, smaller for a text longer than the room, so that it reads whole.
    int valueTextRoom() const;
    QFont valueTextFont(bool bold) const;
    // Draws the whole control.
    void Repaint(QPainter& g) const;
    // The parts every kind of control shares.
    void paintLed(QPainter& g) const;
    void paintKnob(QPainter& g) const;
    void paintSliderV(QPainter& g) const;
    void paintSliderH(QPainter& g) const;

signals:
    void ValueChanged(int value);
    void ShowMenu();
    void Right_Click();
    void Mouse_UP(int value);
    void Pop_Cnt();

protected:
    void raiseValueChanged(int value) override { emit ValueChanged(value); }
    void raiseShowMenu() override { emit ShowMenu(); }
    void raiseRightClick() override { emit Right_Click(); }
    void raiseMouseUp(int value) override { emit Mouse_UP(value); }
    void raisePopCnt() override { emit Pop_Cnt(); }

    // What the open event does.
    virtual void Open() { Init(); }
    // Runs before each paint: a control that asks its host for the value text does it here.
    virtual void prepareValueText() {}

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void repaintGeneric(QPainter& g) const;
    void paintGenericCaption(QPainter& g) const;
    void paintGenericValue(QPainter& g, const QImage& lab) const;

    bool opened_ = false;
    bool pressTaken_ = false;  // the control took the press and follows the drag and the release
};

}  // namespace ParamControls
