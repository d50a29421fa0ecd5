/*
 * The button table is built on the first call, and callers get a reference to that same table from
 * then on.
 */
#include "loaders/load_all/select_load_layout.h"

namespace SelectLoadLayout {

const std::vector<Button>& Buttons() {
    static const std::vector<Button> buttons{
        {kOriginal, {41, 29, 209, 20}, "Send to original locations", false},
        {kCustom, {41, 70, 209, 20}, "Custom", true},
        {kCancel, {166, 159, 84, 20}, "Cancel", false},
    };
    return buttons;
}

}  // namespace SelectLoadLayout
