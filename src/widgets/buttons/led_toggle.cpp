/*
 * Draws one picture cell of a shared LED set and flips the value on a click. Both paint paths end
 * in drawCell, which looks the set up anew at each paint, so a changed Typex shows at the next
 * repaint.
 */
#include "widgets/buttons/led_toggle.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "widgets/skin/widget_state.h"

namespace {

// The LED set of each Typex; any other Typex has none.
const Visual_Par_Module::LedSet* ledSetOf(int typex) {
    // Has to come before the sets are read, since it is the call that provides them.
    Visual_Par_Module::EnsureLEDs();
    WidgetState& state = widgetState();
    // The order is the meaning of Typex: 0 picks LedRd, 5 picks LedRdm.
    const Visual_Par_Module::LedSet* sets[] = {&state.LedRd, &state.LedYe,  &state.LedGr,
                                               &state.LedPi, &state.LedYem, &state.LedRdm};
    if (typex < 0 || typex >= static_cast<int>(std::size(sets))) return nullptr;
    return sets[typex];
}

}  // namespace

LEDClass::LEDClass(QWidget* parent) : QWidget(parent) {}

void LEDClass::SetValue(int value) {
    Value = value;
    reDraw(false);
}

void LEDClass::reDraw(bool /*erase*/) {
    update();
}

void LEDClass::PicUP(QPainter& g) const {
    drawCell(g, Value);
}

void LEDClass::PicDN(QPainter& g) const {
    drawCell(g, 2);
}

void LEDClass::drawCell(QPainter& g, int cell) const {
    const Visual_Par_Module::LedSet* set = ledSetOf(Typex);
    if (set == nullptr || cell < 0 || cell >= Visual_Par_Module::kLedCells) return;
    const QImage& picture = (*set)[static_cast<std::size_t>(cell)];
    if (!picture.isNull()) g.drawImage(QPoint(0, 0), picture);
}

void LEDClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    if (mDown) {
        PicDN(g);
    } else {
        PicUP(g);
    }
}

void LEDClass::mousePressEvent(QMouseEvent* event) {
    mDown = true;
    repaint();
    event->accept();  // Qt then sends the release here, wherever it happens
}

void LEDClass::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // another mouse button is still held
    const int x = static_cast<int>(std::floor(event->position().x()));
    const int y = static_cast<int>(std::floor(event->position().y()));
    // On a 14 x 10 LED a release at x = 14 still counts, one at y = 10 does not.
    if (x >= 0 && x <= width() && y >= 0 && y <= height() - 1) {
        // Any value other than 0 goes to 0, so a Value of 2 also turns off.
        SetValue(Value == 0 ? 1 : 0);
        if (handlers.Click) handlers.Click(*this, Value);
    }
    mDown = false;
    repaint();
}
