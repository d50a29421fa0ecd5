#pragma once
// The silver picture button of the MIDI set-up window (the three page buttons and "DEFAULT
// VALUES"): a bar picture with a right end cap, a centred caption, a darker look while the mouse
// button is held on it, and Changed on a release inside it. It has no latched state.

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace MidiSetup {

class MSButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCaptionPixels = 11;   // the caption's font size, whatever FontSize holds
    static constexpr int kReleasedBrightness = 15;
    static constexpr int kPressedBrightness = -30;

    explicit MSButton(QWidget* parent = nullptr);

    int CommandFlag = 0;            // set by the window; the button does not read it
    int Style = 16;                 // 16 or 18: the picture set; any other draws nothing
    int FontSize = 12;              // the caption's baseline below topOffset
    QString Caption;
    bool Down = false;              // pressed look
    QColor ForeColor{Qt::black};    // caption colour
    int topOffset = 0;

    std::function<void()> OpenMe;   // raised once, when the button opens (first polished)
    std::function<void()> Changed;  // raised by a release inside the button

    void SetCaption(const QString& text);
    void PaintMe(QPainter& g);
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Event_Open();
    bool opened_ = false;
};

}  // namespace MidiSetup
