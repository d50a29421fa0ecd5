#pragma once
// The kit's layer-parameter chooser on the screen: the menu of kit_parameter_chooser_model.h popped
// up at a screen point. It answers the layer parameter number chosen, 9999 for "    NONE " and -1
// when the menu is dismissed.

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace TemplateKit {

class KitParameterChooser {
public:
    // Pops the menu up at the screen point (x, y) and waits for the choice.
    std::int64_t PopLayParInx(std::int64_t x, std::int64_t y) const;

    // Tests answer the pop-up here; without it a menu opens at the screen point.
    std::function<std::optional<int>(const std::vector<platform::MenuItem>&, QPoint)> popUp;
};

}  // namespace TemplateKit
