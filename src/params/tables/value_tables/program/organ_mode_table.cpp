/*
 * Builds the organ-mode descriptors from the row data and gives access to them by element number.
 * Initialize_STSQH7 first replaces the descriptors, then indexes the rows by element, and then
 * lets defineSection fill the descriptors section by section, fetching each through organControl.
 * The drawbar bounds are seeded last, from the row data. Running it again destroys the earlier
 * descriptors, so pointers from organControl do not outlive a rebuild.
 */
#include "params/tables/value_tables/program/organ_mode_table.h"

#include <array>
#include <memory>

#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/program/program_tables_state.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

constexpr int kOrganKnobPicture = 1;

// The sections, in the order they are defined. Each drawbar and each knob under a drawbar is a
// section of its own: it gets all three set-up calls before the next one.
constexpr ElementRun kToneWheels[] = {{3, 3}, {13, 13}, {23, 23}, {25, 25}, {85, 85}};
constexpr ElementRun kEqualiser[] = {{28, 37}, {64, 65}};
// Nine separate runs instead of one {72, 80}, so that each drawbar can become its own section.
constexpr ElementRun kDrawbars[] = {{72, 72}, {73, 73}, {74, 74}, {75, 75}, {76, 76},
                                    {77, 77}, {78, 78}, {79, 79}, {80, 80}};
constexpr ElementRun kDrawbarKnobs[] = {{14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18},
                                        {19, 19}, {20, 20}, {21, 21}, {22, 22}};
constexpr ElementRun kModeAndSteps[] = {{7, 8}};
constexpr ElementRun kMiscellaneous[] = {{5, 5}, {12, 12}, {24, 24}, {67, 70}, {87, 87}};
constexpr ElementRun kPercussion[] = {{9, 9}, {40, 63}, {66, 66}, {81, 83}};

// Views a single run in place, so the array must outlive the sections; the parameter type accepts
// arrays of exactly nine runs.
constexpr auto one(const ElementRun (&runs)[9], int i) { return std::span<const ElementRun>(&runs[i], 1); }

constexpr DescriptorSection kOrganSections[] = {
    {kToneWheels, {}},       {kEqualiser, {}},
    {one(kDrawbars, 0), {}}, {one(kDrawbars, 1), {}}, {one(kDrawbars, 2), {}},
    {one(kDrawbars, 3), {}}, {one(kDrawbars, 4), {}}, {one(kDrawbars, 5), {}},
    {one(kDrawbars, 6), {}}, {one(kDrawbars, 7), {}}, {one(kDrawbars, 8), {}},
    {one(kDrawbarKnobs, 0), {}}, {one(kDrawbarKnobs, 1), {}}, {one(kDrawbarKnobs, 2), {}},
    {one(kDrawbarKnobs, 3), {}}, {one(kDrawbarKnobs, 4), {}}, {one(kDrawbarKnobs, 5), {}},
    {one(kDrawbarKnobs, 6), {}}, {one(kDrawbarKnobs, 7), {}}, {one(kDrawbarKnobs, 8), {}},
    {kModeAndSteps, {}},     {kMiscellaneous, {}},    {kPercussion, {}},
};

using OrganRowIndex = std::array<const DescriptorRow*, kOrganControlSlots>;

// An element without a row stays nullptr, and if two rows carried the same element the later one
// would win. The pointers refer to the rows themselves, so these must outlive the index.
OrganRowIndex indexOrganRows() {
    OrganRowIndex index{};
    for (const DescriptorRow& row : organParameterRows()) index[static_cast<std::size_t>(row.element)] = &row;
    return index;
}

void createOrganControls() {
    // Clears all 301 slots, although only 0..100 are filled again; organControl therefore gives
    // nullptr for 101..300.
    for (auto& slot : programTablesState().STSQH7) slot.reset();
    for (int element = 0; element < kOrganControls; ++element) {
        auto control = std::make_unique<StSVirPRGCont>();
        // Set before the sections are defined, so an element in no section, such as 0 or 100,
        // still has its knob picture.
        control->KnobType = kOrganKnobPicture;
        programTablesState().STSQH7[static_cast<std::size_t>(element)] = std::move(control);
    }
}

}  // namespace

StSVirPRGCont* organControl(int element) {
    if (element < 0 || element >= kOrganControlSlots) return nullptr;
    return programTablesState().STSQH7[static_cast<std::size_t>(element)].get();
}

void Initialize_STSQH7() {
    createOrganControls();
    const OrganRowIndex rows = indexOrganRows();
    const auto rowAt = [&rows](int element) { return rows[static_cast<std::size_t>(element)]; };
    for (const DescriptorSection& section : kOrganSections) {
        defineSection(section, organControl, rowAt, ParameterDomains::kOrganMode);
    }
    // Needs a row for the first drawbar, as the pointer is not tested. PRG_QH7_SET moves the bound
    // later, when the Steps setting is stored.
    programTablesState().PRG_QH7_MAX_8.fill(rowAt(kFirstDrawbar)->max);  // the drawbars' row, not their control
}

std::span<const DescriptorSection> organSections() { return kOrganSections; }

}  // namespace New_ProgramModule
