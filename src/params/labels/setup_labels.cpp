#include "params/labels/setup_labels.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/effects/fx_formatters.h"
#include "params/labels/bank_number_text.h"
#include "params/labels/master_scale_labels.h"
#include "params/labels/object_name_labels.h"
#include "params/labels/setup_value_labels.h"
#include "params/text/control_source_lists.h"
#include "params/text/key_names.h"
#include "params/text/label_formatting.h"
#include "params/text/value_lists.h"

namespace Setup_Module {
namespace {

using LabelFormatting::decimal;
using Formatter = std::string (*)(std::int64_t);

// Codes whose text is another module's formatter of the value.
struct Delegated {
    int code;
    Formatter formatter;
};

constexpr Delegated kDelegated[] = {
    {5, ZR5_Labels_Module::SEP_Status},         {7, ZR5_Labels_Module::SEP_BankMode},
    {9, ZR5_Labels_Module::PEPOFFON},           {11, ZR5_Labels_Module::SEP_NoteMap},
    {14, ZR5_Labels_Module::SEP_VelCurve},      {18, ZR5_Labels_Module::SEP_ModDest},
    {22, ZR5_Labels_Module::SEP_EnEx},          {23, ZR5_Labels_Module::SEP_RibSec},
    {24, ZR5_Labels_Module::SEP_RibNum},        {25, ZR5_Labels_Module::SEP_SWType},
    {26, ZR5_Labels_Module::SEP_Estate},        {27, ZR5_Labels_Module::SEP_BMP},
    {30, ZR5_Labels_Module::PEPOFFON},          {31, ZR5_Labels_Module::SEP_ArpLatch},
    {32, ZR5_Labels_Module::SEP_ArpOrder},      {33, ZR5_Labels_Module::SEP_ArpBeat},
    {34, ZR5_Labels_Module::SEP_ArpLimit},      {35, ZR5_Labels_Module::SEP_ArpVel},
    {40, ZR5_Labels_Module::SEP_RSyncZone},     {41, ZR5_Labels_Module::SEP_RSyncType},
    {42, ZR5_Labels_Module::SEP_RSrcTrack},     {43, ZR5_Labels_Module::SEP_RTempo},
    {62, ZR5_Labels_Module::SEP_ArpSync},       {63, ZR5_Labels_Module::SEP_ArpBeatsNew},
    {68, ZR5_Labels_Module::SEP_PadParam},      {103, ZR5_Labels_Module::PEPModControl},
    {117, ZR5_Labels_Module::SEP_FXChnRT},      {121, ZR5_Labels_Module::SEP_DrumPadMode},
    {122, ZR5_Labels_Module::PEPFXOUT},         {167, ZR5_Labels_Module::SEP_InpCh},
    {81, ZR5_Labels_Module::SEP_ShiftPat},      {82, ZR5_Labels_Module::SEP_VelPat},
    {101, ZR5_Labels_Module::PEPFXCHAIN},       {1101, ZR5_Labels_Module::PEPFXCHAINclean},
    {6, ZR5_Labels_Module::MSF_Destin},         {107, FX_Fun_Module::FXF_Gain},
    {108, ZR5_Labels_Module::SCE_25088_Frq},    {109, ZR5_Labels_Module::SCE_EQWidth},
    {110, ZR5_Labels_Module::SCE_228ms},        {111, ZR5_Labels_Module::SCE_3000ms},
    {112, ZR5_Labels_Module::SCE_EQRatio},
};

// Codes with a fixed text for values 0, 1 and (where not empty) 2; any other value has none.
struct Choices {
    int code;
    std::array<std::string_view, 3> texts;
};

constexpr Choices kChoices[] = {
    {61, {"Zone Mutes ", "QH7 Control", ""}},
    {65, {"This Zone", "All Zones", ""}},
    {66, {"Start/Stop", "One Shot", ""}},
    {67, {"Parameter", "Controller", ""}},
    {70, {"None ", "Forever", "Once"}},
    {100, {"N ", "(Y)", "Y"}},
    {102, {"NO", "YES", ""}},
    {104, {"OUT", "IN", ""}},
    {105, {"(L+R)/2", "LEFT", "RIGHT"}},
    {106, {"L+R", "LEFT", "RIGHT"}},
    {113, {"EQ=>Compressor", "Compressor=>EQ", ""}},
    {114, {"Master FX Enabled", "Master FX Bypassed", ""}},
    {115, {"MASTER", "SETUP", ""}},
    {216, {"Internal", "External", ""}},
};

// Song values from this one on mean no song.
constexpr int kNoSong = 60000;

// An id the object store can hold. Values from the instrument's zone data may lie outside; such a
// value names no object and has no text.
bool storeId(int id) { return id >= 0 && id <= ObjectKinds::kStoreLastId; }

// The name of stored song v; empty when the store is not built or holds no such id.
std::string songName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Song.contains(id)) return {};
    return store->Song[id].Name();
}

// The name of stored program v as it shows; empty when the store is not built or holds no such id.
std::string programName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return {};
    return ShownName::of(store->Program[id].Name());
}

std::string numberOrWord(bool useWord, std::string_view word, int value, std::string_view unit) {
    return useWord ? std::string(word) : decimal(value) + std::string(unit);
}

// The codes formatted here as a number, a number with a unit, a word or a stored object's place and
// name; false for other codes.
bool numberLabel(int code, int value, std::string& text) {
    switch (code) {
        case 10: text = decimal(value) + " ST"; return true;
        case 12:
        case 19: text = decimal(value) + "%"; return true;
        case 16: text = numberOrWord(value == -1, "NONE", value, ""); return true;
        case 17: text = numberOrWord(value < 0, "PROG", value, " ST"); return true;
        case 36: text = numberOrWord(value < 0, "PROG", value, " ct"); return true;
        case 37: text = numberOrWord(value < 0, "NONE", value, ""); return true;
        case 28: text = value == 0 ? "OFF" : "Arp " + decimal(value); return true;
        case 60: text = "Channel " + LabelFormatting::decimalSum(value, 1); return true;
        case 64: text = numberOrWord(value == 0, "AUTO", value, ""); return true;
        case 116:
            text = value == -1 ? "PRG" : LabelFormatting::decimalSum(value, -96) + " dB";
            return true;
        case 50:
            if (value >= kNoSong) text = "NONE";
            else if (storeId(value)) text = decimal(value) + "  " + songName(value);
            return true;
        case 71:
            if (value >= kNoSong) text = "NONE";
            else if (storeId(value)) text = "RIFF NO: " + decimal(value) + " " + songName(value);
            return true;
        case 1:
            if (storeId(value)) text = ZR5_Program_Setup_Module::BANKNOPROGNO(value) + programName(value);
            return true;
        case 1000: text = value < 0 ? "NONE" : Key_Piano_Module::KEYLIST(value); return true;
        default: return false;
    }
}

}  // namespace

std::string Let_Setup_Label(int code, int value) {
    for (const Delegated& d : kDelegated) {
        if (d.code == code) return d.formatter(value);
    }
    for (const Choices& c : kChoices) {
        if (c.code == code) return LabelFormatting::listed(c.texts, value);
    }
    std::string text;
    if (numberLabel(code, value, text)) return text;
    return decimal(value);
}

}  // namespace Setup_Module
