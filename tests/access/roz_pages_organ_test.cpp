// The spoken interface's organ-mode pages: the program page of 18 sections, each section's page with
// its heading and labels character for character, and each section's label map.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "access/roz_class.h"

namespace roz_pages_organ_test {

namespace {

using Page = RozPage (RozClass::*)();
using Map = std::optional<int> (RozClass::*)(const std::string&) const;

// One row of a section's page. The label is compared character for character, and the number is
// what that section's map must give for it.
struct ExpectedRow {
    const char* label;
    int number;
};

// One entry of the program page together with the section page it names. The table is written in
// page order, for the sections as well as for their rows, so moving an entry changes what the
// tests expect.
struct ExpectedSection {
    const char* label;
    // The text that xCOMMAND must hold after the page was built. It is kept apart from the label
    // because the two need not match: the label "Percussion " ends in a blank, while its heading
    // "Percussion parameter" has a single blank between the words.
    const char* heading;
    // A pointer to a non-const method, since building a section page writes the heading into
    // xCOMMAND. The map below is const and gives its answer through the return value.
    Page page;
    Map map;
    // Numbers may repeat between sections: 76 is "2 2/3" in Drawbars and "Level" in Amp. A number
    // therefore identifies a parameter only together with its section.
    std::vector<ExpectedRow> rows;
};

// The table sits in a function-local static, so it is built on the first call and the tests then
// share the same constant copy. Both the program page test and the section test read it, which
// keeps the section labels and the section contents in step.
const std::vector<ExpectedSection>& expectedSections() {
    static const std::vector<ExpectedSection> sections = {
        {"Tone Wheel", "Tone Wheel parameter", &RozClass::EDIT_QH7_TONEWHEEL, &RozClass::CHG_QH7_TONEWHEEL,
         {{"Globals", 100}, {"Upper Tonewheel Keymap", 0}, {"Upper Volume", 25}, {"Lower XPose", 85},
          {"Upper XPose", 2}, {"Bend Range Up", 37}, {"Bend Range Down", 53}, {"Num of Tone Wheels", 3},
          {"Organ Map", 13}, {"Wheel Volume Map", 23}}},
        {"Output", "Output parameter", &RozClass::EDIT_QH7_OUTPUT, &RozClass::CHG_QH7_OUTPUT,
         {{"Out Gain", 55}, {"Out Pan", 58}, {"OutPan Mode", 57}}},
        {"Drawbars", "Drawbars parameter", &RozClass::EDIT_QH7_DRAWBARS, &RozClass::CHG_QH7_DRAWBARS,
         {{"Drawbars Mode", 7}, {"Drawbars Steps", 8}, {"16", 72}, {"5 1/3", 73}, {"8", 74}, {"4", 75},
          {"2 2/3", 76}, {"2", 77}, {"1 3/5", 78}, {"1 1/3", 79}, {"1", 80}}},
        {"QH7 EQ", "QH7 EQ parameter", &RozClass::EDIT_QH7_EQ, &RozClass::CHG_QH7_EQ,
         {{"Low Shelf Gain", 28}, {"Low Shelf Width", 64}, {"Low Shelf Frequency", 29}, {"Para Mid 1 Gain", 30},
          {"Para Mid 1 Width", 32}, {"Para Mid 1 Frequency", 31}, {"Para Mid 2 Gain", 33}, {"Para Mid 2 Width", 35},
          {"Para Mid 2 Frequency", 34}, {"High Shelf Gain", 36}, {"High Shelf Width", 65},
          {"High Shelf Frequency", 37}}},
        {"Program FX", "Program FX parameter", &RozClass::EDIT_QH7_PROGRAMFX, &RozClass::CHG_QH7_PROGRAMFX,
         {{"Insert FX", 84}, {"Insert Output", 83}, {"AUX 1", 96}, {"AUX 1 Gain", 86}, {"AUX 1 Gain Type", 176},
          {"AUX 1 Modulation", 90}, {"AUX 1 Output", 95}, {"AUX 1 Pre/Post", 186}, {"AUX 2", 108},
          {"AUX 2 Gain", 87}, {"AUX 2 Gain Type", 177}, {"AUX 2 Modulation", 91}, {"AUX 2 Output", 107},
          {"AUX 2 Pre/Post", 187}}},
        {"Percussion ", "Percussion parameter", &RozClass::EDIT_QH7_PERCUSSION, &RozClass::CHG_QH7_PERCUSSION,
         {{"Percussion ", 43}, {"Volume", 41}, {"Decay", 42}, {"Harmonics", 44}, {"Velocity Attack", 51},
          {"Low Harmonics", 48}, {"High Harmonics", 49}, {"Steel Bar", 47}, {"Low + Fast Perc Level", 52},
          {"Low + Fast Decay Time", 56}, {"Low + Fast Organ Level", 60}, {"Low + Slow Perc Level", 53},
          {"Low + Slow Decay Time", 57}, {"Low + Slow Organ Level", 61}, {"Soft + Fast Perc Level", 54},
          {"Soft + Fast Decay Time", 58}, {"Soft + Fast Organ Level", 62}, {"Soft + Slow Perc Level", 55},
          {"Soft + SlowDecay Time", 59}, {"Soft + Slow Organ Level", 63}}},
        {"Key Click", "Key Click parameter", &RozClass::EDIT_QH7_KEYCLICK, &RozClass::CHG_QH7_KEYCLICK,
         {{"Key Click ", 9}, {"Volume", 41}, {"Decay", 42}, {"Velocity Track", 50}, {"Random", 83},
          {"Retrig Threshold", 66}, {"Pitch", 40}, {"Note Attack", 81}, {"Note Release", 82}}},
        {"Amp", "Amp parameter", &RozClass::EDIT_QH7_AMP, &RozClass::CHG_QH7_AMP,
         {{"Level", 76}, {"Key Track", 210}, {"Vel Track", 211}, {"Source 1", 212}, {"Depth", 213},
          {"Source 2", 217}, {"Depth Control", 214}, {"Min Depth", 215}, {"Max Depth", 216}}},
        {"Pitch", "Pitch parameter", &RozClass::EDIT_QH7_PITCH, &RozClass::CHG_QH7_PITCH,
         {{"Pitch", 218}, {"Fine", 219}, {"Herz", 228}, {"Key Track", 220}, {"Vel Track", 221}, {"Source 1", 222},
          {"Depth", 223}, {"Source 2", 227}, {"Depth Control", 224}, {"Min Depth", 225}, {"Max Depth", 226}}},
        {"Miscellaneous", "Miscellaneous parameter", &RozClass::EDIT_QH7_MISC, &RozClass::CHG_QH7_MISC,
         {{"Preamp Responce", 5}, {"Leakage", 12}, {"Leak Mode", 67}, {"Volume Adjust", 24}, {"Speed Control", 68},
          {"Vib Chor Control", 69}, {"Vib Chor Sel", 70}, {"Leslie Pedal", 87}, {"Sus Pedal", 22},
          {"Sos Pedal", 23}}},
        {"ASR 1", "ASR 1 parameter", &RozClass::EDIT_QH7_ASR1, &RozClass::CHG_QH7_ASR1,
         {{"ASR 1 Trigger", 86}, {"ASR 1 Mode", 87}, {"ASR 1 Delay", 88}, {"ASR 1 Attack", 89}, {"ASR 1 Release", 90}}},
        {"ASR 2", "ASR 2 parameter", &RozClass::EDIT_QH7_ASR2, &RozClass::CHG_QH7_ASR2,
         {{"ASR 2 Trigger", 91}, {"ASR 2 Mode", 92}, {"ASR 2 Delay", 93}, {"ASR 2 Attack", 94}, {"ASR 2 Release", 95}}},
        {"LFO 1", "LFO 1 parameter", &RozClass::EDIT_QH7_LFO1, &RozClass::CHG_QH7_LFO1,
         {{"LFO 1 Min Rate", 96}, {"LFO 1 Max Rate", 97}, {"LFO 1 Rate Control", 98}, {"LFO 1 Shape", 99},
          {"LFO 1 Phase", 100}}},
        {"LFO 2", "LFO 2 parameter", &RozClass::EDIT_QH7_LFO2, &RozClass::CHG_QH7_LFO2,
         {{"LFO 2 Min Rate", 101}, {"LFO 2 Max Rate", 102}, {"LFO 2 Rate Control", 103}, {"LFO 2 Shape", 104},
          {"LFO 2 Phase", 105}}},
        {"Function 1", "Function 1 parameter", &RozClass::EDIT_QH7_FUNCTION1, &RozClass::CHG_QH7_FUNCTION1,
         {{"Fun. 1 Input a", 112}, {"Fun. 1 Input b", 116}, {"Fun. 1 Function", 120}}},
        {"Function 2", "Function 2 parameter", &RozClass::EDIT_QH7_FUNCTION2, &RozClass::CHG_QH7_FUNCTION2,
         {{"Fun. 2 Input a", 113}, {"Fun. 2 Input b", 117}, {"Fun. 2 Function", 121}}},
        {"Function 3", "Function 3 parameter", &RozClass::EDIT_QH7_FUNCTION3, &RozClass::CHG_QH7_FUNCTION3,
         {{"Fun. 3 Input a", 114}, {"Fun. 3 Input b", 118}, {"Fun. 3 Function", 122}}},
        {"Function 4", "Function 4 parameter", &RozClass::EDIT_QH7_FUNCTION4, &RozClass::CHG_QH7_FUNCTION4,
         {{"Fun. 4 Input a", 115}, {"Fun. 4 Input b", 119}, {"Fun. 4 Function", 123}}},
    };
    return sections;
}

// The expected page is put together from the section labels of the table, so a section added to
// RozClass must be added there at the same position.
TEST(RozOrganPages, TheProgramPageListsTheSectionsAndKeepsTheHeading) {
    RozClass roz;
    // A marker that differs from the headings in the table, so that a page writing a heading would
    // be noticed at the end of the test.
    roz.xCOMMAND = "before";
    RozPage expected;
    for (const ExpectedSection& section : expectedSections()) expected.emplace_back(section.label);
    // Comparing the two vectors checks the length, the order and the text of the entries at once.
    EXPECT_EQ(roz.PRG_PROGRAMQH7(), expected);
    // The count is fixed separately from the table. Without it, a section removed from both the
    // page and the table would go unnoticed.
    EXPECT_EQ(expected.size(), 18U);
    EXPECT_EQ(roz.xCOMMAND, "before");
}

// One RozClass object serves all the sections in turn, so this also shows that a page does not
// depend on which page was built before it.
TEST(RozOrganPages, EverySectionGivesItsLabelsAndHeadingAndItsMapTheNumbers) {
    RozClass roz;
    for (const ExpectedSection& section : expectedSections()) {
        // The trace adds the section's label to a failure message, as the assertions in the loop
        // are the same for every section.
        SCOPED_TRACE(section.label);
        RozPage labels;
        for (const ExpectedRow& row : section.rows) labels.emplace_back(row.label);
        // The page has to be built before the next check, because this call is what sets the
        // heading. The inner parentheses are required: a call binds tighter than the .* operator.
        EXPECT_EQ((roz.*section.page)(), labels);
        // The headings in the table all differ, so one left over from the previous section would
        // fail here.
        EXPECT_EQ(roz.xCOMMAND, section.heading);
        // An empty optional is unequal to every int, even 0. The row "Upper Tonewheel Keymap" with
        // number 0 therefore passes only when the map really returns a value, not when it finds
        // nothing.
        for (const ExpectedRow& row : section.rows) EXPECT_EQ((roz.*section.map)(row.label), row.number) << row.label;
    }
}

// The page decides the number of a label that several pages hold; a label not on the page (the
// trailing blank counts) gives none, never the 0 of "Upper Tonewheel Keymap".
TEST(RozOrganPages, EachMapKnowsOnlyItsOwnPage) {
    // No page is built in this test, so the maps must work from the label alone, without a page
    // call before them.
    RozClass roz;
    struct Case {
        Map map;
        const char* label;
        // std::nullopt stands for a label that the map must not know.
        std::optional<int> number;
    };
    // The cases pair equal labels on different pages, such as "Depth" with 213 in Amp and 223 in
    // Pitch. The lower-case "pitch" still gives 218, so letter case is ignored, but blanks are
    // not: the page's label is "Key Click ", and "Key Click" without the blank gives none. The
    // Drawbars labels "1" and "16" show that a label must match as a whole and not by its
    // beginning.
    const Case cases[] = {
        {&RozClass::CHG_QH7_KEYCLICK, "Pitch", 40},
        {&RozClass::CHG_QH7_PITCH, "pitch", 218},
        {&RozClass::CHG_QH7_AMP, "Depth", 213},
        {&RozClass::CHG_QH7_PITCH, "Depth", 223},
        {&RozClass::CHG_QH7_AMP, "Key Track", 210},
        {&RozClass::CHG_QH7_PITCH, "Key Track", 220},
        {&RozClass::CHG_QH7_PERCUSSION, "Volume", 41},
        {&RozClass::CHG_QH7_PERCUSSION, "Decay", 42},
        {&RozClass::CHG_QH7_DRAWBARS, "1", 80},
        {&RozClass::CHG_QH7_DRAWBARS, "16", 72},
        {&RozClass::CHG_QH7_DRAWBARS, "2", 77},
        {&RozClass::CHG_QH7_DRAWBARS, "1 ", std::nullopt},
        {&RozClass::CHG_QH7_KEYCLICK, "Key Click", std::nullopt},
        {&RozClass::CHG_QH7_PERCUSSION, "Percussion", std::nullopt},
        {&RozClass::CHG_QH7_TONEWHEEL, "Upper Tonewheel Keymap", 0},
        {&RozClass::CHG_QH7_TONEWHEEL, "Pan 1", std::nullopt},
        {&RozClass::CHG_QH7_TONEWHEEL, "", std::nullopt},
        {&RozClass::CHG_QH7_PITCH, "Pitch Hz", std::nullopt},
    };
    // The quotes around the label make a trailing blank or an empty label visible in the failure
    // message.
    for (const Case& c : cases) EXPECT_EQ((roz.*c.map)(c.label), c.number) << '"' << c.label << '"';
}

}  // namespace

}  // namespace roz_pages_organ_test
