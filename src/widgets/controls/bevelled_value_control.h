#pragma once
// JustCont: an integer value shown as text in a small bevelled box with an optional caption. As a
// value field (kind 0) it paints itself, opens a pop-up of the layers of the current channel's
// program in edit (command type 1) or of the zones of the setup in edit (command type 2) on a press
// on its value box, and steps with the wheel. As a drag field (kind 5) it reports presses and
// releases. Other kinds only carry their geometry.
//
// Command types label the value: 0 the number, 1 "Layer n", 2 "Zone n" (n counted from 1); other
// types leave ValueLabel as the window set it. SetValue holds the value to Max, so a stale value never
// labels a layer or zone that does not exist.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace Widgets {

class JustCont : public QWidget {
    Q_OBJECT

public:
    enum Kind { ValueField = 0, Led = 1, HorizontalSlider = 2, Knob = 3, VerticalSlider = 4, DragField = 5 };

    explicit JustCont(QWidget* parent = nullptr);

    // Events to the window. ShowMenu answers true to keep the built-in pop-up shut.
    std::function<void(JustCont&, int)> ValueChanged;
    std::function<bool(JustCont&)> ShowMenu;
    std::function<void(JustCont&)> Right_Click;
    std::function<void(JustCont&, int)> Mouse_UP;
    std::function<void(JustCont&)> Pop_Cnt;

    int mValue = 0;
    int Min = 0;
    int Max = 0;
    QString Caption;
    QString ValueLabel;
    int CntType = 0;
    int CommandType = 0;
    int Align = 0;
    QImage LabP;
    int ValueLabWidth = 0;
    bool HasBevel = false;
    int BackValue = 0;
    int KnLeft = 0;
    int KnTop = 0;
    int CapLeft = 0;
    int Offset = 0;
    int SliderSize = 0;
    int SliderZone = 0;
    float Range = 0.0f;
    int KnobIndex = 0;
    int nValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    int DownB = 0;
    QColor LayParCaptionColor{0, 0, 0};
    QColor LayParLabColor{0, 0, 0};
    QColor LayParCntColor{0, 0, 0};
    int LayParCntFontSize = 0;
    // The control's index in its group of like controls; -1 turns the wheel off, below 2 the value
    // text is bold. A control outside a group counts as index 0.
    int Index = 0;

    int Value() const { return mValue; }
    void setValue(int v);
    int ValueQ() const { return mValue; }
    void setValueQ(int v);

    void Init();
    void SetMinMax(int min, int max);
    void SetValue(int v);
    void Increment(int step);
    void PutValue(int v);
    void SetCaption(const QString& text);
    void ValueLab(const QString& text);
    void DrawBevel(int width, int height);
    // Opens the built-in pop-up with its corner offset (dx, dy) from the pointer, for command types 1
    // and 2; a choice reaches PutValue.
    void SetMenus(int dx, int dy);
    int GetValueV(int y) const;
    void reDraw(bool eraseBackground);
    // The label of a value for the command type.
    QString labelOf(int v) const;

    // Handlers in the control's own coordinates. A press returns true when its release is reported.
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseUp(int x, int y);
    void Event_MouseWheel(int deltaY);
    void Repaint(QPainter& g);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage plainBox(const QImage& fill) const;
    bool opened_ = false;
    bool pressTaken_ = false;
};

}  // namespace Widgets
