#pragma once
// MixComp: the canvas of one mixer channel strip. It hands the mouse to its MixCompModel and paints
// the whole strip into an off-screen buffer from the model's state on every paint event; a value that
// changes redraws its control into the buffer and asks for that rectangle only.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

#include "widgets/mixer/mix_comp_model.h"

class QPainter;

namespace Widgets::Mixer {

class MixComp : public QWidget, private MixCompDrawing {
public:
    explicit MixComp(QWidget* parent = nullptr, int channel = 0);

    MixCompModel& strip() { return model_; }
    const MixCompModel& strip() const { return model_; }
    void ValueChanged(int index, int value) { model_.ValueChanged(index, value); }

    void PaintMe_ZR5();
    void ValueCaption(int x, int y, const std::string& text, bool refresh);
    void ValueFXCaption(int x, int y, const std::string& text, bool refresh);
    // Asks for that rectangle to be repainted later on the event loop.
    virtual void reDrawRect(int x, int y, int width, int height, bool erase);

    const QImage& buffer() const { return BUFF; }
    // The value a control's picture was last drawn into the buffer with; nothing before its first
    // drawing. A test reads it as the strip paints to know what the screen shows, which the model's
    // values (set before any drawing) cannot tell.
    std::optional<int> drawnValueOf(int index) const;
    // The place of a control's picture (a knob's frame, the slider's track, a chain field, a button):
    // what a redraw of the control asks to repaint, beside a value caption.
    QRect placeOf(int index) const;
    // The source rectangle of a knob frame in its film strip.
    static QRect knobFrameSource(int frame) { return {51 * frame, 0, 50, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RedrawControl(int index) override;
    void DrawPressed(int index) override;
    void RefreshBounds(int index) override;

    void makeBuffer();
    QPoint pictureSpot(int index) const;
    std::string pictureOf(int index, bool pressed) const;
    void drawKnob(QPainter& g, int index);
    void drawSlider(QPainter& g);
    void refreshNow(const QRect& area);
    void drawn(int index) { drawnValues_[static_cast<std::size_t>(index)] = model_.Par_Value[static_cast<std::size_t>(index)]; }

    MixCompModel model_;
    QImage BUFF;
    QImage ValPic;
    QImage ValFxPic;
    int gWidth = 0;
    int gHeight = 0;
    bool bufferOnly_ = false;  // an immediate refresh shows the buffer as it stands
    bool pressTaken_ = false;
    std::array<std::optional<int>, kStripControls> drawnValues_{};
};

}  // namespace Widgets::Mixer
