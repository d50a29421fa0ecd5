#pragma once
// The top bar of the bank panels: dark ground, a black well with glass around the LCD display, the
// strip along the bottom, the glass over the whole bar (at least 1000 pixels wide) and the logo mark.

class QPainter;
class QRect;

namespace BankTopBar {

// Paints a bar of `bar`'s size whose LCD display stands at `lcd`, at the screen scale `scale`.
void BarCan5_Paint(QPainter& g, const QRect& bar, const QRect& lcd, double scale);

}  // namespace BankTopBar
