/*
 * Fills the list that opens when the user picks a value for a control. MakeList copies the
 * control's range, value and label into the opening and then hands over to the function registered
 * for the control's domain. That function walks the range and pairs the values with the same label
 * functions that the panels use, choosing the label code from the control's fields. A result of
 * false means that there is no list to open. Multi-state buttons take a separate way through
 * MakeFXMST, which has fixed position names.
 */
#include "params/labels/descriptor_picker_lists.h"

#include <array>
#include <string>
#include <vector>

#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effects_state.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/effects/fx_value_labels.h"
#include "params/labels/object_name_labels.h"
#include "params/labels/pickers/picker_list_parts.h"
#include "params/tables/value_tables/master/master_effect_table.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/text/scale_labels.h"
#include "params/text/value_lists.h"

namespace DescriptorPickerLists {

namespace {

using PickerLists::valueWalk;
namespace PD = ParameterDomains;

using PickerLists::kDspBlockDomain;
// Compared with the control's Domain field, which is not the DomainType that MakeList dispatches
// on.
constexpr int kControllerInitialDomain = 99;
constexpr int kCleanOffset = 1000;  // formatter code + 1000: the clean variant for choosers
using PickerLists::kNoSong;

std::string dec(std::int64_t v) { return std::to_string(v); }

bool oneOf(int n, std::initializer_list<int> set) {
    for (int m : set) {
        if (m == n) return true;
    }
    return false;
}

}  // namespace

// The unused last parameter stays because all list functions must fit the pointer type in
// DomainList.
bool Make_COM(PickerOpening& o, const StSVirPRGCont& d, int channel, int) {
    const auto& f = PD::formatters();
    // This case is tested first, since such a control's values are plain numbers, with "NONE" for
    // the negative ones, and xIndex plays no part.
    if (d.Domain == kControllerInitialDomain) {
        valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return v < 0 ? std::string("NONE") : dec(v); });
        return true;
    }
    // Song, insert chain and the two aux chains: clean labels, no text for an id without an object.
    const int code = oneOf(d.xIndex, {8, 84, 96, 108}) ? d.xIndex + kCleanOffset : d.xIndex;
    valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_PrgCommon_Label(channel, code, v); });
    return true;
}

bool Make_QH7(PickerOpening& o, const StSVirPRGCont& d, int channel, int) {
    const auto& f = PD::formatters();
    constexpr int kDrawbar = organ_parameters::code(organ_parameters::ValueText::UpsideDown);
    constexpr int kBarChoice = organ_parameters::code(organ_parameters::ValueText::BarChoice);
    if (d.Param == kDrawbar) {  // drawbars read upside down: 0 shows as 8
        // Only the text is turned round, not the value of the row: with a top of 8, value 0 reads
        // "8" and value 8 reads "0".
        const std::int64_t top = o.MaxX;
        valueWalk(o.rows, o.MinX, o.MaxX, [top](int v) { return dec(top - v); });
    } else if (d.Param == kBarChoice) {
        // The number and the label are joined without a separator, so any blank between them has
        // to come from the label.
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return dec(v) + f.Let_QH7_Label(channel, kBarChoice, v); });
    } else {
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_QH7_Label(channel, d.Param, v); });
    }
    return true;
}

bool Make_LAY(PickerOpening& o, const StSVirPRGCont& d, int channel, int layer) {
    const auto& f = PD::formatters();
    using layer_parameters::kAltInput;
    using layer_parameters::kInsertChain;
    const int p = d.xIndex;
    // The block case has to come first: its parameters use their own numbering, and the tests
    // below are meant for plain layer parameters.
    if (d.Domain == kDspBlockDomain) {  // block parameters are numbered 400 + 100 x block + p
        // Parameter 607 of block 2 gives 607 - 400 - 200 = 7, the number that the block's own
        // label function expects.
        const int inBlock = p - 400 - 100 * d.MixP;
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_AlgMod_Label(d.MixP, inBlock, v); });
    } else if (p == kAltInput) {
        PickerLists::addOtherLayers(o.rows, channel, layer, o.MinX, o.MaxX);
    } else if (p == 0 || p == 1) {
        // Key maps are added without the control's range, unlike the other lists here.
        PickerLists::addKeyMaps(o.rows);
    } else if (PickerLists::isEnvelopeTime(p)) {
        valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return ZR5_Labels_Module::PEPASR(v); });
    } else if (PickerLists::isEnvelopeLevel(p)) {
        valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return ZR5_Labels_Module::PEPPERCENT(v); });
    } else {
        // The insert chain alone switches to the clean label code; other layer parameters keep the
        // text that their control shows.
        const int code = p == kInsertChain ? p + kCleanOffset : p;
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_Layer_Label(channel, layer, code, v); });
    }
    return true;
}

bool Make_STP(PickerOpening& o, const StSVirPRGCont& d, int, int) {
    const auto& f = PD::formatters();
    // Two fields of the control are at work here: Param is the label code, while xIndex below
    // decides which kind of list is built.
    const auto setupLabel = [&](int v) { return f.Let_Setup_Label(d.Param, v); };
    switch (d.xIndex) {
        // The program list fills the opening by itself, and its result is passed on as it is.
        case setup_parameters::kProgramAssign: return PickerLists::MakePrgNo(o);
        case setup_parameters::kRiffSong:  // named songs only
            PickerLists::addInRange(o.rows, "0 NONE", kNoSong, o.MinX, o.MaxX);
            // The walk starts at 1 and not at MinX, because the entry for no song has just been
            // handled above.
            valueWalk(o.rows, 1, o.MaxX, [](int s) { return ZR5_Labels_Module::PEPSONGNAMEclean(s); });
            break;
        case setup_parameters::kRiffSyncZone:  // by zone name, then by number
            valueWalk(o.rows, o.MinX, o.MaxX, setupLabel);
            // A zone from 1 up can thus appear in two rows with the same value, so rows and values
            // do not match one to one.
            valueWalk(o.rows, 1, o.MaxX, [](int k) { return dec(k); });
            break;
        default: valueWalk(o.rows, o.MinX, o.MaxX, setupLabel); break;
    }
    return true;
}

bool Make_MST(PickerOpening& o, const StSVirPRGCont& d, int, int) {
    const auto& f = PD::formatters();
    namespace mm = New_MasterModule;
    if (oneOf(d.Group, {mm::kMidiGroup, mm::kMasterTableGroup})) {  // clean setup and song choosers
        // Codes 200 and 220 become 1200 and 1220, the clean variants.
        const int code = oneOf(d.Param, {200, 220}) ? d.Param + kCleanOffset : d.Param;
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_MIDI_Label(code, v); });
    } else if (oneOf(d.Group, {mm::kCompressorGroup, mm::kEqGroup, mm::kBarGroup})) {
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_Setup_Label(d.Param, v); });
    } else if (mm::isMasterEffectPageGroup(d.Group)) {
        // Code 101 becomes 1101 here; the other codes of these pages go to the label function
        // unchanged.
        const int code = d.Param == 101 ? d.Param + kCleanOffset : d.Param;
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_Setup_Label(code, v); });
    } else {
        // A group without a list leaves the rows untouched.
        return false;
    }
    return true;
}

bool Make_FXF(PickerOpening& o, const StSVirPRGCont& d, int, int) {
    const auto& f = PD::formatters();
    switch (d.Group) {
        case 3:  // FUN: the layer parameter whose labels the panel shares is xIndex
            valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_Layer_Label(0, 0, d.xIndex, v); });
            return true;
        case 5:  // LFO and ASR: the layer parameter number is in Param
            valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_Layer_Label(0, 0, d.Param, v); });
            return true;
        case 7: {  // MOD rows: the effect of the box the row targets
            const auto& ids = effectsState().MOD_BoxFXID;
            // The row number is checked against the table before it is used as an index; a control
            // outside it is treated as having effect 0.
            const bool row = d.xIndex >= 0 && static_cast<std::size_t>(d.xIndex) < ids.size();
            const int fxid = row ? ids[static_cast<std::size_t>(d.xIndex)] : 0;
            // The formats come from the control, which takes them over from the target parameter,
            // so they must be up to date before the list opens.
            valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) {
                return FX_Fun_Module::Let_FXMOD_VALUELAB(fxid, d.Param, d.Display_Type, d.Unit_type, v);
            });
            return true;
        }
        default: return false;
    }
}

bool Make_FXR(PickerOpening& o, const StSVirPRGCont& d, int, int) {
    // Display type and unit type settle the text completely, so no effect number or parameter
    // number is needed. Values with an empty text are left out of the list.
    valueWalk(o.rows, o.MinX, o.MaxX,
              [&](int v) { return FX_Module::Let_FX_VALUELAB(d.Display_Type, d.Unit_type, v); });
    return true;
}

// The value list of each domain whose controls open one; a control of another domain opens none.
struct DomainList {
    int domain;
    bool (*make)(PickerOpening& o, const StSVirPRGCont& d, int channel, int layer);
};

// To give another domain a list, add a row here; MakeList takes the first row whose domain
// matches.
constexpr DomainList kDomainLists[] = {
    {PD::kProgramCommon, Make_COM}, {PD::kOrganMode, Make_QH7},    {PD::kLayer, Make_LAY},
    {PD::kMaster, Make_MST},        {PD::kSetup, Make_STP},        {PD::kEffectPanels, Make_FXF},
    {PD::kEffectRack, Make_FXR},
};

bool MakeList(PickerOpening& o, const StSVirPRGCont& d, int channel, int layer, std::int64_t value) {
    // Range, old value and caption have to be set before the dispatch, because the list functions
    // read MinX and MaxX from the opening and not from the control.
    o.MinX = d.Min;
    o.MaxX = d.Max;
    o.OldValue = value;
    o.Caption = d.ValueLabel;
    for (const DomainList& list : kDomainLists) {
        if (list.domain == d.DomainType) return list.make(o, d, channel, layer);
    }
    // The opening already holds this control's range and caption by now, so callers must go by the
    // result and not by those fields.
    return false;
}

bool MakeFXMST(PickerOpening& o, const MultiStateButtonFacts& b) {
    static const std::array<std::vector<const char*>, 4> kPositions{{
        {"Main", "Sub"}, {"Post", "Pre"}, {"Auto", "Main", "Sub"}, {"Prg", "Post", "Pre"}}};
    // TypeX picks one of the four position lists, so anything outside 0 to 3 has to be turned away
    // before the lookup.
    if (b.TypeX < 0 || b.TypeX > 3) return false;
    const auto& positions = kPositions[static_cast<std::size_t>(b.TypeX)];
    o.MinX = 0;
    o.OldValue = b.Value;
    o.Caption = b.ValueLabel;
    // The value of a position is its place in the list: for type 2, "Auto" is 0, "Main" is 1 and
    // "Sub" is 2. Reordering the names would therefore change what a choice sets.
    for (std::size_t i = 0; i < positions.size(); ++i) o.rows.add(positions[i], static_cast<std::int64_t>(i));
    o.MaxX = o.rows.Count();
    return true;
}

}  // namespace DescriptorPickerLists
