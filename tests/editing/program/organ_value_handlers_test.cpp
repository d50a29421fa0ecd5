// The organ-mode parameter handlers: slot parameters also set their virtual-parameter entry, the
// drawbars follow "Steps" and stay in the program in edit, sends go on the edited channel, and the
// edit is followed by QH7L_Update: the redraw on the organ editor or the percussion window, and the
// organ section asked for again after "Mode" and "Steps".

#include "editing/program/organ/organ_value_handlers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "editing/program/display/program_display.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/parameter_store.h"
#include "params/parameter_state.h"
#include "params/tables/pages/received_program_sections.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using namespace New_ProgramModule;

constexpr int kChannel = 4;

// The entries' values the store took on the edited channel, as (slot, value).
struct SlotRecorder {
    std::vector<std::pair<int, int>> slots;
    parameter_store::Listening heard;
    void listen() {
        heard = parameter_store::parameterStore().listen(ParameterDomains::kInfoPage,
                                                         [this](const parameter_store::Key& key, int value) {
                                                             EXPECT_EQ(key.unit, kChannel);
                                                             slots.emplace_back(key.parameter - kSlotControls, value);
                                                         });
    }
};

// A parameter change of a virtual-parameter entry (object 1, first part 9), not of an organ
// parameter.
bool isEntryChange(const test_support::SentNrpn& m) { return m.object == 1 && m.first == 9; }

// The organ-mode editor ("organ n") and the percussion window ("perc n") as QH7L_Update reaches
// them while they are open: each logs the organ parameters it is asked to redraw, into one log.
struct EditorView : OrganModeControls {
    std::vector<std::string>* calls = nullptr;
    void Par_SetValueK(int parameter) override { calls->push_back("organ " + std::to_string(parameter)); }
};
struct PercussionView : PercussionControls {
    std::vector<std::string>* calls = nullptr;
    void Par_SetValueK(int parameter) override { calls->push_back("perc " + std::to_string(parameter)); }
};

class OrganValueHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = 0;  // another channel than the edited one
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_QH7);
        editState().ZR5EDIT[kChannel]->CopyFrom_QH7(test_seam::key, platform::ByteBuffer(92));
        Initialize_STSCOM_zr5();
        Initialize_STSLAY();
        Initialize_STSQH7();
        // The channel's virtual parameter table, through whose entries the slot parameters play.
        platform::ByteBuffer table{0, 3, 0, 30};
        for (int entry = 0; entry < 30; ++entry) table.append(platform::ByteBuffer{1, 0, 0, 0});
        ProgramDisplay::ProgramReceiveDisplay().Decode_VP(kChannel, table);
        InstallOrganValueHandlers();
        editor.calls = &calls;
        percussion.calls = &calls;
        slots.listen();
        changeHub().attach<OrganModeControls>(&editor);
        changeHub().attach<PercussionControls>(&percussion);
    }
    void TearDown() override {
        RemoveOrganValueHandlers();
        slots.heard.reset();
        changeHub().detach<OrganModeControls>(&editor);
        changeHub().detach<PercussionControls>(&percussion);
        platform::setTimerFactory(nullptr);
    }
    // The top of a drawbar's range in the store, and the one its control shows once it has taken its
    // value (as it does at each showing).
    static int storeTop(int n) { return parameter_store::parameterStore().range(OrganKey(kChannel, n))->max; }
    static int shownTop(int n) {
        StSVirPRGCont* drawbar = organControl(n);
        drawbar->TakeStoredValue(kChannel, 0);
        return drawbar->Max;
    }
    static int organByte(int n) { return editState().ZR5EDIT[kChannel]->DAT_K.u8(static_cast<std::size_t>(n)); }
    std::vector<test_support::SentNrpn> nrpn() const { return test_support::readNrpn(sent.messages); }
    // The organ parameters' own changes from the `from`th change sent on, without those of the
    // entries (read from every message sent: a change leaves out the address parts that repeat
    // those of the one before).
    std::vector<test_support::SentNrpn> organChanges(std::size_t from = 0) const {
        const std::vector<test_support::SentNrpn> all = nrpn();
        std::vector<test_support::SentNrpn> out;
        for (std::size_t i = from; i < all.size(); ++i) {
            if (!isEntryChange(all[i])) out.push_back(all[i]);
        }
        return out;
    }
    std::size_t sysexCount() const {
        std::size_t n = 0;
        for (const auto& m : sent.messages) n += m.size() > 0 && m.u8(0) == 0xF0;
        return n;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    SlotRecorder slots;
    std::vector<std::string> calls;
    EditorView editor;
    PercussionView percussion;
};

TEST_F(OrganValueHandlersTest, SlotParametersSetTheirVirtualParameter) {
    struct Case {
        int parameter, value, slot, slotValue;
    };
    const Case cases[] = {
        {43, 1, 19, 127}, {9, 1, 20, 127}, {12, 40, 21, 40}, {70, 3, 24, 75}, {70, 0, 24, 0}, {69, 0, 26, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        slots.slots.clear();
        QH7L_ValueChanged(kChannel, c.parameter, c.value);
        EXPECT_EQ(parameterState().PRG_QH7[kChannel][c.parameter], c.value);
        EXPECT_EQ(slots.slots, (std::vector<std::pair<int, int>>{{c.slot, c.slotValue}}));
    }
}

TEST_F(OrganValueHandlersTest, PercussionSwitchIsSentOnTheEditedChannelAndRedrawnOnThePercussionWindowOnly) {
    QH7L_ValueChanged(kChannel, 43, 1);
    const auto sent = nrpn();
    ASSERT_EQ(sent.size(), 2u) << "its entry and its own address";
    EXPECT_EQ(sent[0].channel, kChannel);
    EXPECT_EQ(sent[1].channel, kChannel);
    EXPECT_EQ(organChanges().size(), 1u);
    EXPECT_EQ(calls, std::vector<std::string>{"perc 43"});
}

TEST_F(OrganValueHandlersTest, ParameterWithoutSlotGoesToTheProgramAndOut) {
    QH7L_ValueChanged(kChannel, 13, 2);
    EXPECT_TRUE(slots.slots.empty());
    EXPECT_EQ(organByte(13), 2);
    const auto sent = nrpn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].channel, kChannel);
    EXPECT_EQ(calls, std::vector<std::string>{"organ 13"});
}

TEST_F(OrganValueHandlersTest, DrawbarFollowsStepsAndIsKeptInTheProgram) {
    struct Case {
        int steps, value;
        std::vector<std::pair<int, int>> slot;
        int storedByte;
    };
    const Case cases[] = {
        {1, 5, {{1, 77}}, 127 - 77},
        {0, 5, {{1, 5}}, 127 - 5},
        {1, 8, {{1, 127}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps * 100 + c.value);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kChannel, kOrganSteps, c.steps);
        slots.slots.clear();
        const std::size_t before = nrpn().size();
        QH7L_ValueChanged(kChannel, 72, c.value);
        EXPECT_EQ(slots.slots, c.slot);
        EXPECT_EQ(organByte(72), c.storedByte);
        EXPECT_TRUE(organChanges(before).empty());  // played through the virtual parameter only
        EXPECT_EQ(nrpn().size(), before + 1);
    }
    // Any other Steps value: no slot value and the program keeps its drawbar.
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kChannel, kOrganSteps, 2);
    slots.slots.clear();
    QH7L_ValueChanged(kChannel, 72, 3);
    EXPECT_TRUE(slots.slots.empty());
    EXPECT_EQ(organByte(72), 0);
}

TEST_F(OrganValueHandlersTest, StepsSetsTheDrawbarRangeThatSurvivesTheNextDrawing) {
    QH7L_ValueChanged(kChannel, kOrganSteps, 0);
    EXPECT_EQ(storeTop(72), 127);
    EXPECT_EQ(shownTop(80), 127);
    // The drawbars take their bound from the channel's drawbar maximum when they are drawn.
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[kChannel], 127);
    EXPECT_EQ(sysexCount(), 1u);  // the organ section is asked for

    EXPECT_TRUE(ApplyOrganValue(kChannel, 72, 127));

    QH7L_ValueChanged(kChannel, kOrganSteps, 1);
    EXPECT_EQ(shownTop(76), 8);
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[kChannel], 8);
    EXPECT_FALSE(ApplyOrganValue(kChannel, 72, 9)) << "past the last position";
    EXPECT_EQ(parameter_store::parameterStore().set(OrganKey(kChannel, 72), 9), parameter_store::Stored::OutOfRange);
    EXPECT_EQ(parameterState().PRG_QH7[kChannel][72], 127) << "the refused value leaves the drawbar";
    EXPECT_TRUE(ApplyOrganValue(kChannel, 72, 8));

    editState().offline = false;  // off line: nothing is asked for
    sent.messages.clear();
    QH7L_ValueChanged(kChannel, kOrganSteps, 0);
    EXPECT_EQ(sysexCount(), 0u);
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[kChannel], 127);
}

// What follows an edit taken by the store (QH7L_Update), by the parameter and the windows open: a
// percussion parameter is redrawn on the percussion window alone, never on the organ editor; "Mode"
// and "Steps" ask for the organ section again once the edit is sent, on line only, and "Steps"
// gives the drawbars their range in the store, which their controls take when they show; every
// other parameter is redrawn on the organ editor. The
// edit is made on another channel than the current one: the windows are asked all the same.
TEST_F(OrganValueHandlersTest, AnEditTakenIsRedrawnOnTheWindowThatShowsItAndModeAndStepsAskAgain) {
    struct Case {
        const char* what;
        int parameter, value;
        bool onLine, percussionOpen, editorOpen;
        std::vector<std::string> redrawn;
        bool asked;
        int drawbarTop;  // the top of every drawbar's range afterwards, 0 where not looked at
    };
    const Case cases[] = {
        {"percussion, its window open", 43, 1, true, true, true, {"perc 43"}, false, 0},
        {"percussion, its window closed", 45, 1, true, false, true, {}, false, 0},
        {"Mode on line", kOrganModeSwitch, 1, true, false, true, {"organ 7"}, true, 0},
        {"Mode off line", kOrganModeSwitch, 0, false, false, true, {"organ 7"}, false, 0},
        {"Steps 0 on line", kOrganSteps, 0, true, false, true, {"organ 8"}, true, 127},
        {"Steps 1 on line", kOrganSteps, 1, true, false, true, {"organ 8"}, true, 8},
        {"Steps 0 off line", kOrganSteps, 0, false, false, false, {}, false, 127},
        {"another parameter, the editor open", 13, 2, true, true, true, {"organ 13"}, false, 0},
        {"another parameter, the editor closed", 13, 1, true, true, false, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().offline = c.onLine;
        if (!c.percussionOpen) changeHub().detach<PercussionControls>(&percussion);
        if (!c.editorOpen) changeHub().detach<OrganModeControls>(&editor);
        // The drawbars' controls start with the other range than the one Steps gives them.
        const int otherTop = c.drawbarTop == 8 ? 127 : 8;
        for (int n = kFirstDrawbar; n <= kLastDrawbar; ++n) organControl(n)->SetMinMax(0, otherTop);
        sent.messages.clear();
        calls.clear();

        ASSERT_TRUE(ApplyOrganValue(kChannel, c.parameter, c.value));
        EXPECT_EQ(calls, c.redrawn);
        EXPECT_EQ(sysexCount(), c.asked ? 1u : 0u);
        if (c.asked) {
            ASSERT_GE(sent.messages.size(), 2u);
            EXPECT_NE(sent.messages.front().u8(0), 0xF0) << "the edit goes out first";
            EXPECT_EQ(sent.messages.back().u8(0), 0xF0) << "then the section is asked for";
        }
        if (c.drawbarTop != 0) {
            // The edit sets no control: each drawbar takes the store's range when it shows.
            for (int n = kFirstDrawbar; n <= kLastDrawbar; ++n) {
                EXPECT_EQ(organControl(n)->Max, otherTop) << n;
                EXPECT_EQ(storeTop(n), c.drawbarTop) << n;
                EXPECT_EQ(shownTop(n), c.drawbarTop) << n;
            }
        }

        changeHub().attach<PercussionControls>(&percussion);
        changeHub().attach<OrganModeControls>(&editor);
    }
}

TEST_F(OrganValueHandlersTest, MenuRequestTogglesSwitchesOrOffersTheRange) {
    test_support::ScriptedMenus menus;
    QH7L_ShowMenu(kChannel, 13, 0, 0);  // "Organ Map": a list
    ASSERT_EQ(menus.dialogs.menus.size(), 1u);
    menus.dialogs.menuAnswers.push_back(2);
    QH7L_ShowMenu(kChannel, 13, 0, 0);
    EXPECT_EQ(parameterState().PRG_QH7[kChannel][13], 2);

    StSVirPRGCont* mode = organControl(kOrganModeSwitch);
    ASSERT_EQ(mode->Max - mode->Min, 1);
    QH7L_ShowMenu(kChannel, kOrganModeSwitch, 0, 0);
    EXPECT_EQ(parameterState().PRG_QH7[kChannel][kOrganModeSwitch], 1);
    QH7L_ShowMenu(kChannel, kOrganModeSwitch, 0, 0);
    EXPECT_EQ(parameterState().PRG_QH7[kChannel][kOrganModeSwitch], 0);
    EXPECT_EQ(menus.dialogs.menus.size(), 2u);
}

// A value outside the range its control shows is refused whole: no value, no message, no
// announcement; the edges are taken.
TEST_F(OrganValueHandlersTest, AValueOutsideItsControlsRangeChangesNothing) {
    struct Case {
        int parameter, value;
        bool taken;
    };
    const Case cases[] = {{13, 3, true},  {13, 4, false},  {85, -128, true}, {85, -129, false}, {12, 192, true},
                          {12, 193, false}, {70, 5, true}, {70, 6, false},   {12, 1000, false}, {13, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter * 10000 + c.value);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kChannel, c.parameter, 1);
        sent.messages.clear();
        slots.slots.clear();
        calls.clear();
        EXPECT_EQ(ApplyOrganValue(kChannel, c.parameter, c.value), c.taken);
        EXPECT_EQ(parameterState().PRG_QH7[kChannel][c.parameter], c.taken ? c.value : 1);
        EXPECT_EQ(!sent.messages.empty(), c.taken);
        EXPECT_EQ(calls.size(), c.taken ? 1u : 0u);
        if (!c.taken) {
            EXPECT_TRUE(slots.slots.empty());
        }
    }
}

// What an edit stores is what the organ section gives back: the program's organ block read as a
// received section, and the slot values read as the entries that play them, both show the edit.
TEST_F(OrganValueHandlersTest, AnEditComesBackFromTheProgramAndFromTheSlots) {
    struct Case {
        const char* what;
        int steps, parameter, value;
    };
    const Case cases[] = {
        {"drawbar in positions", 1, 72, 5},
        {"drawbar at its last position", 1, 80, 8},
        {"continuous drawbar", 0, 76, 100},
        {"percussion switch", 1, 43, 1},
        {"inverted switch", 1, organ_parameters::kPreAmpResponse, 0},
        {"signed byte", 1, 85, -5},
        {"selector", 1, 70, 3},
        {"leakage", 1, 12, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QH7L_ValueChanged(kChannel, kOrganSteps, c.steps);
        QH7L_ValueChanged(kChannel, c.parameter, c.value);
        const platform::ByteBuffer block = editState().ZR5EDIT[kChannel]->DAT_K;
        const auto& stored = parameterState().PRG_QH7[kChannel][c.parameter];

        ProgramValueWrites::putOrgan(test_seam::key, kChannel, c.parameter, 99);
        ASSERT_TRUE(APL_QH7Layer(kChannel, block).ok());
        EXPECT_EQ(stored, c.value);
        ProgramValueWrites::putOrgan(test_seam::key, kChannel, c.parameter, 99);
        ASSERT_TRUE(APL_QH7Layer_VP(kChannel, block).ok());
        EXPECT_EQ(stored, c.value);
    }
}

}  // namespace
