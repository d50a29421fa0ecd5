#pragma once
// The value lists of the picker that a virtual parameter control opens at the pointer, by the
// domain of its descriptor. Captions come from the same formatters that show the control's value
// (the clean variants where the display shows a placeholder for no object), so a row reads as the
// value reads elsewhere. The builders read the descriptor and never change it.

#include <cstdint>

#include "params/labels/pickers/picker_list_parts.h"

class StSVirPRGCont;

namespace DescriptorPickerLists {

using PickerLists::PickerOpening;

// Opens the list of the descriptor's parameter for the address (channel or zone, layer) the control
// was opened with: MinX and MaxX are the descriptor's range, OldValue `value`, Caption its value
// text, and the rows those of its domain's builder. False when the domain or its group has no list.
bool MakeList(PickerOpening& opening, const StSVirPRGCont& descriptor, int channel, int layer, std::int64_t value);

// The builders by domain, each of the form MakeList's table of domains calls: the opening, the
// descriptor, the channel (or zone) and the layer; a builder that has no use for an address ignores
// it. Each walks the opening's MinX..MaxX unless it says otherwise.
bool Make_COM(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 701
bool Make_QH7(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 707
bool Make_LAY(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 709
bool Make_MST(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 711, false for a group without a list
bool Make_STP(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 713
bool Make_FXF(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 703, false for a group without a list
bool Make_FXR(PickerOpening& opening, const StSVirPRGCont& d, int channel, int layer);  // 705

// What the descriptor picker reads of a multi-state button of the effect pages.
struct MultiStateButtonFacts {
    int TypeX = 0;  // 0 Main/Sub, 1 Post/Pre, 2 Auto/Main/Sub, 3 Prg/Post/Pre
    std::int64_t Value = 0;
    std::string ValueLabel;
};

// The positions of the button; false (no list) for a TypeX outside 0..3.
bool MakeFXMST(PickerOpening& opening, const MultiStateButtonFacts& button);

}  // namespace DescriptorPickerLists
