// The spoken interface's layer pages: the function page, the 19 pages with their headings and
// labels character for character, and the label map of all 167 rows.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "access/roz_class.h"

namespace roz_pages_layer_test {

namespace {

// A label exactly as the page shows it, blanks included, with the number that CHG_LAYER must
// return for it.
struct ExpectedRow {
    const char* label;
    int number;
};

struct ExpectedPage {
    const char* label;
    // Compared character for character, including the closing carriage return that every heading
    // here has except the one for PITCH.
    const char* heading;
    // Rows stand in display order, which need not be number order: the OUTPUT page goes 79, 80,
    // 84, 320, 83, 85. Sorting them would break the page comparison.
    std::vector<ExpectedRow> rows;
};

// The pages as the interface offers them, in list order.
const std::vector<ExpectedPage>& expectedPages() {
    // Built on the first call and shared by the tests through a const reference. The numbers
    // follow patterns that help when checking an edit: Envelope 3 is Envelope 2 plus 16, ASR 2 and
    // LFO 2 are their first units plus 5, and for function n the three rows are 111 + n, 115 + n
    // and 119 + n, so FUNCTION 3 has 114, 118 and 122.
    static const std::vector<ExpectedPage> pages = {
        {"OUTPUT", "OUTPUT parameter\r",
         {{"Pan 1", 79}, {"Pan 2", 80}, {"Pan Table", 84}, {"Pan Mode", 320}, {"Cross Fade", 83}, {"XFade Sense", 85}}},
        {"KEYMAP", "KEYMAP parameter\r",
         {{"Stereo", 6}, {"Key Map 1", 0}, {"Key Map 2", 1}, {"XPose", 2}, {"KeyTrack", 3}, {"Vel Track", 4},
          {"Alt Method", 5}, {"Timbre Shift", 7}, {"Playback Mode", 8}, {"Alt Control", 9}}},
        {"AMP ENVELOPE", "AMP ENVELOPE parameter\r",
         {{"AMP Envelope Attack 1 Time", 28}, {"AMP Envelope Attack 2 Time", 29}, {"AMP Envelope Attack 3 Time", 30},
          {"AMP Envelope Decay 1 Time", 31}, {"AMP Envelope Release 1 Time", 32}, {"AMP Envelope Release 2 Time", 33},
          {"AMP Envelope Release 3 Time", 34}, {"AMP Envelope Attack 1 %", 35}, {"AMP Envelope Attack 2 %", 36},
          {"AMP Envelope Attack 3 %", 37}, {"AMP Envelope Decay 1 %", 38}, {"AMP Envelope Release 1 %", 39},
          {"AMP Envelope Release 2 %", 40}, {"AMP Envelope Mode", 41}, {"AMP Envelope Loop", 42},
          {"AMP Envelope Loop X", 43}}},
        {"ENVELOPE 2", "ENVELOPE 2 parameter\r",
         {{"Envelope 2 Attack 1 Time", 44}, {"Envelope 2 Attack 2 Time", 45}, {"Envelope 2 Attack 3 Time", 46},
          {"Envelope 2 Decay 1 Time", 47}, {"Envelope 2 Release 1 Time", 48}, {"Envelope 2 Release 2 Time", 49},
          {"Envelope 2 Release 3 Time", 50}, {"Envelope 2 Attack 1 %", 51}, {"Envelope 2 Attack 2 %", 52},
          {"Envelope 2 Attack 3 %", 53}, {"Envelope 2 Decay 1 %", 54}, {"Envelope 2 Release 1 %", 55},
          {"Envelope 2 Release 2 %", 56}, {"Envelope 2 Release 3 %", 57}, {"Envelope 2 Loop", 58},
          {"Envelope 2 Loop X", 59}}},
        {"ENVELOPE 3", "ENVELOPE 3 parameter\r",
         {{"Envelope 3 Attack 1 Time", 60}, {"Envelope 3 Attack 2 Time", 61}, {"Envelope 3 Attack 3 Time", 62},
          {"Envelope 3 Decay 1 Time", 63}, {"Envelope 3 Release 1 Time", 64}, {"Envelope 3 Release 2 Time", 65},
          {"Envelope 3 Release 3 Time", 66}, {"Envelope 3 Attack 1 %", 67}, {"Envelope 3 Attack 2 %", 68},
          {"Envelope 3 Attack 3 %", 69}, {"Envelope 3 Decay 1 %", 70}, {"Envelope 3 Release 1 %", 71},
          {"Envelope 3 Release 2 %", 72}, {"Envelope 3 Release 3 %", 73}, {"Envelope 3 Loop", 74},
          {"Envelope 3 Loop X", 75}}},
        {"ENV CONTROLS", "ENV CONTROLS parameter\r",
         {{"Envelope Control Attack Adjust", 124}, {"Envelope Control  Decay Adjust", 125},
          {"Envelope Control  Release Adjust", 126}, {"Envelope Control Impact Adjust", 127},
          {"Envelope Control Attack KeyTrack", 128}, {"Envelope Control Decay KeyTrack", 129},
          {"Envelope Control Release KeyTrack", 130}, {"Envelope Control Impact KeyTrack", 131},
          {"Envelope Control Attack VelTrack", 132}, {"Envelope Control Decay VelTrack", 133},
          {"Envelope Control Release VelTrack", 134}, {"Envelope Control Impact VelTrack", 135},
          {"Envelope Control Attack Source", 136}, {"Envelope Control Decay Source", 137},
          {"Envelope Control Release Source", 138}, {"Envelope Control Impact Source", 139},
          {"Envelope Control Attack Depth", 140}, {"Envelope Control Decay Depth", 141},
          {"Envelope Control Release Depth", 142}, {"Envelope Control Impact Depth", 143}}},
        {"ASR 1", "ASR 1 parameter\r",
         {{"ASR 1 Trigger", 86}, {"ASR 1 Mode", 87}, {"ASR 1 Delay", 88}, {"ASR 1 Attack", 89}, {"ASR 1 Release", 90}}},
        {"ASR 2", "ASR 2 parameter\r",
         {{"ASR 2 Trigger", 91}, {"ASR 2 Mode", 92}, {"ASR 2 Delay", 93}, {"ASR 2 Attack", 94}, {"ASR 2 Release", 95}}},
        {"LFO 1", "LFO 1 parameter\r",
         {{"LFO 1 Min Rate", 96}, {"LFO 1 Max Rate", 97}, {"LFO 1 Rate Control", 98}, {"LFO 1 Shape", 99},
          {"LFO 1 Phase", 100}}},
        {"LFO 2", "LFO 2 parameter\r",
         {{"LFO 2 Min Rate", 101}, {"LFO 2 Max Rate", 102}, {"LFO 2 Rate Control", 103}, {"LFO 2 Shape", 104},
          {"LFO 2 Phase", 105}}},
        {"PITCH", "PITCH parameter",
         {{"Pitch Coarse", 218}, {"Pitch Fine", 219}, {"Pitch Key Track", 220}, {"Pitch Vel Track", 221},
          {"Pitch Source 1", 222}, {"Pitch Depth", 223}, {"Pitch Depth Ctl", 224}, {"Pitch Min Depth", 225},
          {"Pitch Max Depth", 226}, {"Pitch Source 2", 227}, {"Pitch Hz", 228}}},
        {"AMP", "AMP parameter\r",
         {{"Level", 76}, {"Level Key Track", 210}, {"Level Vel Track", 211}, {"Level Source 1", 212},
          {"Level Depth", 213}, {"Level Depth Ctl", 214}, {"Level Min Depth", 215}, {"Level Max Depth", 216},
          {"Level Source 2", 217}}},
        {"FUNCTION 1", "FUNCTION 1 parameter\r",
         {{"Fun. 1 Input a", 112}, {"Fun. 1 Input b", 116}, {"Fun. 1 Function", 120}}},
        {"FUNCTION 2", "FUNCTION 2 parameter\r",
         {{"Fun. 2 Input a", 113}, {"Fun. 2 Input b", 117}, {"Fun. 2 Function", 121}}},
        {"FUNCTION 3", "FUNCTION 3 parameter\r",
         {{"Fun. 3 Input a", 114}, {"Fun. 3 Input b", 118}, {"Fun. 3 Function", 122}}},
        {"FUNCTION 4", "FUNCTION 4 parameter\r",
         {{"Fun. 4 Input a", 115}, {"Fun. 4 Input b", 119}, {"Fun. 4 Function", 123}}},
        {"LAYER SETTINGS", "LAYER SETTINGS parameter\r",
         {{"PB Mode", 12}, {"Layer Trigger", 13}, {"Dly Control", 14}, {"Min Delay", 15}, {"Max Delay", 16},
          {"Enable", 17}, {"Enable Sense", 18}, {"Enable Min", 19}, {"Enable Max", 20}, {"Opaque", 21},
          {"Sus Pedal", 22}, {"Sos Pedal", 23}, {"Frz Pedal", 24}, {"Ign Release", 25}, {"Thr Attack", 26},
          {"Til Dec", 27}, {"Hi Velocity", 10}, {"Low Velocity", 11}}},
        {"ALG", "ALG parameter\r", {{"Alg ID#", 300}, {"Alg Alt Input", 301}}},
        {"LAYER FX", "LAYER FX parameter\r",
         {{"Layer FX Mode", 280}, {"Use FX From Layer", 281}, {"Insert Chain", 277}, {"Aux 1 Send", 278},
          {"Aux 1 Mod", 282}, {"Aux 1 Type dB/%", 290}, {"Aux 1 Pre/Post", 292}, {"Aux 2 Send", 279},
          {"Aux 2 Mod", 283}, {"Aux 2 Type dB/%", 291}, {"Aux 2 Pre/Post", 293}}},
    };
    return pages;
}

// Reduces a page to its labels in order, so that one comparison with the built page catches a
// missing, extra, misspelt or misplaced row.
std::vector<std::string> labelsOf(const ExpectedPage& page) {
    std::vector<std::string> labels;
    for (const ExpectedRow& row : page.rows) labels.emplace_back(row.label);
    return labels;
}

TEST(RozLayerPages, TheFunctionPageAndThePageListInOrder) {
    // No commands object is set here or in the other layer tests: these pages and the label map
    // must work without one.
    RozClass roz;
    EXPECT_EQ(roz.LAYER_FUN(), (RozPage{"Layer Info", "Edit Layer"}));
    RozPage expected;
    for (const ExpectedPage& page : expectedPages()) expected.emplace_back(page.label);
    // RozPage is compared as a whole, so the order of the pages counts as well as their names.
    EXPECT_EQ(roz.LAYER_GROUP(), expected);
    // Checks the table in this file rather than the engine: a page removed from both the table and
    // the engine would otherwise pass unnoticed.
    EXPECT_EQ(expected.size(), 19U);
}

TEST(RozLayerPages, EveryPageGivesItsLabelsAndHeadingAndEveryLabelItsNumber) {
    RozClass roz;
    // Collects the numbers over all pages, not page by page, because CHG_LAYER gets only the label
    // and so a number must be unique across the whole layer branch.
    std::set<int> numbers;
    std::size_t rows = 0;
    for (const ExpectedPage& page : expectedPages()) {
        SCOPED_TRACE(page.label);
        EXPECT_EQ(roz.EDIT_LAYER(page.label), labelsOf(page));
        // EDIT_LAYER sets xCOMMAND as a side effect, so the heading can only be checked after the
        // page has been built.
        EXPECT_EQ(roz.xCOMMAND, page.heading);
        for (const ExpectedRow& row : page.rows) {
            // The map returns an optional; an empty one compares unequal to any number, so an
            // unknown label fails here even for the row whose number is 0.
            EXPECT_EQ(roz.CHG_LAYER(row.label), row.number) << row.label;
            numbers.insert(row.number);
            ++rows;
        }
    }
    // Guards the loop itself: the pages add up to 167 rows, from 2 on the ALG page to 20 on ENV
    // CONTROLS, so a row lost from the table shows up here.
    EXPECT_EQ(rows, 167U);
    // A set drops duplicates, so it is as large as the row count only if no number occurs twice.
    EXPECT_EQ(numbers.size(), rows) << "two rows share a number";
}

// Page labels ignore letter case; a label that names no page gives one empty row and keeps the
// heading of the page opened before.
TEST(RozLayerPages, PageLabelsIgnoreCaseAndUnknownOnesKeepTheHeading) {
    RozClass roz;
    const RozPage pitch = roz.EDIT_LAYER("PITCH");
    // Overwrites the heading so that the next check proves the call in mixed case wrote it, not
    // the call before.
    roz.xCOMMAND = "before";
    EXPECT_EQ(roz.EDIT_LAYER("Pitch"), pitch);
    EXPECT_EQ(roz.xCOMMAND, "PITCH parameter");
    // Only letter case is forgiven: a trailing blank or carriage return makes a known page name
    // unknown.
    for (const char* label : {"", "PITCH ", "Layer FX\r", "Tone Wheel"}) {
        SCOPED_TRACE(label);
        // An unknown page is one blank row, not an empty list, so a caller cannot detect it by
        // testing for emptiness.
        EXPECT_EQ(roz.EDIT_LAYER(label), RozPage{""});
        // The heading is not reset between the labels, so it has to survive each of these calls in
        // turn.
        EXPECT_EQ(roz.xCOMMAND, "PITCH parameter");
    }
}

// A label the pages do not hold gives no number, so that it can never be taken for "Key Map 1" (0).
TEST(RozLayerPages, TheMapComparesWholeLabelsIgnoringCaseOnly) {
    RozClass roz;
    struct Case {
        const char* label;
        // nullopt means the label must have no number at all, which is different from the valid
        // number 0.
        std::optional<int> number;
    };
    // The cases come in near pairs. "Envelope Control  Decay Adjust" has two blanks before Decay
    // and gives 125, while the form with one blank gives nothing. "Level" gives 76 although it
    // also begins "Level Key Track", which gives 210, so a match on the beginning of a label would
    // not do.
    const Case cases[] = {
        {"Envelope Control  Decay Adjust", 125},
        {"Envelope Control Decay Adjust", std::nullopt},
        {"envelope control  decay adjust", 125},
        {"Level", 76},
        {"Level Key Track", 210},
        {"Pan Mode", 320},
        {"Pan Table", 84},
        {"Key Map 1", 0},
        {"Pan 1 ", std::nullopt},
        {"Pan 1\r", std::nullopt},
        {"Key Map", std::nullopt},
        {"", std::nullopt},
        {"Globals", std::nullopt},
    };
    // The quotes in the message make a trailing blank or an empty label visible when a case fails.
    for (const Case& c : cases) EXPECT_EQ(roz.CHG_LAYER(c.label), c.number) << '"' << c.label << '"';
}

}  // namespace

}  // namespace roz_pages_layer_test
