// The program-wide rows of the layer page and the organ editor follow the Globals switch of the
// program in edit on the current channel: captions, labels, panel lists and the values drawn.

#include "editing/program/pages/program_global_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/write_seam.h"

namespace {

using namespace New_ProgramModule;
using Log = std::vector<std::string>;

std::string yes(bool b) { return b ? "1" : "0"; }

std::string panelName(GlobalRowsPanel p) {
    switch (p) {
        case GlobalRowsPanel::LRC_Fun: return "Fun";
        case GlobalRowsPanel::LRC_LFO2: return "LFO2";
        case GlobalRowsPanel::LRC_ASRP: return "ASRP";
    }
    // Reached only by a value outside the three cases, which then shows in the log as "?".
    return "?";
}

// A window's rows, listening for their switch as the window does.
struct RecordingRows {
    // The callback holds this object's address, so a recorder must stay where it was built for as
    // long as it listens.
    explicit RecordingRows(Subject rows)
        : listening(changeHub().subscribe({rows}, [this](const Change&) { ShowGlobalRows(*this); })) {}
    Log log;
    // Declared after the log, so it is destroyed first and the callback can't outlive the log it
    // writes to.
    Subscription listening;
    void SetAsr2AltCol(bool alt) { log.push_back("AltCol " + yes(alt)); }
    void SetGLASRVisible(bool v) { log.push_back("GLASR " + yes(v)); }
    void SetASRCap2Visible(bool v) { log.push_back("ASRCap2 " + yes(v)); }
    void SetGLLFOVisible(bool v) { log.push_back("GLLFO " + yes(v)); }
    void InitializeC(GlobalRowsPanel p) { log.push_back("InitC " + panelName(p)); }
    void InitializeL(GlobalRowsPanel p) { log.push_back("InitL " + panelName(p)); }
    void SetFunctionLabel(int i, const std::string& caption, std::uint32_t colour) {
        // Room for six digits and the terminator. The zero padding keeps a leading zero, so
        // 0x0DB7CA is logged as "0DB7CA".
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", colour);
        log.push_back("ST" + std::to_string(i) + " " + caption + " #" + hex);
    }
    // Logs which value was drawn and when, but not the value itself. C marks the common set and L
    // the per-layer set.
    void Par_SetValueC(int n) { log.push_back("C" + std::to_string(n)); }
    void Par_SetValueL(int n) { log.push_back("L" + std::to_string(n)); }
    void PaintAsr2() { log.push_back("Paint"); }
};

// Puts the prefix before each number and keeps the order: "C" with 67 and 68 gives "C67", "C68".
Log numbers(const char* prefix, std::initializer_list<int> ns) {
    Log out;
    for (int n : ns) out.push_back(prefix + std::to_string(n));
    return out;
}

Log join(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ASRCap2 runs opposite to the other three flags in both heads.
const Log kGlobalHead{"AltCol 1", "GLASR 1", "ASRCap2 0", "GLLFO 1"};
const Log kLayerHead{"AltCol 0", "GLASR 0", "ASRCap2 1", "GLLFO 0"};
// The index is one below the number in the caption: label 1 reads "FUN 2" and label 3 "FUN 4".
const Log kGlobalLabels{"ST1 GLB FUN 2 #0DB7CA", "ST3 GLB FUN 4 #0DB7CA"};
const Log kLayerLabels{"ST1 FUNCTION 2 #D4D4D4", "ST3 FUNCTION 4 #D4D4D4"};
// The order counts as well as the content, because whole logs are compared. Both value lists hold
// 16 numbers.
const Log kCommonValues =
    numbers("C", {67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75});
const Log kLayerValues =
    numbers("L", {91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123});

class ProgramGlobalRows : public ::testing::Test {
protected:
    void SetUp() override {
        resetEditState();
        Program_Banks_Module::MakeEditPrograms();
        editState().CUR_CHANNEL = 4;
    }
    // Tests here change the current channel and even remove a program, so the state is reset
    // afterwards too.
    void TearDown() override { resetEditState(); }

    // Goes straight through the channel's program pointer, so the channel must have a program in
    // edit.
    static void setGlobals(int channel, bool on) {
        editState().ZR5EDIT[static_cast<std::size_t>(channel)]->GlobalsON.write(test_seam::key) = on;
    }

    // Both recorders listen in each test, so an announcement that reaches the wrong window is seen
    // as well.
    RecordingRows layerPage{Subject::LayerPageGlobalRows};
    RecordingRows organ{Subject::OrganEditorGlobalRows};
};

TEST_F(ProgramGlobalRows, EachWindowSwitchesItsRowsToTheSetOfTheSwitch) {
    const Log initC{"InitC Fun", "InitC LFO2", "InitC ASRP"};
    const Log initL{"InitL Fun", "InitL LFO2", "InitL ASRP"};
    struct Case {
        const char* name;
        bool globals;
        // Picks both the function to call and the log that must hold the expected lines; the other
        // log must stay empty.
        bool layerPageCall;
        Log expected;
    };
    // Both windows load their panels' sets before drawing; the organ editor redraws the function 2
    // row (67-69) too, like the layer page, so that its function 2 row never keeps values of the
    // per-layer set.
    const Case cases[] = {
        {"layer page, globals on", true, true, join({kGlobalHead, initC, kGlobalLabels, kCommonValues, {"Paint"}})},
        {"layer page, globals off", false, true, join({kLayerHead, initL, kLayerLabels, kLayerValues, {"Paint"}})},
        {"organ editor, globals on", true, false, join({kGlobalHead, initC, kGlobalLabels, kCommonValues, {"Paint"}})},
        {"organ editor, globals off", false, false, join({kLayerHead, initL, kLayerLabels, kLayerValues, {"Paint"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layerPage.log.clear();
        organ.log.clear();
        // Set after the logs are cleared, so the exact match also shows that changing the switch
        // draws nothing until the rows are asked for.
        setGlobals(4, c.globals);
        if (c.layerPageCall) {
            PRGGLB_SET_L();
        } else {
            PRGGLB_SET_K();
        }
        EXPECT_EQ(c.layerPageCall ? layerPage.log : organ.log, c.expected);
        EXPECT_TRUE((c.layerPageCall ? organ.log : layerPage.log).empty()) << "the other window is not touched";
    }
}

TEST_F(ProgramGlobalRows, TheSwitchIsThatOfTheCurrentChannelsProgram) {
    // The two channels hold opposite switches, so the first line logged tells which program was
    // read.
    setGlobals(4, true);
    setGlobals(9, false);
    editState().CUR_CHANNEL = 9;
    PRGGLB_SET_L();
    // Reading the front of an empty log is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(layerPage.log.empty());
    // The first line is enough to tell the sets apart, as each head starts with AltCol.
    EXPECT_EQ(layerPage.log.front(), "AltCol 0");

    layerPage.log.clear();
    editState().CUR_CHANNEL = 4;
    PRGGLB_SET_L();
    EXPECT_EQ(layerPage.log.front(), "AltCol 1");

    // A channel without a program in edit shows the per-layer rows.
    layerPage.log.clear();
    // Channel 4 had its switch on until now and has just drawn "AltCol 1", so the 0 expected next
    // can't be left over from the earlier call.
    editState().ZR5EDIT[4].reset();
    PRGGLB_SET_L();
    EXPECT_EQ(layerPage.log.front(), "AltCol 0");
}

}  // namespace
