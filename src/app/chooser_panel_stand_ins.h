#pragma once
// Stand-ins for the bank and category button panels of the program chooser until the panels
// themselves are placed in it: one button per named bank that has a list, one per main category.
// A click hands the bank or the category to the given function, which lists it in the chooser's grid.

#include <QRect>

#include <functional>

class QWidget;

namespace app {

QWidget* makeBankPanelStandIn(QWidget* parent, const QRect& at, std::function<void(int bank)> listBank);
QWidget* makeCategoryPanelStandIn(QWidget* parent, const QRect& at, std::function<void(int category)> listCategory);

}  // namespace app
