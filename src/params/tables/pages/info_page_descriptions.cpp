// The names of controls and subsystems, the value texts of entries and pages, and the description
// that the info pages give for an entry's control.

#include <array>
#include <string>
#include <string_view>

#include "params/tables/value_tables/program/info_page_holders.h"

namespace VP_Module {

namespace {

struct ControlName {
    int control;
    std::string_view text;
};

// Searched by number because the controls are sparse; a control without a row gets a "CC#" text
// from Description_Control.
constexpr std::array<ControlName, 14> kControlNames = {{
    {1, "Modwheel"},   {2, "Breath"},     {6, "Slider A"},  {13, "Slider B"}, {22, "Slider C"},
    {23, "Slider D"},  {24, "Slider E"},  {25, "Slider F"}, {26, "Slider G"}, {27, "Slider H"},
    {28, "Slider I"},  {29, "Switch"},    {64, "Switch Pedal"}, {128, "Description"},
}};

// The position is the subsystem number, 0 for "Global" up to 12 for "Layer Insert 8", so inserting
// a name in the middle renumbers those after it.
constexpr std::array<std::string_view, 13> kSubsystemNames = {
    "Global",         "Synth",          "Aux 1",          "Aux 2",          "Prg Insert",
    "Layer Insert 1", "Layer Insert 2", "Layer Insert 3", "Layer Insert 4", "Layer Insert 5",
    "Layer Insert 6", "Layer Insert 7", "Layer Insert 8",
};

constexpr int kLargestEntryValue = 127;
// The first value that is no longer shown, whereas kLargestEntryValue is the last one that is: a
// page still prints 3199 and an entry still prints 127, while 3200 and 128 give the dashes.
constexpr int kFirstHiddenPageValue = 3200;
constexpr std::string_view kNoValueText = "----";

// A negative index would turn into a huge unsigned one, so callers test the range before
// converting.
std::size_t cell(int index) { return static_cast<std::size_t>(index); }
bool inCells(int index) { return index >= 0 && index < kCells; }

// The text of the first of `count` pages whose control number is `control`, if any.
const std::string* pageFor(int control, int count, const IntCells& numbers, const TextCells& texts) {
    // The count has to stay within kCells, and 0 finds nothing. When a control number occurs
    // twice, the lower cell wins. The pointer refers into the caller's texts, so the text is not
    // copied until the result is returned.
    for (int k = 0; k < count; ++k) {
        if (numbers[cell(k)] == control) return &texts[cell(k)];
    }
    return nullptr;
}

}  // namespace

// Any number gets a text: 1 gives "Modwheel", while 7 has no row and gives "CC# 7".
std::string VPTClass::Description_Control(int control) {
    for (const ControlName& name : kControlNames) {
        if (name.control == control) return std::string(name.text);
    }
    return "CC# " + std::to_string(control);
}

std::string VPTClass::Description_SubSystem(int subsystem) {
    // The test for a negative number comes first because cell() would hide the sign.
    if (subsystem < 0 || cell(subsystem) >= kSubsystemNames.size()) return {};
    return std::string(kSubsystemNames[cell(subsystem)]);
}

// An index outside the cells has no text.
std::string VPTClass::Description(int entry) const {
    return inCells(entry) ? Description_Control(vp_control_id[cell(entry)]) : std::string{};
}

// The result is empty in two cases: the entry is outside the cells, or its subsystem number is not
// one of 0 to 12.
std::string VPTClass::Get_SubSystem(int entry) const {
    return inCells(entry) ? Description_SubSystem(vp_subsystem_cells[cell(entry)]) : std::string{};
}

std::string VPTClass::Get_vpValue(int entry) const {
    if (!inCells(entry)) return {};
    const int value = vp_Value[cell(entry)];
    // Only the upper side is limited, so a negative value is printed as a number.
    return value > kLargestEntryValue ? std::string(kNoValueText) : std::to_string(value);
}

std::string VPTClass::Get_ip_Cnt_Val(int page) const {
    if (!inCells(page)) return {};
    const int value = ip_Cnt_Val[cell(page)];
    return value >= kFirstHiddenPageValue ? std::string(kNoValueText) : std::to_string(value);
}

// Looks up the entry's control number in four page lists in a fixed order: information pages,
// insert effect, then the first and second aux effect. The first list that has the control
// decides, even if its text there is empty, since the later lists are tried only when no page was
// found. A control on both an information page and an aux page therefore shows the information
// page's text.
std::string VPTClass::Description_Info(int entry) const {
    // With no entries counted the result is empty, whatever control numbers the cells still hold.
    if (Item_Count_VP == 0 || !inCells(entry)) return {};
    const int control = vp_control_id[cell(entry)];
    const std::string* text = pageFor(control, Item_Count_IP, ip_Cnt_No, ip_String);
    if (text == nullptr) text = pageFor(control, Item_Count_FX_ins, fx_ins_Cnt_No, fx_ins_String);
    if (text == nullptr) text = pageFor(control, Item_Count_FX_aux1, fx_aux1_Cnt_No, fx_aux1_String);
    if (text == nullptr) text = pageFor(control, Item_Count_FX_aux2, fx_aux2_Cnt_No, fx_aux2_String);
    return text == nullptr ? std::string{} : *text;
}

}  // namespace VP_Module
