#include "params/labels/midi_mode_labels.h"

#include <array>
#include <string_view>
#include <vector>

#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/labels/master_scale_labels.h"
#include "params/labels/object_name_labels.h"
#include "params/text/key_names.h"
#include "params/text/label_formatting.h"
#include "platform/dialogs/dialogs.h"

namespace ZR5_MIDI_MODE_Module {
namespace {

using LabelFormatting::decimal;
using Formatter = std::string (*)(std::int64_t);

// Codes whose text is another label of the value.
struct Delegated {
    std::int64_t code;
    Formatter formatter;
};

constexpr Delegated kDelegated[] = {
    {201, ZR5_Labels_Module::MSF_Destin},      {204, ZR5_Labels_Module::MSF_VeloMap},
    {205, ZR5_Labels_Module::MSF_PressMap},    {214, ZR5_Labels_Module::MSF_DigiOut},
    {220, ZR5_Labels_Module::PEPSONGNAME},     {222, ZR5_Labels_Module::MSF_Inton},
    {223, Key_Piano_Module::PitchClass},
    {1200, ZR5_Labels_Module::PEPSETUPNAMEclean}, {1220, ZR5_Labels_Module::PEPSONGNAMEclean},
};

// Codes with one fixed text per value, the first text for value `first`; the unused cells at the
// end are empty texts, so their values have no text either.
struct Choices {
    std::int64_t code;
    std::int64_t first;
    std::array<std::string_view, 6> texts;
};

constexpr Choices kChoices[] = {
    {206, 0, {"OFF", "ON"}},
    {207, 0, {"ALL KEYS UP", "IMMEDIATE"}},
    {208, 1, {"OMNI", "POLY", "MULTI"}},
    {209, 0, {"NORMAL", "IGNORE"}},
    {210, 0, {"Extended", "T4100", "Q Access"}},
    {211, 1, {"Ctl 0", "Ctl 32", "Ctl 0/32"}},
    {213, 0, {"NONE", "GM"}},
    {215, 0, {"Normal", "Mirror Primary Outputs"}},
    {216, 0, {"Internal", "External"}},
    {217, 0, {"Variable", "Fixed"}},
    {218, 0, {"INTERNAL", "1 TP40H", "2 TP40L", "3 TP10MDF", "4 TP8LF", "5 TP40Lv1"}},
    {224, 0, {"GLOBAL", "BANK"}},
    {225, 0, {"PERFORMANCE", "MULTI TRACK"}},
};

constexpr std::int64_t kControlMulti = 200;

// The name of stored setup `id` as it shows; empty when there is no store or it has no cell for the id (the
// id comes from received master data and is checked before the lookup).
std::string setupName(std::int64_t id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id < 0 || id > store->Setup.lastId()) return {};
    return ShownName::of(store->Setup[static_cast<int>(id)].Name());
}

// The "00" pattern: at least two digits, a sign before a negative value.
std::string twoDigitsSigned(std::int64_t value) {
    return (value < 0 ? "-" : "") + LabelFormatting::twoDigits(value);
}

// The codes written as a number, a number with a unit or a word; false for other codes.
bool numberLabel(std::int64_t code, std::int64_t value, std::string& text) {
    switch (code) {
        case kControlMulti: text = decimal(value) + " " + setupName(value); return true;
        case 202: text = LabelFormatting::decimalSum(value, 1); return true;
        case 203: text = decimal(value) + " ST"; return true;
        case 212: text = value == 0 ? "NONE" : decimal(value); return true;
        case 219: text = decimal(value) + " bpm"; return true;
        case 221: text = decimal(value) + " ct"; return true;
        case 226: text = twoDigitsSigned(value); return true;
        default: return false;
    }
}

std::string chosen(const Choices& c, std::int64_t value) {
    if (value < c.first) return {};
    return LabelFormatting::listed(c.texts, value - c.first);
}

}  // namespace

std::string Let_MIDI_Label(std::int64_t code, std::int64_t value) {
    for (const Delegated& d : kDelegated) {
        if (d.code == code) return d.formatter(value);
    }
    for (const Choices& c : kChoices) {
        if (c.code == code) return chosen(c, value);
    }
    std::string text;
    if (numberLabel(code, value, text)) return text;
    return decimal(value);
}

std::optional<int> PopUPMidModes(int code, int first, int last, int /*x*/, int /*y*/) {
    std::vector<platform::MenuItem> items;
    for (long long v = first; v <= last; ++v) {
        const int value = static_cast<int>(v);
        std::string label = Let_MIDI_Label(code, value);
        if (!label.empty()) items.push_back({std::move(label), value});
    }
    return platform::dialogs().popupMenu(items);
}

}  // namespace ZR5_MIDI_MODE_Module
