#pragma once
// The two-state LED switch of the layer editors (mute and solo), 14 x 10 pixels. Released it shows
// the cell of its value (0 off, 1 on) of the LED set chosen by Typex; held it shows the pressed cell.
// A release inside toggles the value between 0 and 1 and raises Click with the new value while the
// pressed look is still on; a release outside changes nothing.
//
// The LED sets are those of Visual_Par_Module::EnsureLEDs; with a Typex or Value that names no
// cell, or a cell the skin could not make, nothing is drawn.

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

class LEDClass : public QWidget {
    Q_OBJECT

public:
    explicit LEDClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(LEDClass&, int value)> Click;
    };
    Handlers handlers;

    int Value = 0;       // 0 off, 1 on; 2 names the pressed cell
    int Typex = 0;       // 0 red, 1 yellow, 2 green, 3 pink, 4 solo lamp, 5 mute lamp
    bool mDown = false;  // a mouse button went down on the LED and is not yet released

    void SetValue(int value);
    // Deferred repaint of the whole LED; Qt repaints what lies under it by itself, so `erase`
    // changes nothing.
    void reDraw(bool erase);
    // Cell Value, or the pressed cell, of the chosen set at (0, 0).
    void PicUP(QPainter& g) const;
    void PicDN(QPainter& g) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawCell(QPainter& g, int cell) const;
};
