#pragma once
// The list builders the value combos run when they open, looked up by list kind ("LMX", "STP",
// "FXC", "MAFX", "FXMST", letter case ignored) for `CntCombo` and by the descriptor's domain type for
// `Cnt_Combo`. The program's builders are installed by installProgramBuilders; a test puts its own in
// their place, and reset() brings the program's back.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "params/labels/pickers/picker_value_list.h"

class StSVirPRGCont;

// What a `CntCombo` builder reads at an opening: the kind and index it was opened with, the target
// control's value, text and range (the combo's own MinX and MaxX for a kind without a target) and the
// details the target gives.
struct LayerPickerOpening {
    std::string kind;  // upper case
    int index = 0;
    int channel = 0;
    int layer = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t value = 0;
    std::string valueText;
    int domain = 0;
    int mixP = 0;
    bool dbOn = false;
    int param = 0;
    int dBt = 0;
};

// A builder fills the cleared list and answers whether there is a list (an empty one counts).
using KindListBuilder = std::function<bool(const LayerPickerOpening&, PickerValueList&)>;
// A `Cnt_Combo` builder reads the descriptor (range, index, formatter codes) and its two address numbers.
using DomainListBuilder = std::function<bool(const StSVirPRGCont&, int channel, int layer, PickerValueList&)>;

namespace PickerLists {

// The builder of a kind or domain; empty when it has none.
KindListBuilder builderForKind(std::string_view kind);
DomainListBuilder builderForDomain(int domainType);

// Puts a builder in place of a kind's or domain's (an empty function removes it).
void setKindBuilder(std::string_view kind, KindListBuilder builder);
void setDomainBuilder(int domainType, DomainListBuilder builder);

// The program's builders, installed by reset().
void installProgramBuilders();
void reset();

}  // namespace PickerLists
