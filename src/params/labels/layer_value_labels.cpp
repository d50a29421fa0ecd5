#include "params/labels/layer_value_labels.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/layer_object.h"
#include "model/layer_parameter_description.h"
#include "model/object_store.h"
#include "model/program_banks.h"
#include "model/edit_state.h"
#include "params/text/control_source_lists.h"
#include "params/labels/object_name_labels.h"
#include "params/tables/tables_state.h"
#include "params/tables/program_value_arrays.h"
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
const LayerRow kInsertChainPickerRow{Kind::Format, L::PEPINSERTclean, nullptr, true};

const LayerRow* layerRow(int parameter) {
    if (parameter == kInsertChainPicker) return &kInsertChainPickerRow;
    const layer_parameters::LayerParameter* p = layer_parameters::find(parameter);
    if (!p) return nullptr;
    for (const TextRow& row : kTextRows)
        if (row.text == p->text) return &row.row;
    return nullptr;
}

std::string dec(int value) { return std::to_string(value); }

std::string keyMapText(int value) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store || !store->KeyMap.contains(value)) return dec(value);
    return dec(value) + " " + store->KeyMap[value].Name();
}

// An effect send by its unit switch (0 decibels, otherwise percent); an unknown switch gives
// the decimal value.
std::string auxSendText(std::optional<int> unitSwitch, int value) {
    if (!unitSwitch) return dec(value);
    if (*unitSwitch != 0) return dec(value) + " %";
    return L::PEPDBFX(value);
}

using layer_parameters::kAux1Send;
using layer_parameters::kAux1Type;  // the unit switch of send 278; 291 is that of 279

// The unit switch of send 278 or 279 in the editor's values of the channel and layer.
std::optional<int> editorSendSwitch(int channel, int layer, int parameter) {
    if (channel < 0 || channel >= New_ProgramModule::kChannels) return std::nullopt;
    if (layer < 0 || layer >= New_ProgramModule::kLayerCells) return std::nullopt;
    return tablesState().PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(kAux1Type + parameter - kAux1Send)];
}

// The same switch in the layer of the current channel's program in edit.
std::optional<int> editSendSwitch(int layer, int parameter) {
    const int channel = editState().CUR_CHANNEL;
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return std::nullopt;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (!program || layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return std::nullopt;
    const auto& values = program->LAY_X[static_cast<std::size_t>(layer)]->DAT_L;
    return values[static_cast<std::size_t>(kAux1Type + parameter - kAux1Send)];
}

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
    return rowText(*row, value, isAuxSend(*row) ? editorSendSwitch(channel, layer, parameter) : std::nullopt);
}

std::string Let_Layer_LabelX(int layer, int parameter, int value) {
    const LayerRow* row = layerRow(parameter);
    if (!row || row->pickerOnly) return "";
    return rowText(*row, value, isAuxSend(*row) ? editSendSwitch(layer, parameter) : std::nullopt);
}

namespace {

enum class CommonKind {
    Format,     // the row's formatter
    Layer,      // the layer text of the row's layer parameter
    Words,      // the row's words for 0, 1, ...; any other value decimal
    OffOn,      // "OFF" below 1, otherwise "ON"
    MainSec,    // 0 "MAIN", otherwise "SEC."
    Suffix,     // decimal followed by the row's suffix
    Song,       // "NONE" above 59999, otherwise decimal, a blank and the song's name
    AuxSend,    // by the unit switch of the send
};

struct CommonRow {
    int first;
    int last;
    CommonKind kind;
    Formatter format = nullptr;
    int layerParameter = 0;  // Layer: the number for `first`; the rows of a run follow it
    std::array<std::string_view, 3> words{};
    const char* suffix = nullptr;
};

constexpr CommonRow cfmt(int first, int last, Formatter f) { return {first, last, CommonKind::Format, f}; }
constexpr CommonRow layerText(int first, int last, int layerParameter) {
    return {first, last, CommonKind::Layer, nullptr, layerParameter};
}
constexpr CommonRow kinded(int first, int last, CommonKind kind) { return {first, last, kind}; }
constexpr CommonRow words(int n, std::array<std::string_view, 3> w) {
    return {n, n, CommonKind::Words, nullptr, 0, w};
}

const auto kCommonRows = std::to_array<CommonRow>({
    kinded(8, 8, CommonKind::Song),
    cfmt(37, 37, L::PEP1VelTrk), cfmt(53, 53, L::PEP1VelTrk),
    cfmt(38, 38, L::PEPPORTO),
    words(40, {"OFF", "Velm 1", "Velm 2"}),
    cfmt(52, 52, L::PEPOFFON), cfmt(105, 105, L::PEPOFFON),
    {55, 55, CommonKind::Suffix, nullptr, 0, {}, " dB"},
    words(57, {"Fixed", "+MIDI"}),
    layerText(61, 65, 91),
    // Function generators 2 and 4 share the layer texts of generator 2 (operation, then inputs).
    layerText(67, 67, 121), layerText(77, 77, 121),
    layerText(68, 68, 113), layerText(69, 69, 113), layerText(78, 78, 113), layerText(79, 79, 113),
    layerText(71, 71, 103), layerText(72, 73, 101), layerText(74, 74, 105), layerText(75, 75, 104),
    kinded(83, 83, CommonKind::MainSec), kinded(95, 95, CommonKind::MainSec), kinded(107, 107, CommonKind::MainSec),
    kinded(86, 87, CommonKind::AuxSend),
    cfmt(90, 91, L::PEPModControl),
    kinded(100, 100, CommonKind::OffOn), kinded(102, 104, CommonKind::OffOn),
    words(176, {"dB", "%"}), words(177, {"dB", "%"}),
    cfmt(186, 187, L::PEPPREPOST),
    cfmt(84, 84, L::PEPFXCHAIN), cfmt(96, 96, L::PEPFXCHAIN), cfmt(108, 108, L::PEPFXCHAIN),
    // The picker forms of the song and effect-chain rows (number + 1000).
    cfmt(1008, 1008, L::PEPSONGNAMEclean),
    cfmt(1084, 1084, L::PEPFXCHAINclean), cfmt(1096, 1096, L::PEPFXCHAINclean),
    cfmt(1108, 1108, L::PEPFXCHAINclean),
});

const CommonRow* commonRow(int parameter) {
    for (const CommonRow& row : kCommonRows)
        if (parameter >= row.first && parameter <= row.last) return &row;
    return nullptr;
}

// The layer parameter whose text a program-level row shows: a run counts up from its first number.
int layerNumberOf(const CommonRow& row, int parameter) { return row.layerParameter + (parameter - row.first); }

constexpr int kLastSongId = 59999;
constexpr int kCommonAux1Send = 86;
constexpr int kCommonAux1Type = 176;  // the unit switch of send 86; 177 is that of 87

std::string songText(int value) {
    if (value > kLastSongId) return "NONE";
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store || !store->Song.contains(value)) return dec(value);
    return dec(value) + " " + store->Song[value].Name();
}

std::optional<int> commonSendSwitch(int channel, int parameter) {
    if (channel < 0 || channel >= New_ProgramModule::kChannels) return std::nullopt;
    const auto& values = tablesState().PRG_COM[static_cast<std::size_t>(channel)];
    return values[static_cast<std::size_t>(kCommonAux1Type + parameter - kCommonAux1Send)];
}

std::string commonSendText(std::optional<int> unitSwitch, int value) {
    if (unitSwitch == 0) return value == 0 ? "OFF" : dec(value - 96) + " dB";
    if (unitSwitch == 1) return dec(value) + " %";
    return dec(value);
}

std::string wordText(const CommonRow& row, int value) {
    if (value >= 0 && value < static_cast<int>(row.words.size()) && !row.words[static_cast<std::size_t>(value)].empty())
        return std::string(row.words[static_cast<std::size_t>(value)]);
    return dec(value);
}

}  // namespace

std::string Let_PrgCommon_Label(int channel, int parameter, int value) {
    const CommonRow* row = commonRow(parameter);
    if (!row) return dec(value);
    switch (row->kind) {
        case CommonKind::Format: return row->format(value);
        case CommonKind::Layer: return Let_Layer_Label(channel, 0, layerNumberOf(*row, parameter), value);
        case CommonKind::Words: return wordText(*row, value);
        case CommonKind::OffOn: return value < 1 ? "OFF" : "ON";
        case CommonKind::MainSec: return value == 0 ? "MAIN" : "SEC.";
        case CommonKind::Suffix: return dec(value) + row->suffix;
        case CommonKind::Song: return songText(value);
        case CommonKind::AuxSend: return commonSendText(commonSendSwitch(channel, parameter), value);
    }
    return dec(value);
}

}  // namespace Layer_Module
