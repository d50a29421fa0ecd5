// The layer page's File, Edit and MIDI menus and the per-layer menu of the layer summary: their
// entries, and what the chosen items do to the channel's program in edit.

#include <string>
#include <utility>
#include <vector>

#include "editing/core/state/copy_buffer_labels.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/layer/layer_paste.h"
#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using namespace Layer_Menu_Module;

constexpr int kMenusChannel = 4;

using Entries = std::vector<std::pair<std::string, int>>;

// Drops the enabled flag, as the comparisons here are on text and tag; a disabled entry is checked
// on the menu item directly.
Entries entries(const std::vector<platform::MenuItem>& menu) {
    Entries result;
    for (const auto& item : menu) result.emplace_back(item.text, item.tag);
    return result;
}

struct RecordingImport : WindowOpeners {
    void ShowImport(int channel, int layer) override {
        calls.push_back(std::to_string(channel) + " " + std::to_string(layer));
    }
    std::vector<std::string> calls;
};

// Starts off line with a template program in the store and channel 4 as the current one. Off line
// the menu actions work on the editor's own program, so tests can compare layers directly; a test
// of the MIDI traffic switches to on line itself.
class LayerMenusTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        store.Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(sim::ProgramMemory(sim::sampleProgram(3, 2)).bytes());
        editState().ZR5OBJ = &store;
        editState().offline = false;  // off line
        // The per-layer pop-up is not given a channel and acts on the current one, so it must
        // match the channel that load() fills.
        editState().CUR_CHANNEL = kMenusChannel;
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        // The copy buffer belongs to the shared editing state. Left filled, it would change the
        // paste entries in a later test that expects an empty buffer.
        editingState().Copy_Layer.clear();
        SpoolTest::TearDown();
    }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kMenusChannel]; }
    void load(int layers, int seed = 5) {
        ObjProgramClass stored;
        stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes());
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, stored));
    }
    ZR5Class store;
    RecordingImport import;
    // Declared after the object it points to: members are destroyed in reverse order, so the view
    // goes first, while that object still exists.
    ScopedView<WindowOpeners> importView{&import};
};

// The label comes from the first 20 bytes of the entry, ended earlier by a NUL, and a UTF-8
// character that the cut would split is left out whole.
TEST(CopyBufferLabelTest, TheNameFieldEndsAtItsFirstNulAndOnACharacterBoundary) {
    const std::string data = "D_a_t_a-->xyz<--D_a_t_a";
    // Traced at the cut: 18 bytes plus a three-byte character make 21, so its two remaining bytes
    // are dropped and 18 stay; 17 plus three make exactly 20 and the character is kept. "Bass"
    // with 16 NULs fills the field, so the data behind it does not show. The entry with "A" is
    // built with an explicit length, as a plain literal would end at its NUL.
    for (const auto& [entry, label] : std::vector<std::pair<std::string, std::string>>{
             {"", ""},
             {std::string("Bass") + std::string(16, '\0') + data, "Bass"},
             {"Twenty Characters!!!" + data, "Twenty Characters!!!"},
             {std::string("A\0B", 3) + std::string(17, '\0'), "A"},
             {"Short", "Short"},
             // "é" is two bytes: the 20-byte cut falls between them, so the whole character goes.
             {"Nineteen bytes long\xC3\xA9" + data, "Nineteen bytes long"},
             {"Eighteen bytes lon\xE2\x82\xAC" + data, "Eighteen bytes lon"},
             {"Seventeen bytes l\xE2\x82\xAC" + data, "Seventeen bytes l\xE2\x82\xAC"},
             {"Caf\xC3\xA9" + std::string(15, '\0'), "Caf\xC3\xA9"},
         }) {
        EXPECT_EQ(Copy_Module::BufferLabel(entry), label) << entry;
    }
}

TEST_F(LayerMenusTest, MenusShowTheLayerCountedFromOne) {
    EXPECT_EQ(entries(FileItems(2)), (Entries{{"Save Layer 3 As...", kSaveLayer}, {"Load Layer from file", kLoadLayer}}));
    EXPECT_EQ(entries(MIDIItems(2)), (Entries{{"Receive Layer 3", kReceiveLayer}, {"Send Layer 3", kSendLayer}}));
    const auto edit = EditItems(2);
    // With nothing copied the paste entry stays in its place, but with a bare caption, tag 0 and
    // disabled.
    EXPECT_EQ(entries(edit), (Entries{{"Copy Layer 3", kCopy}, {"Paste", 0}, {"Paste Layer From...", kPasteFrom}}));
    EXPECT_FALSE(edit[1].enabled);
    // Here an empty buffer gives a blank entry instead of a disabled "Paste". The blank and the
    // separators carry tag 0, which the handler accepts without doing anything.
    EXPECT_EQ(entries(OneLayerItems(0)), (Entries{{"Copy Layer 1", kOneCopy},
                                                  {"", 0},
                                                  {"-", 0},
                                                  {"Paste Layer From...", kOnePasteFrom},
                                                  {"Import Layer", kAddLayer},
                                                  {"Add New Layer", kOneAddNew},
                                                  {"Duplicate Layer 1", kDuplicateLayer},
                                                  {"-", 0},
                                                  {"Remove Layer 1", kRemoveLayer},
                                                  {"-", 0},
                                                  {"Initialize Layer 1", kOneInitialize}}));

    // A filled buffer turns positions 1 to 3 from blank, separator and "Paste Layer From..." into
    // paste, paste-add and separator. Entries therefore shift with the buffer, and a choice must
    // be recognised by its tag, not its position.
    Copy_Module::Copy_Layer_Fun("Strings", platform::ByteBuffer(318));
    const auto one = entries(OneLayerItems(0));
    EXPECT_EQ((Entries{one[1], one[2], one[3]}),
              (Entries{{"Paste Layer Strings", kOnePaste}, {"Paste-add Layer Strings", kOnePasteAdd}, {"-", 0}}));
    EXPECT_EQ(entries(EditItems(0))[1], (std::pair<std::string, int>{"Paste Layer Strings", kPaste}));
}

// Paste overwrites the layer, paste-add and add-new append, initialise resets, duplicate appends a
// copy of the layer (off line from the editor's own copy).
TEST_F(LayerMenusTest, PerLayerItemsChangeTheProgramInEdit) {
    load(2);
    const platform::ByteBuffer first = program().LAY_X[0]->MLbL;
    // Comes from the template program that SetUp put into the store.
    const platform::ByteBuffer initial = Paste_Module_Layer::Initial_Layer();
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 0, kOneCopy));
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 1, kOnePaste));
    EXPECT_EQ(program().LAY_X[1]->MLbL, first);
    // Chosen on layer 1, yet the new layer goes to the end, at index 2. From here the count runs
    // 3, 4, 5 as paste-add, add-new and duplicate append one layer apiece; initialise leaves it
    // alone.
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 1, kOnePasteAdd));
    EXPECT_EQ(program().ProgramLayerNo, 3);
    EXPECT_EQ(program().LAY_X[2]->MLbL, first);
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 2, kOneInitialize));
    EXPECT_EQ(program().LAY_X[2]->MLbL, initial);
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 0, kOneAddNew));
    EXPECT_EQ(program().ProgramLayerNo, 4);
    EXPECT_EQ(program().LAY_X[3]->MLbL, initial);
    // Four layers exist by now, so the copy of layer 0 lands at index 4 and not next to its
    // source.
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 0, kDuplicateLayer));
    EXPECT_EQ(program().ProgramLayerNo, 5);
    EXPECT_EQ(program().LAY_X[4]->MLbL, first);
    // Tags without an action report success and leave the program as it is.
    for (int item : {0, 10, -1}) ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 0, item));
    EXPECT_EQ(program().ProgramLayerNo, 5);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(import.calls.empty());
}

TEST_F(LayerMenusTest, ImportAddsALayerAndOpensTheImportDialogOnItUpToThirtyTwo) {
    // One below the limit, so a single layer still fits. The import dialog must open on the new
    // layer, index 31, and not on layer 0 where the item was chosen.
    load(31);
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 0, kAddLayer));
    EXPECT_EQ(program().ProgramLayerNo, 32);
    EXPECT_EQ(import.calls, std::vector<std::string>{std::to_string(kMenusChannel) + " 31"});

    const platform::ByteBuffer before = program().LAY_X[31]->MLbL;
    // A full program is refused with a message before anything changes: the count stays at 32, the
    // last layer keeps its bytes and no second dialog opens.
    EXPECT_EQ(HandlerPopUpOne(kMenusChannel, 5, kAddLayer).text(), "Cannot insert more layers!");
    EXPECT_EQ(program().ProgramLayerNo, 32);
    EXPECT_EQ(program().LAY_X[31]->MLbL, before);
    EXPECT_EQ(import.calls.size(), 1u);
}

// Notes the ordinary dialogs with the same letters that the spoken window receives as its mode, P
// for paste from and A for import, so the expected lists differ only in their first word.
struct LayerPasteWindows : WindowOpeners {
    void ShowPasteFrom(int channel, int layer) override { add("dialog P", channel, layer); }
    void ShowImport(int channel, int layer) override { add("dialog A", channel, layer); }
    void WinCopyROZ_ShowMeP(const std::string& mode, int channel, int layer) override {
        add("spoken " + mode, channel, layer);
    }
    void add(const std::string& what, int channel, int layer) {
        calls.push_back(what + " " + std::to_string(channel) + " " + std::to_string(layer));
    }
    std::vector<std::string> calls;
};

// Paste from (the per-layer item and the Edit menu's) and import open the spoken paste window while
// a flag of the spoken interface is set, once for each flag set; else the layer paste dialog.
TEST_F(LayerMenusTest, TheSpokenFlagsOpenTheSpokenPasteWindowInPlaceOfTheLayerPasteDialog) {
    const std::vector<std::string> dialog{"dialog P 4 1", "dialog P 4 1", "dialog A 4 2"};
    const std::vector<std::string> spoken{"spoken P 4 1", "spoken P 4 1", "spoken A 4 2"};
    // With both flags set, the three actions give six calls, two in a row for the same action.
    const struct {
        bool vm, vv;
        std::vector<std::string> calls;
    } cases[] = {
        {false, false, dialog},
        {true, false, spoken},
        {false, true, spoken},
        {true, true, {"spoken P 4 1", "spoken P 4 1", "spoken P 4 1", "spoken P 4 1", "spoken A 4 2", "spoken A 4 2"}},
    };
    for (const auto& c : cases) {
        // The program is loaded afresh for each case because the import item adds a layer: two
        // layers become three, and the new one is index 2, hence "A 4 2".
        load(2);
        editState().V_M = c.vm;
        editState().V_V = c.vv;
        LayerPasteWindows windows;
        // Registered only for this turn of the loop and released before the recorder it points to
        // goes out of scope.
        ScopedView<WindowOpeners> open(&windows);
        ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 1, kOnePasteFrom));
        ASSERT_TRUE(HandlerPopUpEdit(kMenusChannel, 1, kPasteFrom));
        ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 0, kAddLayer));
        EXPECT_EQ(program().ProgramLayerNo, 3);
        EXPECT_EQ(windows.calls, c.calls) << c.vm << c.vv;
    }
}

// On line, duplicate reads the layer afresh through the progress window; receive asks the
// instrument for the layer; send sends it. Off line neither sends anything.
TEST_F(LayerMenusTest, MidiItemsAndDuplicateReachTheInstrumentOnlyOnLine) {
    load(3);
    test_support::RecordingTransferWindows windows;
    ScopedView<TransferWindows::View> view(&windows);
    // The first two items would reach the instrument on line; 3 and 0 are no commands of this
    // menu. Off line all four succeed without a message.
    for (int item : {kReceiveLayer, kSendLayer, 3, 0}) ASSERT_TRUE(HandlerPopUpMIDI(kMenusChannel, 2, item));
    EXPECT_TRUE(sent.messages.empty());

    editState().offline = true;  // on line
    ASSERT_TRUE(HandlerPopUpOne(kMenusChannel, 2, kDuplicateLayer));
    EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowRecR 4011 206 4 2 0"});
    // Opening the window appends nothing by itself. The recording view only notes the call, so the
    // program still has its three layers.
    EXPECT_EQ(program().ProgramLayerNo, 3);
    ASSERT_TRUE(HandlerPopUpMIDI(kMenusChannel, 2, kReceiveLayer));
    // The counts from here on are running totals, as the sent list is not emptied in between: one
    // message for the receive request, none for item 3, then at least one more for the send.
    EXPECT_EQ(sent.messages.size(), 1u);
    ASSERT_TRUE(HandlerPopUpMIDI(kMenusChannel, 2, 3));
    EXPECT_EQ(sent.messages.size(), 1u);
    ASSERT_TRUE(HandlerPopUpMIDI(kMenusChannel, 2, kSendLayer));
    EXPECT_GT(sent.messages.size(), 1u);
}

TEST_F(LayerMenusTest, PopUpsHandTheChosenItemOnAndADismissalDoesNothing) {
    load(2);
    const platform::ByteBuffer second = program().LAY_X[1]->MLbL;
    // The first three answers go to the per-layer menu: dismissed, tag 0, add new. Only the third
    // changes the program, from two layers to three. The last answer dismisses the Edit menu.
    dialogs.menuAnswers = {std::nullopt, 0, kOneAddNew, std::nullopt};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PopOneLayer(1, 10, 20));
    EXPECT_EQ(program().ProgramLayerNo, 3) << "the per-layer menu acts on the current channel";
    ASSERT_TRUE(PopUpEdit(kMenusChannel, 1, 0, 0));
    ASSERT_EQ(dialogs.menus.size(), 4u);
    // The fourth recorded menu is the Edit menu; its three entries are copy, paste and paste from.
    EXPECT_EQ(dialogs.menus[3].size(), 3u);
    EXPECT_EQ(program().LAY_X[1]->MLbL, second);
}

}  // namespace
}  // namespace spool_test
