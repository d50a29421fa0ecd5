/*
 * Shows the layer-parameter menu at a screen point, or hands it to popUp when that is set, and
 * passes either answer through chooserAnswer, so both follow the same rules.
 */
#include "ui/kit/kit_parameter_chooser.h"

#include <QPoint>

#include "platform/dialogs/qt_menu.h"
#include "ui/kit/kit_parameter_chooser_model.h"

namespace TemplateKit {

std::int64_t KitParameterChooser::PopLayParInx(std::int64_t x, std::int64_t y) const {
    const std::vector<platform::MenuItem> items = layerParameterMenu();
    const QPoint at(static_cast<int>(x), static_cast<int>(y));
    if (popUp) return chooserAnswer(popUp(items, at));
    return chooserAnswer(platform::execMenu(items, at));
}

}  // namespace TemplateKit
