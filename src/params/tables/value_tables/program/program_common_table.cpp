/*
 * Sets up the program-common descriptors, the info-page entry descriptors and the state that
 * starts with them. Initialize_STSCOM_zr5 resets every control in place, defines the common
 * sections from rows indexed by element, and then seeds the send bounds and info-page holders. The
 * entry controls come last and share one template row. Controls are assigned over rather than
 * allocated anew, so their addresses stay the same through a rebuild, while their contents do not.
 */
#include "params/tables/value_tables/program/program_common_table.h"

#include <array>

#include "model/parameters/program_common_description.h"
#include "params/control/control_state.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/tables/value_tables/program/program_tables_state.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using P = DirectProperty;

// The sections, in the order they are defined: the elements of each in row order, and the
// properties stored directly after it.
constexpr ElementRun kGlobals[] = {{100, 100}};
constexpr ElementRun kBendAndOutput[] = {{37, 37}, {53, 53}, {55, 55}, {57, 58}};
// The order of the runs is the order of the rows, not of the numbers: 72, 73, 71, 75, 74.
constexpr ElementRun kGlobalLfo[] = {{72, 73}, {71, 71}, {75, 75}, {74, 74}};
constexpr ElementRun kGlobalFunctions[] = {{68, 68}, {78, 78}, {69, 69}, {79, 79}, {67, 67}, {77, 77}};
constexpr ElementRun kGlobalAsr[] = {{61, 65}};
constexpr ElementRun kFxRouting[] = {{84, 84}, {86, 87}, {90, 91}, {96, 96}, {108, 108}, {176, 177}};
constexpr ElementRun kFxOutputs[] = {{83, 83}, {95, 95}, {107, 107}, {186, 187}};
constexpr ElementRun kSongAndMono[] = {{8, 8}, {40, 40}, {38, 38}, {102, 105}};
constexpr ElementRun kMonoCrossfade[] = {{199, 199}};
constexpr ElementRun kControllerSliders[] = {{50, 52}};
constexpr ElementRun kNumberedSliders[] = {{41, 49}};

// These stores follow the section's rows, so they have the last word on the knob picture of
// elements 55 and 58.
constexpr DirectStore kBendAndOutputStores[] = {{55, P::KnobType, 1}, {58, P::KnobType, 2}};
constexpr DirectStore kGlobalLfoStores[] = {{72, P::KnobType, 1}, {73, P::KnobType, 1}};
constexpr DirectStore kFxRoutingStores[] = {{86, P::KnobType, 1}, {87, P::KnobType, 1}};

constexpr DescriptorSection kCommonSections[] = {
    {kGlobals, {}},          {kBendAndOutput, kBendAndOutputStores}, {kGlobalLfo, kGlobalLfoStores},
    {kGlobalFunctions, {}},  {kGlobalAsr, {}},                       {kFxRouting, kFxRoutingStores},
    {kFxOutputs, {}},        {kSongAndMono, {}},                     {kMonoCrossfade, {}},
    {kControllerSliders, {}}, {kNumberedSliders, {}},
};

// Every entry of the virtual parameter table: a slider that the info-page window's grid draws,
// never placed on a panel.
constexpr DescriptorRow kEntryRow = {0, "VP", -1, 127, kSliderH, 0, 0, 340, 36, 40, 1, true, true, 200,
                                     1, 125, false, 1, 0, 0};

using program_common_parameters::kAux1Send;
using program_common_parameters::kAux2Send;

using CommonRowIndex = std::array<const DescriptorRow*, kProgramCommonControls>;

// Elements without a program-common row, such as those filled from the entry template, stay
// nullptr here. Each row's element must be below kProgramCommonControls, since it is used as an
// index unchecked.
CommonRowIndex indexCommonRows() {
    CommonRowIndex index{};
    for (const DescriptorRow& row : programCommonRows()) index[static_cast<std::size_t>(row.element)] = &row;
    return index;
}

// The range test is the only way to get nullptr: the controls are held by value, so every element
// in range has one.
StSVirPRGCont* commonControl(int element) {
    if (element < 0 || element >= kProgramCommonControls) return nullptr;
    return &controlState().STSCOM[static_cast<std::size_t>(element)];
}

// The aux sends' upper bounds start from their rows, whatever their controls hold.
void seedSendBounds(const CommonRowIndex& rows) {
    // Both send rows must exist, as the pointers are not tested. PRG_COM_SET later replaces a
    // bound when the send's type is stored.
    programTablesState().PRG_COM_MAX_86.fill(rows[kAux1Send]->max);
    programTablesState().PRG_COM_MAX_87.fill(rows[kAux2Send]->max);
}

// Each element gets its own copy of the template with two fields replaced: entry 5 is element 205
// with xIndex 205.
void defineEntryRows() {
    for (int element = kFirstEntryElement; element <= kLastEntryElement; ++element) {
        DescriptorRow row = kEntryRow;
        row.element = element;
        row.xIndex = element;
        // Indexes the array directly, without commonControl's range test, so STSCOM has to reach
        // kLastEntryElement.
        defineRow(controlState().STSCOM[static_cast<std::size_t>(element)], row, ParameterDomains::kInfoPage);
    }
}

}  // namespace

StSVirPRGCont& spareActiveControl() {
    // Made at the first call and kept for the whole run, so STSACT can hold its address.
    static StSVirPRGCont spare;
    return spare;
}

void Initialize_STSCOM_zr5() {
    spareActiveControl() = StSVirPRGCont{};
    // A rebuild also takes the active control back to the spare, whichever control was active
    // before.
    controlState().STSACT = &spareActiveControl();
    // Must precede the sections and entry rows, as it wipes whatever a control held.
    for (StSVirPRGCont& control : controlState().STSCOM) control = StSVirPRGCont{};
    const CommonRowIndex rows = indexCommonRows();
    const auto rowAt = [&rows](int element) { return rows[static_cast<std::size_t>(element)]; };
    for (const DescriptorSection& section : kCommonSections) {
        defineSection(section, commonControl, rowAt, ParameterDomains::kProgramCommon);
    }
    seedSendBounds(rows);
    programTablesState().INFOVP.MakeEmpty();
    defineEntryRows();
}

std::span<const DescriptorSection> programCommonSections() { return kCommonSections; }
const DescriptorRow& entryRow() { return kEntryRow; }

}  // namespace New_ProgramModule
