#pragma once
// ParameterKIT: the template-kit control on the screen. It paints its model (ui/kit/kit_control_model.h)
// by type: a value label with a small arrow (panel), an LED, a horizontal slider with its value label
// to the left, a knob from a film strip over its value strip, a vertical slider with a scale over its
// value label, or a value label alone (drag box), each with its caption; and it hands the model the
// pointer and the wheel. The value labels show the control's value.
//
// Left, Top, Width and Height of the model are where the control sits: Init places the widget there.
// The design canvas sets the definition, then calls Init and reDraw.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ui/kit/kit_control_model.h"

namespace TemplateKit {

class ParameterKIT : public QWidget, public KitControlModel {
public:
    explicit ParameterKIT(QWidget* parent = nullptr);

    // Colours, value text size, nValue := -999, the layout and LabP by type; places the widget at
    // Left, Top, Width x Height.
    void Init();
    // Left and Top, and the widget with them.
    void placeAt(int left, int top);

    // Painting, by the steps of one paint event.
    void Repaint(QPainter& g);
    void SetCaption(QPainter& g, const std::string& text);
    void ValueLab(QPainter& g, const std::string& text);
    void PaintKnob(QPainter& g);
    void PaintSlidH(QPainter& g);
    void PaintSlidV(QPainter& g);
    void PaintLed(QPainter& g);
    void FocusSet(QPainter& g);
    void FocusOut();
    // LabP becomes the bevelled value-label background of w x h.
    void DrawBevel(int w, int h);
    void SetMenus() {}
    void MakeBevel() {}
    void PopCnt(int /*x*/, int /*y*/, QWidget* /*window*/) {}

    // The value-label background as Init built it.
    const QImage& labPicture() const { return labPicture_; }

    int ledWidth() const override;
    int ledHeight() const override;
    void reDraw(bool erase) override;
    void repaintNow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QImage& ledPicture(int cell) const;
    QImage surfacePicture() const;  // ContrLabSurf(BackValue); null outside the table
    void buildLabPicture();

    QImage labPicture_;
    bool opened_ = false;
    bool pressTaken_ = false;
};

}  // namespace TemplateKit
