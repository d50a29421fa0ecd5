#pragma once
// The envelope editors: a breakpoint graph on a dark glass panel. Dragging a breakpoint sideways
// changes the time of its segment, up or down its level. The window that places one sets MaxX, MaxY
// and MinY (and AltCol) on model() before it opens, gives the times and levels with SetValueX and
// SetValueY, then calls Paint_Me(true); it hears of the user's changes through its handlers.
//
// The editor opens when it is first polished (or through Event_Open): the picture sits at (5, 5) and
// is 9 pixels narrower and lower than the control. The picture is redrawn whole only when the window
// or the mouse changes it; the paint event draws the frame and copies the picture.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "widgets/envelope/envelope_editor_model.h"

class EnvelopeEditorWidget : public QWidget {
public:
    EnvelopeEditorWidget(Envelope::Kind kind, QWidget* parent);

    struct Handlers {
        std::function<void(int index, std::int64_t value)> ValueChangedX;
        std::function<void(int index, std::int64_t value)> ValueChangedY;  // never raised by the ASR editor
    };
    Handlers handlers;

    Envelope::EditorModel& model() { return model_; }
    const Envelope::EditorModel& model() const { return model_; }
    // The envelope picture as last drawn.
    const QImage& SLF() const { return slf_; }

    void Initialize(int left, int top, int width, int height);
    void SetValueX(int index, std::int64_t value) { model_.SetValueX(index, value); }
    void SetValueY(int index, std::int64_t value) { model_.SetValueY(index, value); }
    // Redraws the whole picture; with refresh, then asks for a repaint.
    void Paint_Me(bool refresh);
    // Asks for a repaint; Qt repaints what lies under the see-through control itself, so `erase`
    // changes nothing.
    void reDraw(bool erase);
    // Initialize(5, 5, width - 9, height - 9) and Paint_Me(false). Runs once.
    void Event_Open();
    bool isOpen() const { return opened_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Envelope::EditorModel model_;
    QImage slf_;
    bool opened_ = false;
    bool held_ = false;  // the last press took a point: its moves and release are the editor's
};

// The general envelope: seven segments, levels -100 % .. +100 % held as 0 .. 200.
class EnvClass : public EnvelopeEditorWidget {
public:
    explicit EnvClass(QWidget* parent = nullptr) : EnvelopeEditorWidget(Envelope::Kind::General, parent) {}
};

// The amplitude envelope: seven segments, levels 0 % .. 100 %; never drawn in the alternative colours.
class EnvAmpClass : public EnvelopeEditorWidget {
public:
    explicit EnvAmpClass(QWidget* parent = nullptr) : EnvelopeEditorWidget(Envelope::Kind::Amplitude, parent) {}
};

// The ASR generator: delay, attack and release times of a fixed shape.
class EnvASRClass : public EnvelopeEditorWidget {
public:
    explicit EnvASRClass(QWidget* parent = nullptr) : EnvelopeEditorWidget(Envelope::Kind::Asr, parent) {}
};
