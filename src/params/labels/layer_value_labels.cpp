#include "params/labels/layer_value_labels.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/layer_object.h"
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
    int first;
    int last;
    Kind kind;
    Formatter format = nullptr;
    const char* suffix = nullptr;
    bool pickerOnly = false;  // a picker form: not named for the mixer cells
};

constexpr LayerRow fmt(int first, int last, Formatter f) { return {first, last, Kind::Format, f}; }
constexpr LayerRow fmt(int n, Formatter f) { return {n, n, Kind::Format, f}; }
constexpr LayerRow suffix(int n, const char* s) { return {n, n, Kind::Suffix, nullptr, s}; }
constexpr LayerRow decimal(int first, int last) { return {first, last, Kind::Decimal}; }

const auto kLayerRows = std::to_array<LayerRow>({
    {0, 1, Kind::KeyMap},
    fmt(2, L::PEP1Xpose),
    fmt(3, L::PEP1KeyTrk), fmt(220, L::PEP1KeyTrk),
    fmt(4, L::PEP1VelTrk), fmt(221, L::PEP1VelTrk), fmt(223, L::PEP1VelTrk), fmt(225, 226, L::PEP1VelTrk),
    fmt(5, L::PEP1AltMethod),
    fmt(6, L::PEPOFFON), fmt(21, 27, L::PEPOFFON),
    suffix(7, " ST"), suffix(218, " ST"),
    fmt(8, L::PEP1PlayBack), fmt(13, L::PEP1PlayBack), fmt(85, L::PEP1PlayBack),
    fmt(9, L::PEPModControl), fmt(14, L::PEPModControl), fmt(17, L::PEPModControl), fmt(83, L::PEPModControl),
    fmt(86, L::PEPModControl), fmt(91, L::PEPModControl), fmt(98, L::PEPModControl), fmt(103, L::PEPModControl),
    fmt(136, 139, L::PEPModControl), fmt(212, L::PEPModControl), fmt(214, L::PEPModControl),
    fmt(217, L::PEPModControl), fmt(222, L::PEPModControl), fmt(224, L::PEPModControl),
    fmt(227, L::PEPModControl), fmt(282, 283, L::PEPModControl),
    fmt(10, 11, L::PEP2VelZone),
    fmt(12, L::PEP2PBMode),
    fmt(15, 16, L::PEP2MinMax),
    fmt(18, L::PEP2S),
    fmt(28, 34, L::PEPASR), fmt(44, 50, L::PEPASR), fmt(60, 66, L::PEPASR), fmt(88, 90, L::PEPASR),
    fmt(93, 95, L::PEPASR),
    fmt(35, 40, L::PEPPERCENT), fmt(51, 57, L::PEPPERCENT), fmt(67, 73, L::PEPPERCENT), fmt(144, L::PEPPERCENT),
    fmt(41, L::PEPEnvMode),
    fmt(42, L::PEPLoopSeg), fmt(58, L::PEPLoopSeg), fmt(74, L::PEPLoopSeg),
    fmt(43, L::PEPLoopX), fmt(59, L::PEPLoopX), fmt(75, L::PEPLoopX),
    fmt(76, L::PEPDB), fmt(213, L::PEPDB), fmt(215, 216, L::PEPDB), fmt(323, L::PEPDB),
    fmt(84, L::PEPPANT),
    fmt(87, L::PEPLASRMODE), fmt(92, L::PEPLASRMODE),
    fmt(96, 97, L::PEPLFOMinMax), fmt(101, 102, L::PEPLFOMinMax),
    fmt(99, L::PEPLFOShape), fmt(104, L::PEPLFOShape),
    fmt(100, L::PEPLFOPhase), fmt(105, L::PEPLFOPhase),
    fmt(112, 119, L::PEPModFunControl),
    fmt(120, 123, L::PEPFunFun),
    fmt(124, 126, L::PEPEnvCntAdj), fmt(128, 130, L::PEPEnvCntAdj), fmt(132, 134, L::PEPEnvCntAdj),
    fmt(140, 142, L::PEPEnvCntAdj),
    fmt(127, L::PEPEnvDBAdj), fmt(135, L::PEPEnvDBAdj), fmt(143, L::PEPEnvDBAdj),
    fmt(131, L::PEPEnvDBKey),
    fmt(210, L::PEPLevKeyTrk),
    suffix(211, " dB"),
    suffix(219, " ct"),
    fmt(228, L::PEP_L10Hz),
    fmt(277, L::PEPINSERT),
    {1277, 1277, Kind::Format, L::PEPINSERTclean, nullptr, true},
    {278, 279, Kind::AuxSend},
    fmt(280, L::PEPFXMODE),
    fmt(281, L::PEPUSEFX),
    fmt(290, 291, L::PEPDBPERCENT),
    fmt(292, 293, L::PEPPREPOST),
    fmt(301, L::PEP2AltInput),
    fmt(320, L::PEPOutPanMode), fmt(325, L::PEPOutPanMode),
    decimal(19, 20), decimal(79, 80), decimal(300, 300), decimal(326, 326),
});

const LayerRow* layerRow(int parameter) {
    for (const LayerRow& row : kLayerRows)
        if (parameter >= row.first && parameter <= row.last) return &row;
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

constexpr int kAux1Send = 278;
constexpr int kAux1Type = 290;  // the unit switch of send 278; 291 is that of 279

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
