/*
 * Turns a layer or program-common parameter number and a value into display text. A layer number
 * is looked up in the parameter description, whose text kind selects a row of kTextRows, and
 * rowText formats the value by that row. Program-common numbers take a parallel path through
 * commonText, which hands rows of kind Layer back to the layer path. Effect sends also need their
 * unit switch, read from the editor's tables or the program in edit, while key map and song names
 * come from the store; without that data the plain decimal is shown.
 */
#include "params/labels/layer_value_labels.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "params/labels/object_name_labels.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/tables/value_tables/tables_state.h"
#include "params/text/control_source_lists.h"
#include "params/text/scale_labels.h"
#include "params/text/value_lists.h"

namespace Layer_Module {

namespace {

namespace L = ZR5_Labels_Module;
using Formatter = std::string (*)(std::int64_t);

enum class Kind {
    Format,   // the row's formatter
    Suffix,   // decimal followed by the row's suffix
    Decimal,  // decimal, named by the table
    KeyMap,   // decimal, a blank and the key map's name
    AuxSend,  // by the unit switch of the send
};

// A Format row needs `format` set and a Suffix row needs `suffix`, since rowText uses them
// unchecked; the other kinds leave both null.
struct LayerRow {
    Kind kind;
    Formatter format = nullptr;
    const char* suffix = nullptr;
    bool pickerOnly = false;  // a picker form: not named for the mixer cells
};

using T = layer_parameters::ValueText;

// What each kind of value text stands for; a parameter's kind is its description row's.
struct TextRow {
    T text;
    LayerRow row;
};

constexpr TextRow fmt(T text, Formatter f) { return {text, {Kind::Format, f}}; }
constexpr TextRow suffix(T text, const char* s) { return {text, {Kind::Suffix, nullptr, s}}; }

// Searched in order by text kind. A kind left out here makes layerRow return null, which
// Let_Layer_Label shows as a decimal and Let_Layer_LabelX as the empty text.
const auto kTextRows = std::to_array<TextRow>({
    {T::Decimal, {Kind::Decimal}},
    {T::KeyMap, {Kind::KeyMap}},
    {T::AuxSend, {Kind::AuxSend}},
    suffix(T::SuffixST, " ST"),
    suffix(T::SuffixCt, " ct"),
    suffix(T::SuffixDB, " dB"),
    fmt(T::PEP1AltMethod, L::PEP1AltMethod),
    fmt(T::PEP1KeyTrk, L::PEP1KeyTrk),
    fmt(T::PEP1PlayBack, L::PEP1PlayBack),
    fmt(T::PEP1VelTrk, L::PEP1VelTrk),
    fmt(T::PEP1Xpose, L::PEP1Xpose),
    fmt(T::PEP2AltInput, L::PEP2AltInput),
    fmt(T::PEP2MinMax, L::PEP2MinMax),
    fmt(T::PEP2PBMode, L::PEP2PBMode),
    fmt(T::PEP2S, L::PEP2S),
    fmt(T::PEP2VelZone, L::PEP2VelZone),
    fmt(T::PEPASR, L::PEPASR),
    fmt(T::PEPDB, L::PEPDB),
    fmt(T::PEPDBPERCENT, L::PEPDBPERCENT),
    fmt(T::PEPEnvCntAdj, L::PEPEnvCntAdj),
    fmt(T::PEPEnvDBAdj, L::PEPEnvDBAdj),
    fmt(T::PEPEnvDBKey, L::PEPEnvDBKey),
    fmt(T::PEPEnvMode, L::PEPEnvMode),
    fmt(T::PEPFXMODE, L::PEPFXMODE),
    fmt(T::PEPFunFun, L::PEPFunFun),
    fmt(T::PEPINSERT, L::PEPINSERT),
    fmt(T::PEPLASRMODE, L::PEPLASRMODE),
    fmt(T::PEPLFOMinMax, L::PEPLFOMinMax),
    fmt(T::PEPLFOPhase, L::PEPLFOPhase),
    fmt(T::PEPLFOShape, L::PEPLFOShape),
    fmt(T::PEPLevKeyTrk, L::PEPLevKeyTrk),
    fmt(T::PEPLoopSeg, L::PEPLoopSeg),
    fmt(T::PEPLoopX, L::PEPLoopX),
    fmt(T::PEPModControl, L::PEPModControl),
    fmt(T::PEPModFunControl, L::PEPModFunControl),
    fmt(T::PEPOFFON, L::PEPOFFON),
    fmt(T::PEPOutPanMode, L::PEPOutPanMode),
    fmt(T::PEPPANT, L::PEPPANT),
    fmt(T::PEPPERCENT, L::PEPPERCENT),
    fmt(T::PEPPREPOST, L::PEPPREPOST),
    fmt(T::PEPUSEFX, L::PEPUSEFX),
    fmt(T::PEP_L10Hz, L::PEP_L10Hz),
});

// The insert chain's picker form, without the chain's number: an element of the pickers only.
constexpr int kInsertChainPicker = 1277;
// The last field makes Let_Layer_LabelX answer the empty text for this row, while Let_Layer_Label
// still formats it.
const LayerRow kInsertChainPickerRow{Kind::Format, L::PEPINSERTclean, nullptr, true};

// Finds the row that formats a parameter, or null when the number has no description or its kind
// has no row. The result points into static tables, so callers never free it.
const LayerRow* layerRow(int parameter) {
    if (parameter == kInsertChainPicker) return &kInsertChainPickerRow;
    const layer_parameters::LayerParameter* p = layer_parameters::find(parameter);
    if (!p) return nullptr;
    for (const TextRow& row : kTextRows)
        if (row.text == p->text) return &row.row;
    return nullptr;
}

std::string dec(int value) { return std::to_string(value); }

// The name is added only when there is a store and it contains the key map; otherwise the number
// stands alone, so 12 gives "12" or "12 " followed by the name.
std::string keyMapText(int value) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store || !store->KeyMap.contains(value)) return dec(value);
    return dec(value) + " " + store->KeyMap[value].Name();
}

// An effect send by its unit switch (0 decibels, otherwise percent); an unknown switch gives
// the decimal value.
std::string auxSendText(std::optional<int> unitSwitch, int value) {
    if (!unitSwitch) return dec(value);
    // Any switch other than 0 counts as percent: value 50 gives "50 %".
    if (*unitSwitch != 0) return dec(value) + " %";
    return L::PEPDBFX(value);
}

using layer_parameters::kAux1Send;
using layer_parameters::kAux1Type;  // the unit switch of send 278; 291 is that of 279

// The unit switch of send 278 or 279 in the editor's values of the channel and layer.
std::optional<int> editorSendSwitch(int channel, int layer, int parameter) {
    if (channel < 0 || channel >= New_ProgramModule::kChannels) return std::nullopt;
    if (layer < 0 || layer >= New_ProgramModule::kLayerCells) return std::nullopt;
    // The switches lie in the same order as the sends, so a send's distance from kAux1Send picks
    // its switch: 279 is one past 278 and reads 291, one past 290.
    return tablesState().PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(kAux1Type + parameter - kAux1Send)];
}

// The same switch in the layer of the current channel's program in edit.
std::optional<int> editSendSwitch(int layer, int parameter) {
    const int channel = editState().CUR_CHANNEL;
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return std::nullopt;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    // A missing program or a layer out of range yields no switch, and auxSendText then shows the
    // bare number.
    if (!program || layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return std::nullopt;
    const auto& values = program->LAY_X[static_cast<std::size_t>(layer)]->DAT_L;
    return values[static_cast<std::size_t>(kAux1Type + parameter - kAux1Send)];
}

// sendSwitch matters only to AuxSend rows; the callers pass nullopt for the others.
std::string rowText(const LayerRow& row, int value, std::optional<int> sendSwitch) {
    switch (row.kind) {
        case Kind::Format: return row.format(value);
        case Kind::Suffix: return dec(value) + row.suffix;
        case Kind::Decimal: return dec(value);
        case Kind::KeyMap: return keyMapText(value);
        case Kind::AuxSend: return auxSendText(sendSwitch, value);
    }
    return dec(value);
}

bool isAuxSend(const LayerRow& row) { return row.kind == Kind::AuxSend; }

}  // namespace

std::string Let_Layer_Label(int channel, int layer, int parameter, int value) {
    const LayerRow* row = layerRow(parameter);
    if (!row) return dec(value);
    // The switch is looked up only for sends, so channel and layer have no effect on other
    // parameters and need not be valid for them.
    return rowText(*row, value, isAuxSend(*row) ? editorSendSwitch(channel, layer, parameter) : std::nullopt);
}

std::string Let_Layer_LabelX(int layer, int parameter, int value) {
    const LayerRow* row = layerRow(parameter);
    if (!row || row->pickerOnly) return "";
    return rowText(*row, value, isAuxSend(*row) ? editSendSwitch(layer, parameter) : std::nullopt);
}

namespace {

namespace pc = program_common_parameters;

constexpr int kLastSongId = 59999;

// Values above 59999 are answered before the store is asked: 60000 gives "NONE", while 59999 is
// still looked up as a song.
std::string songText(int value) {
    if (value > kLastSongId) return "NONE";
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store || !store->Song.contains(value)) return dec(value);
    return dec(value) + " " + store->Song[value].Name();
}

// Uses the same offset rule as the layer sends, but per channel: send 87 is one past 86 and reads
// switch 177, one past 176.
std::optional<int> commonSendSwitch(int channel, int parameter) {
    if (channel < 0 || channel >= New_ProgramModule::kChannels) return std::nullopt;
    const auto& values = tablesState().PRG_COM[static_cast<std::size_t>(channel)];
    return values[static_cast<std::size_t>(pc::kAux1Type + parameter - pc::kAux1Send)];
}

std::string commonSendText(std::optional<int> unitSwitch, int value) {
    // Decibel values are offset by 96: 96 gives "0 dB", 90 gives "-6 dB", and 0 reads "OFF"
    // instead of -96. An absent switch equals neither 0 nor 1, so it ends at the plain decimal, as
    // does a switch of any other value.
    if (unitSwitch == 0) return value == 0 ? "OFF" : dec(value - 96) + " dB";
    if (unitSwitch == 1) return dec(value) + " %";
    return dec(value);
}

// The word for 0, 1, ...; any other value as a decimal.
std::string wordText(std::initializer_list<std::string_view> words, int value) {
    if (value >= 0 && value < static_cast<int>(words.size())) return std::string(words.begin()[value]);
    return dec(value);
}

// The text of a value by the kind its row gives.
std::string commonText(int channel, const pc::ProgramCommonParameter& p, int value) {
    using T = pc::ValueText;
    switch (p.text) {
        case T::Decimal: break;
        case T::Song: return songText(value);
        case T::PitchCents: return L::PEP1VelTrk(value);
        case T::Portamento: return L::PEPPORTO(value);
        case T::DrumRemap: return wordText({"OFF", "Velm 1", "Velm 2"}, value);
        case T::OffOnFormat: return L::PEPOFFON(value);
        case T::SuffixDB: return dec(value) + " dB";
        case T::PanMode: return wordText({"Fixed", "+MIDI"}, value);
        // Borrows the text of layer parameter p.layer. The layer argument is a fixed 0, which
        // would matter only if that parameter were an effect send.
        case T::Layer: return Let_Layer_Label(channel, 0, p.layer, value);
        case T::MainSec: return value == 0 ? "MAIN" : "SEC.";
        case T::AuxSend: return commonSendText(commonSendSwitch(channel, p.number), value);
        case T::ModControl: return L::PEPModControl(value);
        case T::OffOn: return value < 1 ? "OFF" : "ON";
        case T::SendUnit: return wordText({"dB", "%"}, value);
        case T::PrePost: return L::PEPPREPOST(value);
        case T::FxChain: return L::PEPFXCHAIN(value);
    }
    return dec(value);
}

// The picker form of a row (its number plus the picker offset): the song's or chain's name alone.
std::string pickerFormText(const pc::ProgramCommonParameter& p, int value) {
    // Only songs and effect chains have a picker form; the offset number of any other row gives
    // the decimal.
    if (p.text == pc::ValueText::Song) return L::PEPSONGNAMEclean(value);
    if (p.text == pc::ValueText::FxChain) return L::PEPFXCHAINclean(value);
    return dec(value);
}

}  // namespace

std::string Let_PrgCommon_Label(int channel, int parameter, int value) {
    // The number is tried as it stands first; only when no row has it is the picker offset
    // subtracted and the row sought again. A number that matches neither way is shown in decimal.
    if (const pc::ProgramCommonParameter* p = pc::find(parameter)) return commonText(channel, *p, value);
    if (const pc::ProgramCommonParameter* p = pc::find(parameter - pc::kPickerFormOffset)) {
        return pickerFormText(*p, value);
    }
    return dec(value);
}

}  // namespace Layer_Module
