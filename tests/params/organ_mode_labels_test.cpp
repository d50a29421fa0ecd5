// The organ-mode value texts by value-text code, their frequency and time scales, the organ value
// menu, the virtual-parameter map and the vibrato/chorus selection conversions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/labels/menus/organ_value_menu.h"
#include "params/labels/organ_mode_labels.h"
#include "params/tables/descriptions/organ_virtual_entries.h"
#include "platform/dialogs/dialogs.h"
#include "support/scripted_menus.h"

namespace organ_mode_labels_test {

using QH7_Module::Let_QH7_Label;

// One row: the code picks the wording or scale, value is put through it, and text must match to
// the character, blanks included, as in "- 24.0 dB".
struct LabelCase {
    int code;
    int value;
    const char* text;
};

TEST(OrganModeLabels, EachCodeWritesItsText) {
    // Some codes are scales: code 1 steps by 0.2 dB (7 gives 1.4), code 4 climbs from -96 by 0.75
    // dB (100 gives -96 + 75 = -21), and code 20 gives (value + 1) x 5 ms (255 gives 1.280 s).
    // Others are lists, where a value past the end, such as 6 for code 5, gives an empty text, as
    // do the codes 27 and -1.
    const LabelCase cases[] = {
        {0, -7, "-7"},           {0, 91, "91"},
        {1, -120, "- 24.0 dB"},  {1, 7, "1.4 dB"},          {1, 0, "0.0 dB"},
        {2, 0, "16 Hz"},         {2, 57, "440 Hz"},         {2, 127, "25088 Hz"},
        {3, -64, "-128 ST"},     {3, 5, "10 ST"},
        {4, 0, "-96 dB"},        {4, 100, "-21 dB"},        {4, 192, "48 dB"},
        {5, 0, "None"},          {5, 5, "Type R"},          {5, 6, ""},          {5, -1, ""},
        {6, 0, "Slow"},          {6, 1, "Fast"},            {6, 2, ""},
        {7, 0, "Vib 1"},         {7, 2, "Vib 3"},           {7, 3, "Chr 1"},     {7, 5, "Chr 3"},  {7, 6, ""},
        {8, -96, "-96 dB"},      {8, 24, "24 dB"},
        {9, 0, "None"},          {9, 2, "Sostenuto"},       {9, 3, "Soft"},      {9, 4, ""},
        {10, -12, "-12 ST"},     {10, 127, "127 ST"},
        {11, 1, "Vorn's"},       {11, 3, "Tarn's"},         {11, 4, ""},
        {12, 0, "Equal"},        {12, 3, "Junky"},
        {13, 0, "Soft"},         {13, 1, "Loud"},
        {14, 0, "Low"},          {14, 1, "High"},
        {15, 100, "100 %"},      {15, 0, "0 %"},
        {16, -120, "-12.0 dB"},  {16, 5, "0.5 dB"},         {16, 240, "24.0 dB"}, {16, -5, "-0.5 dB"},
        {17, 0, "0.01 s"},       {17, 1, "0.02 s"},         {17, 2, "0.02 s"},   {17, 3, "0.04 s"},
        {17, 255, "5.08 s"},
        {18, 0, " None"},        {18, 9, " DrawBar  9"},
        {19, 19, "9.5 dB"},      {19, 0, "0.0 dB"},         {19, 40, "20.0 dB"}, {19, -1, "-0.5 dB"},
        {19, -4, "-2 dB"},
        {20, 0, "0.005 s"},      {20, 255, "1.280 s"},      {20, 1, "0.010 s"},
        {21, 2, "Perc Hard"},    {21, 3, ""},
        {22, 0, "PRESET"},       {22, 1, "LIVE"},
        {23, 0, "1 - 127"},      {23, 1, "0 - 8"},
        {24, 0, "-96.0 dB"},     {24, 173, "-9.5 dB"},      {24, 190, "-1.0 dB"}, {24, 191, "-0.5 dB"},
        {24, 192, "0 dB"},       {24, 193, ""},
        {25, 4, ""},             {25, 0, ""},
        {26, 0, "OFF"},          {26, 1, "ON"},             {26, 7, "ON"},
        {27, 3, ""},             {-1, 3, ""},               {-40, 0, ""},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(Let_QH7_Label(2, c.code, c.value), c.text) << "code " << c.code << " value " << c.value;
}

// Value 57 is 440 Hz and each step is a semitone, rounded to whole Hz: 60 lies three steps higher,
// 440 x 2^(3/12) = 523.25, shown as 523. Just outside 0..127 the text is "0 Hz".
TEST(OrganModeLabels, FrequencyAndTimeScales) {
    EXPECT_EQ(QH7_Module::QH7_25088_Frq(9), "28 Hz");  // 27.5 rounded up
    EXPECT_EQ(QH7_Module::QH7_25088_Frq(60), "523 Hz");
    EXPECT_EQ(QH7_Module::QH7_25088_Frq(115), "12544 Hz");
    EXPECT_EQ(QH7_Module::QH7_25088_Frq(128), "0 Hz");
    EXPECT_EQ(QH7_Module::QH7_25088_Frq(-1), "0 Hz");
    // Neighbouring values can share a text on this scale (1 and 2 both read 0.02 s), and a
    // negative value is computed, not held at 0.
    EXPECT_EQ(QH7_Module::QH7_01_510s(1), QH7_Module::QH7_01_510s(2));
    EXPECT_EQ(QH7_Module::QH7_01_510s(-1), "-0.04 s");
}

TEST(OrganValueMenu, OffersTheRangeWithItsTextsAndAnswersTheChoice) {
    LabelDispatchers::installLabelDispatchers();
    test_support::ScriptedMenus menus;
    // The scripted dialogs hand these answers out in order, one per menu: the first is closed, the
    // second picks 2.
    menus.dialogs.menuAnswers = {std::nullopt, 2};
    EXPECT_EQ(QH7_Module::PopMenuQH7Par(0, 22, 0, 1, 10, 10), std::nullopt);  // closed without a choice
    EXPECT_EQ(QH7_Module::PopMenuQH7Par(0, 7, 0, 5, 10, 10), std::optional<int>(2));
    ASSERT_EQ(menus.dialogs.menus.size(), 2U);
    EXPECT_EQ(test_support::entriesOf(menus.dialogs.menus[0]),
              (test_support::MenuEntries{{"PRESET", 0}, {"LIVE", 1}}));
    EXPECT_EQ(test_support::entriesOf(menus.dialogs.menus[1])[3], (std::pair<std::string, int>{"Chr 1", 3}));
    // Both ends of the range count, so 0..8 gives 9 entries even though code 25 has empty texts; a
    // minimum above the maximum gives none.
    EXPECT_EQ(QH7_Module::OrganValueMenu(0, 25, 0, 8).size(), 9U);
    EXPECT_TRUE(QH7_Module::OrganValueMenu(0, 0, 3, 2).empty());
    ParameterDomains::reset();
}

TEST(OrganVirtualParameters, MapAndSelectionConversions) {
    // The control numbers do not follow the parameters in order (69 gives 26 but 70 gives 24), so
    // the pairs are listed and not computed.
    const std::vector<std::pair<int, int>> map{{72, 1},  {73, 3},  {74, 5},  {75, 6},  {76, 7},  {77, 8},
                                               {78, 9},  {79, 10}, {80, 11}, {43, 19}, {46, 16}, {45, 17},
                                               {44, 18}, {9, 20},  {68, 25}, {69, 26}, {70, 24}, {12, 21}};
    for (const auto& [parameter, control] : map) EXPECT_EQ(QH7_Module::VP_QH7_Map(parameter), control) << parameter;
    EXPECT_EQ(QH7_Module::VP_QH7_Map(81), -1);  // Note Attack: no entry plays it

    // Holds both ends of each of the six bands. The inner bands are 21 values wide and the outer
    // two 22, so 21 still selects 0 and 22 selects 1. Just outside 0..127 the selection is 0.
    const std::vector<std::pair<int, int>> gets{{0, 0},  {21, 0},  {22, 1},   {42, 1},  {43, 2},  {63, 2},
                                                {64, 3}, {84, 3},  {85, 4},   {105, 4}, {106, 5}, {127, 5},
                                                {128, 0}, {-1, 0}};
    for (const auto& [value, selection] : gets) EXPECT_EQ(QH7_Module::VibChorSelect_get(value), selection) << value;
    // Each value lies inside the band that reads back as the same selection: 3 is written as 75,
    // and 64..84 reads as 3. A selection outside the six writes 0, the same as the first.
    const int sets[] = {0, 25, 50, 75, 100, 127};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(QH7_Module::VibChorSelect_set(s), sets[s]) << s;
    EXPECT_EQ(QH7_Module::VibChorSelect_set(6), 0);
    EXPECT_EQ(QH7_Module::VibChorSelect_set(-1), 0);
}

}  // namespace organ_mode_labels_test
