#pragma once
// ButtonInOutClass: the algorithm window's two-state picture button. It shows the skin picture its
// model names at (0, 0), toggles on a release inside and raises ChangeValue with the new value once
// it has been repainted. SetValue shows a value and raises nothing.

#include <QWidget>

#include <functional>

#include "widgets/algorithm/alg_in_out_button_model.h"

namespace Widgets {

class ButtonInOutClass : public QWidget {
public:
    // `index` is the button's place in its control array.
    explicit ButtonInOutClass(QWidget* parent = nullptr, int index = -1, bool outMod = false);

    std::function<void(ButtonInOutClass&, int value)> ChangeValue;

    int index() const { return index_; }
    AlgInOutButtonModel& button() { return model_; }
    const AlgInOutButtonModel& button() const { return model_; }
    int Value() const { return model_.Value; }

    void SetValue(int value);
    void Pic_Up(QPainter& g);
    void Pic_Dn(QPainter& g);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawFace(QPainter& g, bool pressed);

    AlgInOutButtonModel model_;
    int index_;
};

}  // namespace Widgets
