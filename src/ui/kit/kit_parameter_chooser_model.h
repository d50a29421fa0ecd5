#pragma once
// The kit's layer-parameter chooser without a screen: the menu of layer parameters from which a
// binding row of a kit control takes its parameter. A leading "    NONE " entry clears the row; the
// parameters sit in 19 groups, each a submenu whose items carry the layer parameter numbers in a
// fixed order and show the names of the layer parameter catalogue, read each time the menu is built.

#include <optional>
#include <span>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace TemplateKit {

inline constexpr int kChooserNone = 9999;     // the answer of "    NONE "
inline constexpr int kChooserNothing = -1;    // the answer when the menu is dismissed
inline constexpr const char* kChooserNoneCaption = "    NONE ";

// One submenu: its caption and the layer parameter numbers of its items, in display order.
struct KitChooserGroup {
    const char* caption;
    std::span<const int> numbers;
};

// The 19 submenus in display order.
std::span<const KitChooserGroup> kitChooserGroups();

// Whether a number is one of the chooser's items.
bool offeredByChooser(int number);

// The menu as data, built anew on every call: "    NONE " (tag 9999), then one item per group with
// its submenu (the item's caption from the catalogue, tag = the number). A group item carries no
// answer of its own (tag kChooserNothing).
std::vector<platform::MenuItem> layerParameterMenu();

// The chooser's answer for the tag a pop-up gave: the number of a parameter item, 9999 for
// "    NONE ", -1 when nothing was chosen or the tag is none of the menu's items.
int chooserAnswer(std::optional<int> tag);

}  // namespace TemplateKit
