/*
 * Builds the sliders from the kPlaces table and finds them again by cell; a row keeps the table's
 * order, so both functions rely on the same index.
 */
#include "widgets/controls/function_sliders.h"

#include "widgets/controls/thin_slider.h"

namespace Widgets::FunctionSliders {

Row make(QWidget* parent, const std::function<void(int cell, int value)>& changed) {
    Row row{};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const Place& place = kPlaces[i];
        auto* slider = new HSlider(parent);
        slider->setObjectName(QStringLiteral("SliD(%1)").arg(place.cell));
        slider->setGeometry(place.left, place.top, kWidth, kHeight);
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setMin(kMin);
        slider->setMax(kMax);
        slider->setValue(0);
        const int cell = place.cell;
        // `changed` and `cell` are captured by value because the handler runs after this call has
        // returned.
        slider->Change = [changed, cell](HSlider&, int value) { changed(cell, value); };
        row[i] = slider;
    }
    return row;
}

HSlider* at(const Row& row, int cell) {
    for (std::size_t i = 0; i < kPlaces.size(); ++i)
        if (kPlaces[i].cell == cell) return row[i];
    return nullptr;
}

}  // namespace Widgets::FunctionSliders
