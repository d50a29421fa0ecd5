#pragma once
// ParameterP: the modulation wheel (kind 30) and the pitch wheel (kind 31) of the on-screen keyboard,
// a thumb in a vertical well with the largest value at the top. A drag, the up and down arrow keys
// and the wheel change the value within the bounds; each change is stored, repainted and then
// reported through ValueChanged (the window reads Value). SetValue, which incoming MIDI uses, stores
// and repaints without an event. Other kinds hold a value but paint nothing and take no presses.
//
// Range (value units per pixel) is set by SetMinMax from the height; when it is unusable (equal
// bounds, a well no taller than its thumb) the thumb stays at the top and drags do nothing.

#include <QString>
#include <QWidget>

#include <functional>

namespace Widgets {

class ParameterP : public QWidget {
    Q_OBJECT

public:
    static constexpr int kModulation = 30;
    static constexpr int kPitch = 31;

    explicit ParameterP(QWidget* parent = nullptr);

    std::function<void(ParameterP&)> ValueChanged;

    int Value = 0;
    int Min = 0;
    int Max = 0;
    int mValue = 0;  // the value last shown
    float Range = 0.0f;
    int CntType = 0;
    int Offset = 0;
    int ValueLabWidth = 0;
    QString Caption;
    QString ValueLabel;
    int Param = 0;
    int ValueLabIndex = 0;

    void Event_Open();
    void SetMinMax(int min, int max);
    // Stores v (held to Max, so a stale or foreign value never puts the thumb outside the well);
    // repaints unless v is below 0 or already shown.
    void SetValue(int v);
    void Increment(int step);
    // The thumb's top edge in the control.
    int thumbTop() const;

    // The handlers of the pointer, wheel and keys, in the control's own coordinates. A press returns
    // true when a drag follows; a key returns true when handled (key codes 30 up, 31 down).
    bool Event_MouseDown() const;
    void Event_MouseDrag(int y);
    void Event_MouseWheel(int deltaY);
    bool Event_KeyDown(int key);
    void PaintVertic(QPainter& g);
    void Repaint();
    void reDraw(bool eraseBackground);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isWheel() const { return CntType == kModulation || CntType == kPitch; }
    bool dragging_ = false;
};

}  // namespace Widgets
