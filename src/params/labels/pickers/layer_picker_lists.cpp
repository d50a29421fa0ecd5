/*
 * Fills a PickerOpening with the values a control can take. MakeLMX, MakeSTP and MakeMAFX first
 * copy the control's range, value and text into the opening, then walk that range with a formatter
 * suited to the parameter or add a ready-made list such as the key maps or programs. The formatter
 * also decides what is offered, since valueWalk drops values with an empty text.
 */
#include "params/labels/pickers/layer_picker_lists.h"

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/labels/pickers/picker_list_parts.h"
#include "params/text/label_formatting.h"
#include "params/text/scale_labels.h"
#include "params/text/value_lists.h"

namespace LayerPickerLists {

namespace {

using PickerLists::valueWalk;

using PickerLists::kDspBlockDomain;
using layer_parameters::kAltInput;
using layer_parameters::kAux1Type;
using layer_parameters::kAux2Type;
using LabelFormatting::kDbZero;
using PickerLists::kNoSong;

std::string dec(std::int64_t v) { return std::to_string(v); }

// Has to run before the rows are built, because the walks take their bounds from MinX and MaxX.
void copyTarget(PickerOpening& o, std::int64_t min, std::int64_t max, std::int64_t value, const std::string& text) {
    o.MinX = min;
    o.MaxX = max;
    o.OldValue = value;
    o.Caption = text;
}

void dbOrPercent(PickerOpening& o, bool db) {
    valueWalk(o.rows, o.MinX, o.MaxX, [db](int v) {
        return db ? dec(static_cast<std::int64_t>(v) - kDbZero) + " dB" : dec(v) + " %";
    });
}

// Every song id 1..MaxX with the id, one blank and the song's name, also for an empty song.
void songsByNumber(PickerOpening& o) {
    PickerLists::addInRange(o.rows, "0 NONE", kNoSong, o.MinX, o.MaxX);
    const ZR5Class* store = editState().ZR5OBJ;
    // Ids past the store's last cell are not looked up. Without a store the range up to MaxX is
    // still listed, song 5 as "5 " with no name.
    const std::int64_t last = store ? std::min<std::int64_t>(o.MaxX, store->Song.lastId()) : o.MaxX;
    for (std::int64_t s = 1; s <= last; ++s) {
        const std::string name = store ? store->Song[static_cast<int>(s)].Name() : std::string();
        if (!o.rows.add(dec(s) + " " + name, s)) return;
    }
}

}  // namespace

bool MakeLMX(PickerOpening& o, const LayerControlFacts& c, int p) {
    copyTarget(o, c.Min, c.Max, c.mValue, c.ValueLabel);
    const auto& f = ParameterDomains::formatters();
    // The domain is tested first because p then counts within the block: parameter 0 of a block
    // would otherwise get the key maps.
    if (c.Domain == kDspBlockDomain) {
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_AlgMod_Label(c.MixP, p, v); });
    } else if (p == kAltInput) {
        PickerLists::addOtherLayers(o.rows, c.channel, c.layer, o.MinX, o.MaxX);
    } else if (p == 0 || p == 1) {
        PickerLists::addKeyMaps(o.rows);
    } else if (PickerLists::isEnvelopeTime(p)) {
        valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return ZR5_Labels_Module::PEPASR(v); });
    } else if (PickerLists::isEnvelopeLevel(p)) {
        valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return ZR5_Labels_Module::PEPPERCENT(v); });
    } else if (p == kAux1Type || p == kAux2Type) {
        dbOrPercent(o, c.DB_ON);
    } else {
        valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return f.Let_Layer_Label(c.channel, c.layer, p, v); });
    }
    return true;
}

bool MakeSTP(PickerOpening& o, const SetupControlFacts& c, int index) {
    copyTarget(o, c.Min, c.Max, c.mValue, c.ValueLabel);
    const auto& f = ParameterDomains::formatters();
    const auto setupLabel = [&](int v) { return f.Let_Setup_Label(c.Param, v); };
    switch (index) {
        // MakePrgNo replaces the bounds, value and caption copied above with its own.
        case kProgramAssign: return PickerLists::MakePrgNo(o);
        case kRiffSong: songsByNumber(o); break;
        case kRiffSyncZone:
            valueWalk(o.rows, o.MinX, o.MaxX, setupLabel);
            // A second pass adds the same values as bare numbers, so that a typed number within
            // the range finds a row even where its label reads differently.
            valueWalk(o.rows, 1, o.MaxX, [](int k) { return dec(k); });
            break;
        default: valueWalk(o.rows, o.MinX, o.MaxX, setupLabel); break;
    }
    return true;
}

// Copies no target, so MinX and MaxX have to be set before the call; a fresh opening's 0 and 0
// would walk the value 0 alone.
bool MakeFXC(PickerOpening& o) {
    valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return FX_Fun_Module::Let_FXCOM_VALUELAB(0, v); });
    return true;
}

bool MakeMAFX(PickerOpening& o, const EffectRowFacts& r) {
    copyTarget(o, r.Min, r.Max, r.mValue, r.ValueLabel);
    const auto dbFrom96 = [](int v) { return dec(static_cast<std::int64_t>(v) - kDbZero) + " dB"; };
    switch (r.ParamType) {
        case 0: valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return dec(v); }); break;
        case 1: valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return dec(v) + " dB"; }); break;
        case 2:
            if (r.dBt == 0) {
                valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return v == 0 ? std::string("OFF") : dbFrom96(v); });
            } else {
                valueWalk(o.rows, o.MinX, o.MaxX, [](int v) { return dec(v) + " %"; });
            }
            break;
        case 3: valueWalk(o.rows, o.MinX, o.MaxX, [&](int v) { return v == -1 ? std::string("PRG") : dbFrom96(v); }); break;
        // An unlisted mode leaves the rows empty yet still answers true, unlike a kind that has no
        // list.
        default: break;
    }
    return true;
}

bool MakeFXMST(PickerOpening& /*opening*/) { return false; }

}  // namespace LayerPickerLists
