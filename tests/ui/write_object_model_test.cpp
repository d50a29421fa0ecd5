// The write-object dialog without a screen: its kinds and captions, the list of ids with the stored
// names, the destination chosen by row or typed, and what Write does on line (the store follows the
// instrument's acknowledgement, a refusal changes nothing) and off line.

#include <memory>
#include <string>
#include <vector>

#include "editing/core/views/pattern_editor_views.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/store/object_store.h"
#include "support/spool_objects.h"
#include "ui/write/write_object_model.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using spool_test::objectAck;

ByteBuffer named(const std::string& name, std::size_t bodyLength, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(bodyLength, fill));
}

class RecordingView : public WriteObject::View {
public:
    void CloseWindow() override { ++closed; }
    int closed = 0;
};

class RecordingEditor : public PatternEditors::PatShiftEdit {
public:
    void GridShowType(int view) override { calls.push_back("grid " + std::to_string(view)); }
    void SelectObject(int id) override { calls.push_back("select " + std::to_string(id)); }
    std::vector<std::string> calls;
};

class WriteObjectTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        editState().offline = true;  // on line
        changeHub().attach<PatternEditors::PatShiftEdit>(&editor);
        dialog = std::make_unique<WriteObject::Dialog>(view);
    }
    void TearDown() override {
        dialog.reset();
        changeHub().detach<PatternEditors::PatShiftEdit>(&editor);
        editState().offline = false;
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    // Write, then the start timer's 100 ms.
    void write() {
        dialog->WriteBut();
        clock.advance(WriteObject::kStartDelayMs);
    }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }

    std::unique_ptr<ZR5Class> store;
    RecordingView view;
    RecordingEditor editor;
    std::unique_ptr<WriteObject::Dialog> dialog;
};

TEST_F(WriteObjectTest, EachKindHasItsCaptionAndTitle) {
    const std::vector<std::pair<int, std::string>> kinds{
        {112, "Song"},          {133, "Keymap"},           {158, "Sample data"},
        {163, "Shift Pattern"}, {164, "Velocity Pattern"}, {103, "Intonation Table"}};
    for (const auto& [code, caption] : kinds) {
        dialog->ShowMe(5, code, 0, named("X", 4, 'x'), "X");
        EXPECT_EQ(dialog->O_name(), caption);
        EXPECT_EQ(dialog->WindowTitle(), "Save " + caption + " to the ZR5");
    }
    EXPECT_EQ(WriteObject::FindKind(138), nullptr);  // programs have their own dialog
}

TEST_F(WriteObjectTest, ListShowsTheStoredNamesOfTheKindForIds1To2560) {
    store->Patt_Vel.write(test_seam::key, 1).CopyFrom(named("First", 4, 'a'));
    store->Patt_Vel.write(test_seam::key, 2560).CopyFrom(named("Last", 4, 'b'));
    store->Patt_Vel.write(test_seam::key, 2561).CopyFrom(named("Beyond", 4, 'c'));
    store->Patt_Shift.write(test_seam::key, 7).CopyFrom(named("Shift", 4, 'd'));
    dialog->ShowMe(0, 164, 0, named("Mine", 4, 'm'), "Mine");
    const auto& names = dialog->RowNames();
    ASSERT_EQ(names.size(), 2560u);
    EXPECT_EQ(names[0], "First");
    EXPECT_EQ(names[2559], "Last");
    EXPECT_EQ(names[6], "");  // a shift pattern is not listed among velocity patterns

    // Id 0 opens on id 1, with no row selected and nothing typed.
    EXPECT_EQ(dialog->PNX(), 1);
    EXPECT_EQ(dialog->DestID(), "As ID# 1");
    EXPECT_FALSE(dialog->SelectedRow());
    EXPECT_EQ(dialog->EFT(), "");
    EXPECT_EQ(dialog->NameText(), "Mine");
}

TEST_F(WriteObjectTest, TypedIdSelectsItsRowAndBadTextChangesNothing) {
    dialog->ShowMe(300, 163, 0, named("P", 4, 'p'), "P");
    EXPECT_EQ(dialog->PNX(), 300);
    EXPECT_FALSE(dialog->SelectedRow());
    for (int id : {1, 45, 127, 128, 129, 1023, 1024, 1025, 2047, 2048, 2560}) {
        dialog->EFT_TextChange(std::to_string(id));
        EXPECT_EQ(dialog->PNX(), id);
        EXPECT_EQ(dialog->SelectedRow(), id - 1);
        EXPECT_EQ(dialog->DestID(), "As ID# " + std::to_string(id));
    }
    dialog->EFT_TextChange("12.9");
    EXPECT_EQ(dialog->PNX(), 12);
    for (const std::string text : {"2561", "abc", "0", "-3", "", "99999999999"}) {
        dialog->EFT_TextChange(text);
        EXPECT_EQ(dialog->PNX(), 12) << text;
        EXPECT_EQ(dialog->SelectedRow(), 11) << text;
    }
}

TEST_F(WriteObjectTest, ChosenRowSetsDestinationAndTypedId) {
    dialog->ShowMe(5, 163, 0, named("P", 4, 'p'), "P");
    dialog->BankList_Change(1029);
    EXPECT_EQ(dialog->PNX(), 1030);
    EXPECT_EQ(dialog->EFT(), "1030");
    EXPECT_EQ(dialog->SelectedRow(), 1029);
    dialog->BankList_Change(-1);
    EXPECT_EQ(dialog->PNX(), 1030);
}

// Write waits 100 ms; the pattern goes out with the typed name, the store takes it and the open
// editor selects it only once the instrument has acknowledged the save; the dialog closes.
TEST_F(WriteObjectTest, WriteSendsThePatternAndTheStoreFollowsTheAcknowledgement) {
    ByteBuffer pattern = named("Old name", 6, 's');
    dialog->ShowMe(1030, 163, 0, pattern, "Old name");
    pattern.setU8(25, 'z');  // the editor's later change does not reach the write
    dialog->NameText_Change("A name longer than twenty bytes");
    dialog->WriteBut();
    clock.advance(WriteObject::kStartDelayMs - 1);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(1);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages[0], transport().I_O_I.PPREPARE_OBJECT(163, 1030, 6, "A name longer than t"));
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(progress.calls.front(), "open 1 3");
    EXPECT_FALSE(store->Patt_Shift(1030).OK());
    EXPECT_TRUE(editor.calls.empty());

    acknowledgeAll();
    EXPECT_EQ(store->Patt_Shift(1030).DATA, named("A name longer than t", 6, 's'));
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"grid 99", "select 1030"}));
}

// A refused transfer leaves the store as it was, says why, and selects nothing in the editor, so the
// current zone's pattern is not changed by a write that did not happen.
TEST_F(WriteObjectTest, RefusedWriteLeavesStoreAndEditorAlone) {
    store->Patt_Shift.write(test_seam::key, 40).CopyFrom(named("Kept", 6, 'k'));
    dialog->ShowMe(40, 163, 0, named("New", 6, 'n'), "New");
    write();
    Write_Module::SpoolObjectReply(objectAck(sent.messages.back()));  // the prepare
    Write_Module::SpoolObjectReply(spool_test::bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, 0x08, 0xF7}));
    EXPECT_EQ(progress.lastStatus(), "Refused by the instrument: the instrument has no memory free for it");
    EXPECT_EQ(store->Patt_Shift(40).Name(), "Kept");
    EXPECT_TRUE(editor.calls.empty());
    EXPECT_EQ(view.closed, 1);
}

TEST_F(WriteObjectTest, OffLineTheStoreTakesTheObjectAndNothingIsSent) {
    editState().offline = false;
    dialog->ShowMe(12, 163, 0, named("Pat", 6, 'p'), "Pat");
    write();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(store->Patt_Shift(12).DATA, named("Pat", 6, 'p'));
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"grid 99", "select 12"}));
    EXPECT_EQ(view.closed, 1);
}

// Names go into the object as printable ASCII, one byte per character, before being cut to 20.
TEST_F(WriteObjectTest, NameBecomesPrintableAsciiOfTwentyBytes) {
    EXPECT_EQ(WriteObject::ObjectName("Caf\xC3\xA9 \xE2\x82\xAC" "5"), "Caf? ?5");
    EXPECT_EQ(WriteObject::ObjectName("Tab\there\x7F"), "Tab?here?");
    EXPECT_EQ(WriteObject::ObjectName("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                      "\xC3\xA9\xC3\xA9"),
              "????????????");

    editState().offline = false;
    dialog->ShowMe(3, 133, 0, named("K", 4, 'k'), "K");
    dialog->NameText_Change("\xC3\x9C" "bersicht \xC3\xBC" "ber alles");
    write();
    EXPECT_EQ(store->KeyMap(3).DATA, named("?bersicht ?ber alles", 4, 'k'));
}

// An object without data is not sent and the store stays; a destination above 2560 makes Write do
// nothing; Cancel (closing without Write) sends nothing.
TEST_F(WriteObjectTest, NothingIsWrittenWithoutDataOrDestination) {
    dialog->ShowMe(9, 112, 0, named("Short song", 80, 's'), "Short song");  // 100 bytes: no song data
    write();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(store->Song(9).DATA.empty());
    EXPECT_EQ(view.closed, 1);

    dialog->ShowMe(9, 158, 0, ByteBuffer(), "Empty");
    write();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(store->Sample(9).OK());

    dialog->ShowMe(3000, 163, 0, named("P", 4, 'p'), "P");
    dialog->WriteBut();
    EXPECT_FALSE(dialog->WriteArmed());
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(view.closed, 2);
}

TEST_F(WriteObjectTest, SongWithDataIsWritten) {
    dialog->ShowMe(2048, 112, 0, named("Song", 81, 's'), "Song");
    write();
    ASSERT_FALSE(sent.messages.empty());
    acknowledgeAll();
    EXPECT_EQ(store->Song(2048).Name(), "Song");
    EXPECT_TRUE(editor.calls.empty());  // no editor to refresh for songs
}

}  // namespace
