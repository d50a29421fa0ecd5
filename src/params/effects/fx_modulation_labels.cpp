/*
 * Turns stored modulation and panel values into display text. Modulation fields are dispatched by
 * grid column, panel values by a label code looked up in a table. Box names come from the chain in
 * edit and parameter names from the effect definition table, so the same number can read
 * differently as those change. A column or code without its own rule reads as a plain decimal.
 */
#include "params/effects/fx_modulation_labels.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_value_labels.h"
#include "params/text/control_source_lists.h"
#include "params/text/label_formatting.h"
#include "params/text/scale_labels.h"
#include "params/text/value_lists.h"

namespace FX_Fun_Module {

namespace {

using LabelFormatting::CodeText;

// The effect chain's own sources, named where the program's control-source list has MIDI numbers
// or the layer's modulators. Every other number reads as in that list.
constexpr CodeText kEffectSources[] = {
    {38, "FX ASR 2"},  {39, "FX FUN 2"}, {40, "FX LFO 2"},    {41, "Data + Mpr"}, {42, "FX FUN 4"},
    {110, "FX ASR 1"}, {111, "ASR 2"},   {112, "FX FUN 1"},   {113, "FUN 2"},     {114, "FX LFO 1"},
    {115, "FX LFO 1PH"}, {116, "LFO 2"}, {118, "FX FUN 3"},
};

constexpr std::int64_t kNoBox = -1;
constexpr std::int64_t kLastBox = 15;

std::string boxText(std::int64_t box) {
    if (box == kNoBox) return "NONE";
    if (box < 0 || box > kLastBox) return {};
    std::string name;
    // The name is looked up only when the current slot has an entry; otherwise the text ends after
    // the colon and spaces. Stored boxes count from 0 and shown ones from 1, so 2 gives "Box 3:
    // " plus the name.
    const int slot = editState().Cur_Chain;
    if (editState().ZR5Chain.contains(slot)) {
        name = editState().ZR5Chain(slot).FXBOXNAME[static_cast<std::size_t>(box)];
    }
    return "Box " + std::to_string(box + 1) + ":   " + name;
}

// The stored parameter value is the record index within the algorithm's block; a missing block or
// record gives an empty text.
std::string parameterName(std::int64_t fxid, std::int64_t record) {
    const auto fields = FX_Module::parameterRecord(fxid, record);
    return fields ? fields->name : std::string();
}

using Label = std::string (*)(std::int64_t);

struct PanelCode {
    std::int64_t code;
    Label label;
};

// Searched from the front by code, so the entries can be grouped by label function instead of
// sorted.
constexpr PanelCode kPanelCodes[] = {
    {86, ZR5_Labels_Module::PEPModControl},  {91, ZR5_Labels_Module::PEPModControl},
    {98, ZR5_Labels_Module::PEPModControl},  {103, ZR5_Labels_Module::PEPModControl},
    {87, ZR5_Labels_Module::PEPLASRMODE},    {92, ZR5_Labels_Module::PEPLASRMODE},
    {88, ZR5_Labels_Module::PEPASR},         {89, ZR5_Labels_Module::PEPASR},
    {90, ZR5_Labels_Module::PEPASR},         {93, ZR5_Labels_Module::PEPASR},
    {94, ZR5_Labels_Module::PEPASR},         {95, ZR5_Labels_Module::PEPASR},
    {96, ZR5_Labels_Module::PEPLFOMinMax},   {97, ZR5_Labels_Module::PEPLFOMinMax},
    {99, ZR5_Labels_Module::PEPLFOShape},    {100, ZR5_Labels_Module::PEPLFOPhase},
};

}  // namespace

std::string FXF_ModControl(std::int64_t value) { return FXF_ModControl_norm(value); }

std::string FXF_ModControl_norm(std::int64_t value) {
    std::string_view text;
    // The effect names must be tried first, because the general list has other names for these
    // numbers: 116 gives "LFO 2" here, while 117 has no entry and falls through.
    if (LabelFormatting::codeText(kEffectSources, value, text)) return std::string(text);
    return ZR5_Labels_Module::PEPModControl_norm(value);
}

// The algorithm id matters only for the parameter column, and the display and unit types only for
// the adjust and depth columns. The caller chooses the types that fit the column, since both
// columns use them unchanged.
std::string Let_FXMOD_VALUELAB(std::int64_t fxid, std::int64_t column, std::int64_t displayType,
                               std::int64_t unitType, std::int64_t value) {
    switch (column) {
        case kTargetBoxColumn:
            return boxText(value);
        case kTargetParameterColumn:
            return parameterName(fxid, value);
        case kAdjustColumn:
        case kDepthColumn:
            return FX_Module::Let_FX_VALUELAB(displayType, unitType, value);
        case kSourceColumn:
            return FXF_ModControl(value);
        default:
            return LabelFormatting::decimal(value);
    }
}

std::string Let_FXCOM_VALUELAB(std::int64_t code, std::int64_t value) {
    const auto found = std::find_if(std::begin(kPanelCodes), std::end(kPanelCodes),
                                    [code](const PanelCode& entry) { return entry.code == code; });
    // An unlisted code still shows its value: code 101 with value 5 gives "5".
    return found == std::end(kPanelCodes) ? LabelFormatting::decimal(value) : found->label(value);
}

}  // namespace FX_Fun_Module
