// The setup editor's File, MIDI and EQ menus: their entries, what each command reaches, and how the
// EQ menu joins the EQ, compressor and bar fields into the setup's or the master's own effects
// block (never the master's length or other bytes), copies the master's own block in the master
// window, and refuses a reset without the initial setup's data with a reason and without a send.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/core/state/editing_state.h"
#include "editing/setup/base/setup_display.h"
#include "editing/setup/pages/setup_eq_menu.h"
#include "editing/setup/pages/setup_file_menu.h"
#include "editing/setup/pages/setup_midi_menu.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "model/setup_fields/master_object.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace setup_menus_test {

using namespace Setup_Menu_Module;
using platform::ByteBuffer;
using setup_in_edit_fixture::patterned;
using test_support::entriesOf;
using test_support::MenuEntries;

// The bytes of the EQ, compressor and bar fields in an effects block.
bool isEqByte(std::size_t i) { return (i >= 188 && i <= 279) || (i >= 282 && i <= 284); }

struct LoaderCalls : WindowOpeners {
    void ProgramLoader_ShowMeX(int, int) override {}
    void ProgramLoader_SaveProgram(int, int) override {}
    void ProgramLoader_LoadProgram(int, int) override {}
    void SetupLoader_ShowMeX(int) override {}
    void SetupLoader_SaveSetup(int id) override { calls.push_back("save " + std::to_string(id)); }
    void SetupLoader_LoadSetup(int id) override { calls.push_back("load " + std::to_string(id)); }
    void AddToProgramLibrary(int) override {}
    void RenameProgram(int) override {}
    void RenameSetup(int) override {}
    std::vector<std::string> calls;
};

class SetupMenusTest : public ::testing::Test {
protected:
    SetupMenusTest() {
        editState().ZR5OBJ = store.get();
        editState().ZR5MASTER = &master;
        master.Constructor();
        master.DAT_F.write(test_seam::key) = patterned(master.DAT_F.size(), 90);
        setup_in_edit_fixture::fill(setup(), "Split", {setup_in_edit_fixture::zone(1)});
        setup().DAT_F.write(test_seam::key) = patterned(ZR5SetupClass::kEffectsLength, 5);
        SetupDisplay::Install();
        editState().offline = true;  // on line: the joined blocks are sent
    }
    ~SetupMenusTest() override {
        editState().ZR5OBJ = nullptr;
        editState().ZR5MASTER = nullptr;
    }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    // The initial setup with effects of its own.
    void storeInitialSetup(int seed) {
        store->Setup.write(test_seam::key, kInitialSetupId).DATA = patterned(ObjSetupClass::kLeastLength, seed);
    }
    ByteBuffer initialEffects() const { return store->Setup[kInitialSetupId].GET_FXData(); }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    MasterClass master;
    test_support::ScriptedMenus menus;
    test_support::SentMidi sent;
};

// ---- File menu

TEST_F(SetupMenusTest, FileMenuNamesTheSetupAsItStands) {
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {{"Split", "Save Split As..."}, {"", "Save  As..."}, {" Pad  ", "Save  Pad   As..."}};
    for (const auto& c : cases) {
        setup().Rename(test_seam::key, c.name);
        EXPECT_EQ(entriesOf(FileItems()), (MenuEntries{{c.caption, kSaveSetup},
                                                       {"Load Setup from file", kLoadSetup},
                                                       {"-", 0},
                                                       {"Initial Setup", kInitialSetup}}))
            << c.name;
    }
}

TEST_F(SetupMenusTest, FileMenuHandsTheCurrentSetupToTheLoaderAndLeavesTheChangedFlag) {
    LoaderCalls loader;
    ScopedView<WindowOpeners> view{&loader};
    editState().CUR_SetNo = 301;
    menus.dialogs.menuAnswers = {kSaveSetup, kLoadSetup, std::nullopt, 0, 77};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(PopUpFile(0, 10, 20));
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"save 301", "load 301"}));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(editState().SetupHasChanged);
}

// "Initial Setup" asks for stored setup 128, whatever setup is current.
TEST_F(SetupMenusTest, InitialSetupAsksForSetup128) {
    const ByteBuffer baseRequest = DumpReq_Module::ASK_SETUP_BASE(kInitialSetupId);
    sent.messages.clear();
    editState().CUR_SetNo = 5;
    ASSERT_TRUE(HandlerPopUpFile(kInitialSetup));
    bool asked = false;
    for (const ByteBuffer& m : sent.messages) asked = asked || m == baseRequest;
    EXPECT_TRUE(asked);
}

// ---- MIDI menu

TEST_F(SetupMenusTest, ReceiveCurrentSetupOpensTheProgressWindowOnTheSetupRead) {
    EXPECT_EQ(entriesOf(MidiItems()), (MenuEntries{{"Receive Current Setup", kReceiveSetup}}));
    test_support::RecordingTransferWindows windows;
    ScopedView<TransferWindows::View> view{&windows};
    menus.dialogs.menuAnswers = {kReceiveSetup, std::nullopt, 0};
    for (int i = 0; i < 3; ++i) PopUpMIDI(4, 0, 0);
    HandlerPopUpMIDI(0, 2);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ShowRecR 4010 10 0 0 0"}));
}

// ---- EQ menu

TEST_F(SetupMenusTest, EqMenuOffersPasteOnlyWithACopy) {
    EXPECT_EQ(entriesOf(EqItems()), (MenuEntries{{"Reset ", kResetEq}, {"-", 0}, {"Copy EQ + Comp ", kCopyEq}, {"", 0}}));
    menus.dialogs.menuAnswers = {0};  // the empty entry does nothing
    ASSERT_TRUE(PopUpEQ(kSetupEqMode, 0, 0));
    EXPECT_TRUE(editingState().Copy_SetEQ.empty());

    ASSERT_TRUE(HandlerPopUpEQ(kSetupEqMode, kCopyEq));
    EXPECT_EQ(editingState().Copy_SetEQ, setup().PackFX().toString());
    EXPECT_EQ(entriesOf(EqItems()).back(), (std::pair<std::string, int>{"Paste EQ + Comp", kPasteEq}));
}

TEST(SetupEqJoin, TakesOnlyTheEqCompressorAndBarFields) {
    const ByteBuffer own = patterned(319, 1);
    const ByteBuffer source = patterned(500, 2);
    const std::optional<ByteBuffer> joined = JoinEqCompressor(own, source);
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(joined->u8(i), isEqByte(i) ? source.u8(i) : own.u8(i)) << i;
    }
    EXPECT_FALSE(JoinEqCompressor(patterned(284, 1), source));
    EXPECT_FALSE(JoinEqCompressor(own, patterned(284, 2)));
    EXPECT_TRUE(JoinEqCompressor(patterned(285, 1), patterned(285, 2)));
}

// A paste in the setup window sends the setup's block with the copied EQ fields and shows it.
TEST_F(SetupMenusTest, PasteIntoTheSetupSendsItsBlockWithTheCopiedFields) {
    const ByteBuffer copied = patterned(ZR5SetupClass::kEffectsLength, 40);
    editingState().Copy_SetEQ = MIDI_codec_Module::Data_Pack(copied).toString();
    const ByteBuffer before = setup().DAT_F;
    int shown = 0;
    Subscription effects = changeHub().subscribe({Subject::SetupInEditEffects}, [&](const Change&) { ++shown; });

    ASSERT_TRUE(HandlerPopUpEQ(kSetupEqMode, kPasteEq));
    EXPECT_EQ(setup().DAT_F, *JoinEqCompressor(before, copied));
    EXPECT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(shown, 1);
}

// The master window copies the master's own block, and a paste there keeps the master's length and
// every byte outside the EQ fields.
TEST_F(SetupMenusTest, MasterCopiesItsOwnBlockAndPasteKeepsItsLayout) {
    ASSERT_TRUE(HandlerPopUpEQ(kMasterEqMode, kCopyEq));
    EXPECT_EQ(editingState().Copy_SetEQ, master.PackFX().toString());

    ASSERT_TRUE(HandlerPopUpEQ(kSetupEqMode, kCopyEq));  // a setup's block, shorter than the master's
    const ByteBuffer masterBefore = master.DAT_F;
    ASSERT_TRUE(HandlerPopUpEQ(kMasterEqMode, kPasteEq));
    ASSERT_EQ(master.DAT_F.size(), masterBefore.size());
    EXPECT_EQ(master.DAT_F, *JoinEqCompressor(masterBefore, setup().DAT_F));
    EXPECT_EQ(sent.messages.size(), 1u);
}

TEST_F(SetupMenusTest, ResetTakesTheInitialSetupsFieldsInEitherMode) {
    storeInitialSetup(60);
    const ByteBuffer setupBefore = setup().DAT_F;
    const ByteBuffer masterBefore = master.DAT_F;
    ASSERT_TRUE(HandlerPopUpEQ(kSetupEqMode, kResetEq));
    ASSERT_TRUE(HandlerPopUpEQ(kMasterEqMode, kResetEq));
    EXPECT_EQ(setup().DAT_F, *JoinEqCompressor(setupBefore, initialEffects()));
    EXPECT_EQ(master.DAT_F, *JoinEqCompressor(masterBefore, initialEffects()));
    EXPECT_EQ(sent.messages.size(), 2u);
}

// Commands that cannot go through change and send nothing and say why; other modes and codes do
// nothing at all.
TEST_F(SetupMenusTest, RefusedCommandsSayWhyAndSendNothing) {
    const struct {
        const char* mode;
        int code;
        const char* problem;  // empty: nothing happens, no problem either
    } cases[] = {
        {kSetupEqMode, kResetEq, "Nothing was reset: the Initial Setup (128) holds no data."},
        {kMasterEqMode, kResetEq, "Nothing was reset: the Initial Setup (128) holds no data."},
        {kSetupEqMode, kPasteEq, "Nothing was pasted: no EQ and compressor settings were copied."},
        {"eq", kCopyEq, ""},
        {kSetupEqMode, 7, ""},
    };
    const ByteBuffer before = setup().DAT_F;
    for (const auto& c : cases) {
        const platform::Outcome outcome = HandlerPopUpEQ(c.mode, c.code);
        EXPECT_EQ(outcome.ok(), std::string(c.problem).empty()) << c.mode << " " << c.code;
        if (!outcome.ok()) {
            EXPECT_EQ(outcome.problem()->text, c.problem);
        }
    }
    EXPECT_EQ(setup().DAT_F, before);
    EXPECT_TRUE(editingState().Copy_SetEQ.empty());
    EXPECT_TRUE(sent.messages.empty());

    setup().DAT_F.write(test_seam::key) = ByteBuffer();  // no effects block received yet: nothing to copy or paste into
    EXPECT_FALSE(HandlerPopUpEQ(kSetupEqMode, kCopyEq));
    editingState().Copy_SetEQ = MIDI_codec_Module::Data_Pack(patterned(319, 3)).toString();
    EXPECT_FALSE(HandlerPopUpEQ(kSetupEqMode, kPasteEq));
    EXPECT_TRUE(sent.messages.empty());
}

// Off line a paste changes the editor's copy and sends nothing.
TEST_F(SetupMenusTest, OffLinePasteChangesOnlyTheEditorsCopy) {
    editState().offline = false;
    const ByteBuffer copied = patterned(ZR5SetupClass::kEffectsLength, 41);
    editingState().Copy_SetEQ = MIDI_codec_Module::Data_Pack(copied).toString();
    const ByteBuffer before = setup().DAT_F;
    ASSERT_TRUE(HandlerPopUpEQ(kSetupEqMode, kPasteEq));
    EXPECT_EQ(setup().DAT_F, *JoinEqCompressor(before, copied));
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace setup_menus_test
