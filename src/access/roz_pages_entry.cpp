// The entry of the page tree: the top page with the six modes, the program-mode and setup-mode
// pages, the channel page, the search pages, the program editing page and the program-common
// parameter pages with their label map.

#include <string_view>

#include "access/labels/roz_program_labels.h"
#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"

namespace {
constexpr int kProgramPageRows = 37;  // name, three common pages, 32 layer slots, one spare row
// Layer j stands in row j + 4, so with 32 layers they take rows 4 to 35 and row 36 is the spare
// one. This offset, the page size and the fixed rows set in PRG_PROGRAMCOM must change together.
constexpr int kFirstLayerRow = 4;

struct CommonRow {
    const char* label;
    int number;  // index of the program-common descriptor table
};

// The choice is compared with the label from the tree, so it must match its row in kRoutes. An
// initializer_list does not own its elements; they live as long as the static table below, and a
// copied page would still point into it.
struct CommonPage {
    const char* choice;
    std::string_view heading;
    std::initializer_list<CommonRow> rows;
};

// Parameter labels must be unique across all three pages, because CHG_PROG_COMMON searches them as
// one list and takes the first match.
const CommonPage kCommonPages[] = {
    {"Program Common", RozProgramLabels::kCommonHeadings[0],
     {{"Program Globals ", 100}, {"Pitch Bend Range Up", 37}, {"Pitch Bend Range Dn", 53}, {"Out Gain", 55},
      {"Out Pan", 58}, {"Out Pan Mode", 57}, {"Song", 8}, {"Drum Remap", 40}, {"Monophonic", 102},
      {"Legato Play", 103}, {"Portamento ", 104}, {"Portamento Rate", 38}, {"Portamento Attack", 105}}},
    {"Program FX", RozProgramLabels::kCommonHeadings[1],
     {{"Insert FX Assign", 84}, {"Insert Output", 83}, {"AUX 1 Assign", 96}, {"AUX 1 Gain", 86},
      {"AUX 1 Gain Type", 176}, {"AUX 1 Modulation", 90}, {"AUX 1 Output", 95}, {"AUX 1 Pre/Post", 186},
      {"AUX 2 Assign", 108}, {"AUX 2 Gain", 87}, {"AUX 2 Gain Type", 177}, {"AUX 2 Modulation", 91},
      {"AUX 2 Output", 107}, {"AUX 2 Pre/Post", 187}}},
    {"Program Controls", RozProgramLabels::kCommonHeadings[2],
     {{"Modulation Wheel", 50}, {"Breath", 51}, {"Switch 2", 52}, {"Slider A", 41}, {"Slider B", 42},
      {"Slider C", 43}, {"Slider D", 44}, {"Slider E", 45}, {"Slider F", 46}, {"Slider G", 47},
      {"Slider H", 48}, {"Slider I", 49}}},
};

// The name of the program in edit of the current channel as it shows; a channel without one names
// none.
std::string editProgramName() {
    const EditState& state = editState();
    const int channel = state.CUR_CHANNEL;
    if (channel < 0 || channel >= ObjectKinds::kChannels) return {};
    const auto& program = state.ZR5EDIT[static_cast<std::size_t>(channel)];
    return program ? ShownName::of(program->ProgramName()) : std::string{};
}

}  // namespace

// Each of these labels has an exact row in kRoutes; a changed text here must be changed there too.
RozPage RozClass::A_Start() {
    return {"Program Mode", "Setup Mode", "Midi Config", "Master Config", "Effect Config", "EQ + Compressor"};
}

// Building this page also selects mode 1, so call it to open the branch, not merely to read its
// rows. STP_SETUP_SEL does the same with mode 0.
RozPage RozClass::PRG_PROGRAM_SEL() {
    RozPage rows{"Select Channel", "Select Program", "Edit Program"};
    commands().SelectMode(1);
    return rows;
}

RozPage RozClass::STP_SETUP_SEL() {
    RozPage rows{"Select Setup", "Edit Setup"};
    commands().SelectMode(0);
    return rows;
}

// Index 0 gives "Channel 1 ". The rows have no entries in kRoutes; Z_TREE knows them by the prefix
// "Channel", so the word must stay in front.
RozPage RozClass::PRG_CHANNEL() {
    RozPage rows;
    for (int i = 0; i < ObjectKinds::kChannels; ++i) rows.push_back("Channel " + std::to_string(i + 1) + " ");
    return rows;
}

RozPage RozClass::PRG_SELPROGRAM() {
    return {"By Program Name Search", "By Program Number", "By Program Bank", "By Category"};
}

RozPage RozClass::STP_SELSETUP() { return {"By Setup Name Search", "By Setup Number"}; }

// Gives the page at its full size with the layer rows blank, so that they have their places before
// the program's data is shown.
RozPage RozClass::PRG_PROGRAMCOM() {
    RozPage rows(kProgramPageRows);
    rows[0] = editProgramName();
    rows[1] = "Program Common";
    rows[2] = "Program FX";
    rows[3] = "Program Controls";
    for (int j = 0; j < ObjectKinds::kLayers; ++j) rows[static_cast<std::size_t>(j + kFirstLayerRow)].clear();
    return rows;
}

std::optional<RozPage> RozClass::EDIT_PROG_COMMON(const std::string& choice) {
    for (const CommonPage& page : kCommonPages) {
        if (!RozText::LabelEquals(choice, page.choice)) continue;
        // Stored only after a match, so a refused choice keeps the heading of the page opened
        // before.
        xCOMMAND = page.heading;
        RozPage rows;
        for (const CommonRow& row : page.rows) rows.push_back(row.label);
        return rows;
    }
    return std::nullopt;
}

// The open page plays no part in the search: "Slider A" gives 41 whichever page is shown. An
// unknown label gives no number, which differs from a valid number 0.
std::optional<int> RozClass::CHG_PROG_COMMON(const std::string& label) const {
    for (const CommonPage& page : kCommonPages) {
        for (const CommonRow& row : page.rows) {
            if (RozText::LabelEquals(label, row.label)) return row.number;
        }
    }
    return std::nullopt;
}
