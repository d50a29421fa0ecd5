// The rows of the domain types: one row holds all that a control does by its domain, so the control
// looks its row up once in place of asking its domain type at each step.

#include <array>
#include <initializer_list>

#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/control_state.h"
#include "params/control/master_value_key.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

using namespace ParameterDomains;

namespace {

std::string decimalText(int value) { return std::to_string(value); }

// A text, or the value as a number where the text is empty: the master pages' fields show a value
// the instrument holds outside their texts (0 where the texts start at 1) rather than a blank field.
std::string textOrNumber(std::string text, int value) { return text.empty() ? decimalText(value) : text; }

bool isOneOfGroups(int v, std::initializer_list<int> values) {
    for (const int candidate : values) {
        if (v == candidate) return true;
    }
    return false;
}

// The effect domains' way of showing a value, which the params layer's state sets.
void showWith(StSVirPRGCont& control, void (StSVirPRGCont::*show)()) {
    if (show) (control.*show)();
}


using parameter_store::Key;

// A setup control's value is one of the setup effects (any channel of a channel block), of the
// setup base (a row of the common page or the tempo group) or of its zone.
Key setupKey(int zone, int parameter) {
    if (setup_effects::rowOfNumber(parameter).row != nullptr) return parameter_keys::setupEffectsKey(parameter);
    const setup_parameters::SetupParameter* row = setup_parameters::find(parameter);
    if (row != nullptr && row->isBase()) return parameter_keys::setupBaseKey(parameter);
    return parameter_keys::zoneKey(zone, parameter);
}

// The key each domain type's control shows its value under, as the key makers give it: a DSP block
// control's in the layer's DSP block tables, a modulation field's in its row (the control's index)
// and column (its code), the effect values in the chain in edit, a master value in the master's
// common and MIDI values or else in its effects, a setup value in the setup's effects, its base or
// its zone.
std::optional<Key> layerKeyOf(const StSVirPRGCont& c, int channel, int layer) {
    if (c.Group == kAlgorithmBlockGroup) return parameter_keys::dspKey(channel, layer, c.xIndex);
    return parameter_keys::layerKey(channel, layer, c.xIndex);
}
std::optional<Key> commonKeyOf(const StSVirPRGCont& c, int channel, int) { return parameter_keys::commonKey(channel, c.xIndex); }
std::optional<Key> organKeyOf(const StSVirPRGCont& c, int channel, int) { return parameter_keys::organKey(channel, c.xIndex); }
// An info-page entry control shows the entry of its element in the table of the channel it shows.
std::optional<Key> entryKeyOf(const StSVirPRGCont& c, int channel, int) { return parameter_keys::entryKey(channel, c.xIndex); }
std::optional<Key> rackKeyOf(const StSVirPRGCont& c, int, int) {
    return parameter_keys::rackKey(editState().Cur_Chain, c.BoxNo, c.xIndex);
}
std::optional<Key> panelKeyOf(const StSVirPRGCont& c, int, int) {
    if (c.Group != effect_parameters::kModulationGroup) return parameter_keys::panelKey(editState().Cur_Chain, c.xIndex);
    const int column = effect_parameters::columnOfCode(c.Param);
    if (column < 0) return std::nullopt;
    return parameter_keys::modulationKey(editState().Cur_Chain, c.xIndex, column);
}
std::optional<Key> masterKeyOf(const StSVirPRGCont& c, int, int) { return masterValueKey(c.xIndex); }
std::optional<Key> setupKeyOf(const StSVirPRGCont& c, int, int layer) { return setupKey(layer, c.xIndex); }
}  // namespace

const StSVirPRGCont::DomainRow& StSVirPRGCont::rowOf(int domainType) {
    using Row = DomainRow;
    using C = StSVirPRGCont;
    using Edit = Row::Edit;
    // The event fields, named apart from the domain codes (kLayer is both).
    constexpr unsigned fChannel = Row::kChannel;
    constexpr unsigned fLayer = Row::kLayer;
    constexpr unsigned fControl = Row::kControl;
    constexpr unsigned fChainAndBox = Row::kChainAndBox;
    constexpr unsigned fNone = Row::kNoField;

    static const std::array<Row, 8> kRows{{
        {kProgramCommon, fChannel, Edit::ToPage, true, true, fChannel, true, false, &C::InitCOM, &C::ValueLabCOM,
         [](C& c, int channel, int) { c.SetValueCOM(channel); },
         [](const C& c, int channel, int, int value) -> std::optional<std::string> {
             if (c.Domain == -1) return decimalText(value);
             if (c.Domain == 99) return value < 0 ? std::string("NONE") : decimalText(value);
             return formatters().Let_PrgCommon_Label(channel, c.xIndex, value);
         }, &commonKeyOf},
        {kEffectPanels, fChannel | fLayer, Edit::ToEffectBox, true, true, fControl, true, false, &C::InitPRG,
         &C::ValueLabPRG, [](C& c, int, int) { showWith(c, controlState().showEffectPanelValue); }, nullptr,
         &panelKeyOf},
        {kEffectRack, fNone, Edit::ToEffectBox, false, true, fControl | fChainAndBox, true, false, nullptr,
         &C::ValueLabFXR, [](C& c, int, int) { showWith(c, controlState().showEffectRackValue); }, nullptr,
         &rackKeyOf},
        {kOrganMode, fChannel, Edit::ToPage, true, true, fChannel, true, false, &C::InitPRG, &C::ValueLabQH7,
         [](C& c, int channel, int) { c.SetValueQH7(channel); },
         [](const C& c, int channel, int, int value) -> std::optional<std::string> {
             if (c.Domain == -1) return decimalText(value);
             if (c.Domain == 99 || c.Param == organ_parameters::code(organ_parameters::ValueText::UpsideDown))
                 return decimalText(c.Max - value);
             return formatters().Let_QH7_Label(channel, c.Param, value);
         }, &organKeyOf},
        {kLayer, fChannel | fLayer, Edit::ToLayerOrBlock, true, true, fChannel | fLayer, true, true, &C::InitPRG,
         &C::ValueLabPRG, [](C& c, int channel, int layer) { c.SetValueLAY(channel, layer); },
         [](const C& c, int channel, int layer, int value) -> std::optional<std::string> {
             if (c.Domain == 0) return formatters().Let_Layer_Label(channel, layer, c.xIndex, value);
             if (c.Domain == 5) return formatters().Let_AlgMod_Label(c.MixP, c.xIndex - 100 * c.MixP - 400, value);
             if (c.Domain == -1) return decimalText(value);
             return std::nullopt;
         }, &layerKeyOf},
        {kMaster, fNone, Edit::ToPage, true, true, fControl, true, false, &C::InitMST, &C::ValueLabMST,
         [](C& c, int, int) { c.SetValueMST(); },
         [](const C& c, int, int, int value) -> std::optional<std::string> {
             const ValueFormatters& f = formatters();
             if (c.Group == 30 || c.Group == 31) return textOrNumber(f.Let_MIDI_Label(c.Param, value), value);
             if (isOneOfGroups(c.Group, {1, 3, 5, 7, 23, 27})) return f.Let_Setup_Label(c.Param, value);
             if (c.Group == -1) return decimalText(value);
             return std::nullopt;
         }, &masterKeyOf},
        {kSetup, fControl | fLayer, Edit::ToPage, true, true, fControl | fLayer, true, false, &C::InitSTP,
         &C::ValueLabSTP, [](C& c, int, int) { c.SetValueSTP(); },
         [](const C& c, int, int, int value) -> std::optional<std::string> {
             if (c.Group == -1) return decimalText(value);
             return formatters().Let_Setup_Label(c.Param, value);
         }, &setupKeyOf},
        {kInfoPage, fChannel, Edit::ToChannelTable, false, false, fNone, false, false, &C::InitCOM, nullptr,
         [](C& c, int channel, int) { c.SetValueVIR(channel); }, nullptr, &entryKeyOf},
    }};
    static const Row kNothing{};
    // A domain with no row of its own whose page edits by key alone (DomainPage::byKey): its edits go
    // to the page with the channel and layer, and it shows the store's value as a number.
    static const Row kByKey{0, fChannel | fLayer, Edit::ToPage, true, false, fNone, true, false, &C::InitPRG,
                            &C::ValueLabMST, [](C& c, int channel, int layer) { c.showValue(channel, layer); },
                            [](const C&, int, int, int value) -> std::optional<std::string> {
                                return decimalText(value);
                            }};
    for (const Row& row : kRows) {
        if (row.type == domainType) return row;
    }
    const DomainPage* page = pageOf(domainType);
    return page != nullptr && page->byKey() ? kByKey : kNothing;
}
