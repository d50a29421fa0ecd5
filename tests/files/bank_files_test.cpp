// Bank files: saved from the store, loaded back all or nothing, program banks renumbered.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "file_folder_fixture.h"
#include "files/banks/bank_files.h"
#include "files/data_folder/bank_texts.h"
#include "files/records/file_state.h"
#include "model/core/change_hub.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/message_window.h"
#include "support/fakes/bank_grids.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;
using Kind = ObjectKinds::Kind;

// Stands in for the transfer window: a test attaches it to the change hub, and each M_TRN_ShowMe
// call is kept as a (kind, bank) pair, so both the numbers passed and how often the window was
// asked for can be checked.
struct RecordingTransmit : TransferWindowViews {
    void M_TRN_ShowMe(int kind, int bank) override { calls.push_back({kind, bank}); }
    std::vector<std::pair<int, int>> calls;
};
// Works for either algorithm view because both are redrawn through reDraw(bool). Inside this
// template, Kind is the view type being extended and hides the ObjectKinds alias of the same name.
template <class Kind>
struct CountingAlgGrid : Kind {
    void reDraw(bool) override { ++draws; }
    int draws = 0;
};

// The bytes depend on the id, so a stored program shows which record it came from. The length
// matters: 300 bytes load, while a 40 byte program is refused as too short.
std::string program(int id) { return bytesFor(id, 300); }
// Puts the three-digit bank number in both tags: bank 8 gives "Prog*Bank>008", the records, then
// "<Prog*Bank008". The records go in unchecked, which lets tests wrap damaged ones.
std::string bankText(int bank, const std::string& records) {
    return "Prog*Bank>" + DecimalText::padded(bank, 3) + records + "<Prog*Bank" + DecimalText::padded(bank, 3);
}

class BankFiles : public file_fixtures::FileFolderTest {
protected:
    // The bank must exist, because the optional id is dereferenced without a test. Bank 8 fills
    // ids 1025 to 1152.
    void fillBank(int bank) {
        for (int slot = 1; slot <= 128; ++slot) {
            const int id = *Files::programSlotId(bank, slot);
            store->Program.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(program(id)));
        }
    }
    // Loads without a file: the loader takes its text from the shared file state, so that has to
    // be set before the call. The false leaves out the transmit question.
    Files::FileResult loadText(int bank, const std::string& text) {
        fileState().FILEMANData = text;
        return Files::LoadTo_Bank_Program_Data(bank, false);
    }
    RecordingTransmit transmit;
    test_support::CountingGrid grid{ObjectKinds::kKindProgram};
};

TEST_F(BankFiles, ProgramSlotsMapToIdsAtTheBankEdges) {
    struct Case {
        int bank, slot;
        std::optional<int> id;
    };
    // Slots count from 1, and an id is bank * 128 + slot: bank 7, slot 127 is 896 + 127 = 1023.
    // Bank 32 is the exception, one lower throughout: slot 1 is 4096, not 4097, and slot 128 is
    // 4223. Banks outside 0 to 39 and slots outside 1 to 128 have no id.
    const Case cases[] = {
        {0, 1, 1},         {0, 127, 127},     {0, 128, 128},   {1, 1, 129},     {7, 127, 1023},
        {7, 128, 1024},    {8, 1, 1025},      {15, 127, 2047}, {15, 128, 2048}, {32, 1, 4096},
        {32, 128, 4223},   {39, 128, 5120},   {40, 1, {}},     {-1, 1, {}},     {0, 0, {}},
        {0, 129, {}},      {999, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::programSlotId(c.bank, c.slot), c.id) << c.bank << "/" << c.slot;
}

TEST_F(BankFiles, ProgramBankSavedFromOneBankLandsRenumberedInAnother) {
    fillBank(8);
    ASSERT_TRUE(Files::Save_Bank_Program(8, false, path("bank8.5pb")).done);
    // The file holds exactly the bank text, with nothing added around it.
    EXPECT_EQ(read("bank8.5pb"), Files::S_Format_ZR5_Program_Bank(8).text);

    // Bank 8 starts at 1025 and bank 10 at 1281, so each program keeps its slot and moves up by
    // 256. The file's own bank number does not decide where it lands.
    const Files::FileResult loaded = Files::LoadTo_Bank_Program(10, false, path("bank8.5pb"), false);
    EXPECT_TRUE(loaded.done);
    EXPECT_TRUE(loaded.outcome.ok()) << loaded.outcome.text();
    for (int slot : {1, 2, 127, 128}) {
        EXPECT_EQ(store->Program[1280 + slot].DATA.toString(), program(1024 + slot)) << slot;
        EXPECT_EQ(store->Program[1024 + slot].DATA.toString(), program(1024 + slot)) << slot;
    }
    // The ids on either side of bank 10, the last slot of bank 9 and the first of bank 11, must
    // stay empty; a renumbering off by one would fill one of them.
    EXPECT_TRUE(store->Program[1280].DATA.empty());
    EXPECT_TRUE(store->Program[1409].DATA.empty());
}

TEST_F(BankFiles, TheGeneralMidiBankMapsBothWaysAndIsNeverSaved) {
    // Ids 4096 and 4223 are slots 1 and 128 of bank 32, so they belong at 1025 and 1152 in bank 8.
    // Using the plain bank * 128 + slot rule here would read them as slots 0 and 127. Two records
    // are enough: a bank need not be full to load.
    std::string records;
    for (int id : {4096, 4223}) records += programRecord(id, program(id));
    EXPECT_TRUE(loadText(8, bankText(32, records)).done);
    EXPECT_EQ(store->Program[1025].DATA.toString(), program(4096));
    EXPECT_EQ(store->Program[1152].DATA.toString(), program(4223));

    // The other direction: 1025 is slot 1 of bank 8 and must land on 4096.
    EXPECT_TRUE(loadText(32, bankText(8, programRecord(1025, program(1)))).done);
    EXPECT_EQ(store->Program[4096].DATA.toString(), program(1));

    const Files::FileResult saved = Files::Save_Bank_Program(32, true, "GM Bank");
    // Not done and yet no problem: the refusal carries no error, and it comes before the file
    // chooser is opened even though the save was told to ask.
    EXPECT_FALSE(saved.done);
    EXPECT_TRUE(saved.outcome.ok());
    EXPECT_TRUE(chooser.requests.empty());
}

TEST_F(BankFiles, RecordsNumberedBySlotAreReadOnlyWhenNoneCarriesAnIdOfTheBank) {
    // Bank 9 owns ids 1153 to 1280, so neither 1 nor 128 is one of its ids. Both are then taken as
    // slot numbers and land on 1281 and 1408 in bank 10.
    const std::string bySlot = programRecord(1, program(1)) + programRecord(128, program(128));
    EXPECT_TRUE(loadText(10, bankText(9, bySlot)).done);
    EXPECT_EQ(store->Program[1281].DATA.toString(), program(1));
    EXPECT_EQ(store->Program[1408].DATA.toString(), program(128));

    // A new store is needed because the first load already filled 1408, which must now be seen to
    // stay empty.
    ZR5Class fresh;
    editState().ZR5OBJ = &fresh;
    // One record with a real id of bank 9 switches the whole text to reading by id. 1153 goes to
    // 1281, and the records numbered 1 and 128 are passed over without failing the load, although
    // they come later in the text.
    EXPECT_TRUE(loadText(10, bankText(9, programRecord(1153, program(1153)) + bySlot)).done);
    EXPECT_EQ(fresh.Program[1281].DATA.toString(), program(1153));
    EXPECT_TRUE(fresh.Program[1408].DATA.empty());
    // The edit state points at a local object, so it has to be set back before that object goes
    // out of scope.
    editState().ZR5OBJ = store.get();
}

// Records out of id order are all found: the records are indexed in one pass, not searched forward.
TEST_F(BankFiles, RecordsInAnyOrderAllLoad) {
    const std::string descending = programRecord(3, program(3)) + programRecord(2, program(2)) + programRecord(1, program(1));
    EXPECT_TRUE(loadText(0, bankText(0, descending)).done);
    for (int id : {1, 2, 3}) EXPECT_EQ(store->Program[id].DATA.toString(), program(id)) << id;
}

TEST_F(BankFiles, ForeignOrDamagedProgramBanksAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::string good = programRecord(1, program(1));
    // Most cases carry a good record 1 beside the fault, so a loader that stored records as it
    // read them would overwrite "kept" before it met the damage.
    const Case cases[] = {
        {"no bank wrapper", good},
        {"bank that does not exist", bankText(999, good)},
        {"wrapper without records", bankText(0, "")},
        {"record without end tag", bankText(0, good + "Prog*Dat*>0002Prog_Dat*>" + program(2))},
        {"program too short", bankText(0, good + programRecord(2, bytesFor(2, 40)))},
    };
    for (const Case& c : cases) {
        // Written again for each case, so that one case that did change the store cannot affect
        // the next.
        store->Program.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString("kept"));
        store->Program.write(test_seam::key, 2).CopyFrom(ByteBuffer::fromString("kept too"));
        const Files::FileResult loaded = loadText(0, c.text);
        EXPECT_FALSE(loaded.done) << c.what;
        EXPECT_FALSE(loaded.outcome.ok()) << c.what;
        EXPECT_EQ(store->Program[1].DATA.toString(), "kept") << c.what;
        EXPECT_EQ(store->Program[2].DATA.toString(), "kept too") << c.what;
    }
    // The loader opens no message window itself; the problem travels back in the outcome for the
    // caller to show.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BankFiles, AFileThatCannotBeReadIsTheProblemAndACancelIsNone) {
    const Files::FileResult missing = Files::LoadTo_Bank_Program(0, false, path("none.5pb"), true);
    EXPECT_FALSE(missing.done);
    EXPECT_NE(missing.outcome.text().find("none.5pb"), std::string::npos);

    // The chooser has been given no answer, so the load ends as cancelled. The single request
    // counted below also shows that the load with a given path never opened the chooser, and a
    // cancelled load does not go on to the transmit question.
    const Files::FileResult cancelled = Files::LoadTo_Bank_Program(0, true, "", true);
    EXPECT_TRUE(cancelled.cancelled());
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Load ZR5 Program Bank");
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(BankFiles, AskedLoadShowsWhatChangedAndOffersTheTransmitDialog) {
    changeHub().attach<TransferWindowViews>(&transmit);
    grid.open();
    const std::string text = bankText(0, programRecord(1, program(1)));
    // One answer for each pass: the first load's question is cancelled, the second's accepted.
    dialogs.questionAnswers = {MsgWin::kCancel, MsgWin::kYes};
    for (int pass = 0; pass < 2; ++pass) {
        // The same record is loaded twice into bank 9, where slot 1 is id 1153. The second pass
        // brings identical bytes, so it repaints nothing but still asks its question.
        fileState().FILEMANData = text;
        EXPECT_TRUE(Files::LoadTo_Bank_Program_Data(9, true).done);
    }
    EXPECT_EQ(grid.paints(), 1) << "the program the first load changed, once; the second changed nothing";
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[0], "Transmit Program Data to User B\nThis will replace existing programs in User B.");
    // Only the accepted question opens the transfer window, and it is given the target bank, 9,
    // rather than bank 0 named in the text.
    EXPECT_EQ(transmit.calls, (std::vector<std::pair<int, int>>{{1, 9}}));
}

TEST_F(BankFiles, SetupBankRoundTripsAndNamesRecordsOutsideItsRange) {
    for (int id : {1, 1024, 2560}) store->Setup.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 400)));
    ASSERT_TRUE(Files::Save_Bank_Obj(Files::kSetupBankFile, false, path("s.5sb")).done);
    std::string text = read("s.5sb");
    // The end tag "<Set**Bank" is 10 characters long, so the extra record goes in just before it,
    // still inside the bank. Its id, 3000, is past the last setup, 2560.
    text.insert(text.size() - 10, setupRecord(3000, bytesFor(3000, 400)));
    write("s.5sb", text);

    ZR5Class fresh;
    editState().ZR5OBJ = &fresh;
    changeHub().attach<TransferWindowViews>(&transmit);
    dialogs.questionAnswers = {MsgWin::kYes};
    const Files::FileResult loaded = Files::LoadTo_Bank_Setup(false, path("s.5sb"), true);
    // Set back straight after the load, before the checks, which read the local store directly.
    editState().ZR5OBJ = store.get();
    // A record outside the range does not refuse the bank: the others load, done is true, and the
    // outcome still names the id that was left out.
    EXPECT_TRUE(loaded.done);
    for (int id : {1, 1024, 2560}) EXPECT_EQ(fresh.Setup[id].DATA.toString(), bytesFor(id, 400)) << id;
    EXPECT_TRUE(fresh.Setup[3000].DATA.empty());
    EXPECT_NE(loaded.outcome.text().find("3000"), std::string::npos) << loaded.outcome.text();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Transmit Multi Data?\nThis may replace existing Multis."});
    EXPECT_EQ(transmit.calls, (std::vector<std::pair<int, int>>{{8, 0}}));
}

TEST_F(BankFiles, AlgorithmBankRedrawsOpenWindowsAndAsksOnlyWithTheBankWindow) {
    for (int id = 1; id <= 10; ++id) ASSERT_TRUE(store->Alg.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 24))));
    ASSERT_TRUE(Files::Save_Bank_Obj(Files::kAlgBankFile, false, path("a.5ab")).done);
    // Emptied so that the bytes found after the load can only have come from the file.
    for (int id = 1; id <= 10; ++id) store->Alg.clear(test_seam::key, id);

    CountingAlgGrid<Files::AlgEditorGridView> editor;
    CountingAlgGrid<Files::AlgBankGridView> bankWindow;
    // Declared after the views it refers to, so it is destroyed before them.
    const Subscription editorOpen = Files::Listen(editor);
    EXPECT_TRUE(Files::LoadTo_Bank_Alg_File(false, path("a.5ab")).done);
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(store->Alg[id].DATA.toString(), bytesFor(id, 24)) << id;
    // One redraw for the whole bank, not one for each of the ten algorithms. With only the editor
    // open, no question is asked.
    EXPECT_EQ(editor.draws, 1);
    EXPECT_TRUE(dialogs.questions.empty());

    const Subscription bankWindowOpen = Files::Listen(bankWindow);
    dialogs.questionAnswers = {MsgWin::kCancel};
    // This load brings the bytes the store already holds, yet the bank window is still redrawn:
    // unlike the program grid, it does not wait for a change.
    EXPECT_TRUE(Files::LoadTo_Bank_Alg_File(false, path("a.5ab")).done);
    EXPECT_EQ(bankWindow.draws, 1);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Transmit Alg User Data?\nThis may replace existing User Algs."});
}

// Each small kind written by Save_Bank_Obj reads back equal into a librarian image, over the whole
// range its bank text holds (key maps to 5120).
TEST_F(BankFiles, SmallObjectBanksRoundTripIntoAnImage) {
    // Pairs the number that selects a bank file with the object kind whose cells it holds. lastId
    // is the highest id tested for that kind.
    struct Case {
        int fileKind;
        Kind kind;
        int lastId;
    };
    const Case cases[] = {
        {Files::kAlgBankFile, Kind::Alg, 2560},          {Files::kChainBankFile, Kind::FXChain, 7000},
        {Files::kKeyMapBankFile, Kind::KeyMap, 5120},    {Files::kIntonationBankFile, Kind::PatInt, 2560},
        {Files::kShiftPatternBankFile, Kind::PatShift, 2560}, {Files::kVelocityPatternBankFile, Kind::PatVel, 2560},
        {Files::kSongBankFile, Kind::Song, 2560},
    };
    for (const Case& c : cases) {
        const std::size_t length = c.kind == Kind::Alg ? 24 : c.kind == Kind::FXChain ? 300 : 40;
        // The first and last ids test the ends of the range; 128 and 129 lie on either side of a
        // 128-object boundary.
        for (int id : {1, 128, 129, c.lastId}) {
            visitArray(*store, c.kind, [&](auto& cells) { (void)cells.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, length))); });
        }
        const std::string file = "k" + std::to_string(c.fileKind);
        ASSERT_TRUE(Files::Save_Bank_Obj(c.fileKind, false, path(file)).done) << c.fileKind;
        // The loader is handed its target, so a separate image can be filled without redirecting
        // the edit state, and equal bytes there must have come through the file.
        ZR5Class image;
        const Files::FileResult loaded = Files::LoadTo_Bank_Obj(c.fileKind, image, false, path(file));
        EXPECT_TRUE(loaded.done) << c.fileKind << loaded.outcome.text();
        for (int id : {1, 128, 129, c.lastId}) {
            visitArray(image, c.kind, [&](auto& cells) { EXPECT_EQ(cells[id].DATA.toString(), bytesFor(id, length)) << c.fileKind << "/" << id; });
        }
    }
}

TEST_F(BankFiles, SampleBanksLoadAndKindsWithoutALibrarianBankAreRefused) {
    ZR5Class image;
    // Built by hand, since saving a sample bank is refused, as checked at the end of this test.
    // Sample ids reach 5120.
    const std::string samples = "Samp*Bank>" + smallRecord("Samp*Dat*>", 5120, "sample") + "<Samp*Bank";
    EXPECT_TRUE(Files::LoadTo_Bank_Obj(Files::kSampleBankFile, image, false, write("s.vsmp", samples)).done);
    EXPECT_EQ(image.Sample[5120].DATA.toString(), "sample");

    const std::string setups = "Set**Bank>" + setupRecord(1, bytesFor(1, 400)) + "<Set**Bank";
    // A well-formed setup bank is still refused here; setups load through LoadTo_Bank_Setup
    // instead.
    const Files::FileResult setupLoad = Files::LoadTo_Bank_Obj(Files::kSetupBankFile, image, false, write("s.5sb", setups));
    EXPECT_FALSE(setupLoad.done);
    EXPECT_TRUE(image.Setup[1].DATA.empty());
    EXPECT_FALSE(Files::Save_Bank_Obj(Files::kSampleBankFile, false, path("x")).done);
    // The refused save must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(path("x")));
}

// A record whose id cannot be read is a damaged record: the bank is refused whole, not loaded
// without it.
TEST_F(BankFiles, ASetupBankWithARecordWhoseIdCannotBeReadIsRefused) {
    for (int id : {1, 2, 3}) store->Setup.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 400)));
    ASSERT_TRUE(Files::Save_Bank_Obj(Files::kSetupBankFile, false, path("s.5sb")).done);
    std::string text = read("s.5sb");
    // Tag and id are 14 characters, replaced by the same number, so only one digit of the start id
    // is damaged and the end tag still says 0002. If the record were not found, replace would
    // throw rather than let the test go on with an undamaged file.
    text.replace(text.find("Set**Dat*>0002"), 14, "Set**Dat*>00x2");
    write("s.5sb", text);

    ZR5Class fresh;
    editState().ZR5OBJ = &fresh;
    const Files::FileResult loaded = Files::LoadTo_Bank_Setup(false, path("s.5sb"), false);
    editState().ZR5OBJ = store.get();
    EXPECT_FALSE(loaded.done);
    EXPECT_NE(loaded.outcome.text().find("1 record's id cannot be read."), std::string::npos)
        << loaded.outcome.text();
    // Records 1 and 3 are intact but must not load either.
    for (int id : {1, 2, 3}) EXPECT_TRUE(fresh.Setup[id].DATA.empty()) << id;
}

TEST_F(BankFiles, ADamagedSmallObjectBankLeavesTheImageAsItWas) {
    ZR5Class image;
    (void)image.KeyMap.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString("old"));
    // Record 1 is complete and would replace "old"; record 2 has no end tag, and that must keep
    // record 1 out as well.
    const std::string text = "KeyM*Bank>" + smallRecord("KeyM*Dat*>", 1, "new") + "KeyM*Dat*>0002cut<KeyM*Bank";
    const Files::FileResult loaded = Files::LoadTo_Bank_Obj(Files::kKeyMapBankFile, image, false, write("k.vmap", text));
    EXPECT_FALSE(loaded.done);
    EXPECT_NE(loaded.outcome.text().find("2"), std::string::npos);
    EXPECT_EQ(image.KeyMap[1].DATA.toString(), "old");
}

}  // namespace

namespace {

// A bank file with one byte of a tag changed, or bytes between its records that belong to none,
// spells a record the load would not take: the bank is refused in words and nothing changes, and
// nothing is offered for transmission.
TEST_F(BankFiles, ADamagedTagOrStrayBytesRefuseTheBankInWords) {
    struct Case {
        const char* what;
        Kind kind;
        // The function that builds one record of this kind, so the same damages can be applied to
        // every kind.
        std::string (*record)(int, std::string_view);
        std::string bankStart, bankEnd;
        std::size_t recordBytes;
    };
    // The program tags carry bank 008 because the ids used below, 1025 and 1026, are slots 1 and 2
    // of bank 8.
    const Case kinds[] = {
        {"program", Kind::Program, programRecord, "Prog*Bank>008", "<Prog*Bank008", 300},
        {"Multi", Kind::Setup, setupRecord, "Set**Bank>", "<Set**Bank", 400},
        {"chain", Kind::FXChain, chainRecord, "FX***Bank>", "<FX***Bank", 300},
    };
    // Each damage makes the whole text from the bank's tags and its two records.
    struct Damage {
        const char* what;
        // Records and end tag are passed by value, so each damage can edit its own copy and leave
        // the originals for the next one.
        std::string (*text)(const std::string& start, std::string records, std::string end);
        const char* words;
    };
    const Damage damages[] = {
        {"first start tag, a letter changed",
         [](const std::string& start, std::string r, std::string end) { return start + r.replace(0, 1, 1, static_cast<char>(r[0] + 1)) + end; },
         "Some bytes of the file belong to no record."},
        {"first start tag, bit 7 set",
         [](const std::string& start, std::string r, std::string end) { return start + r.replace(0, 1, 1, static_cast<char>(r[0] | 0x80)) + end; },
         "Some bytes of the file belong to no record."},
        {"ten stray bytes between the records",
         [](const std::string& start, std::string r, std::string end) { return start + r.insert(r.size() / 2, "0123456789") + end; },
         "Some bytes of the file belong to no record."},
        {"the bank's end tag changed",
         [](const std::string& start, std::string r, std::string end) { return start + r + end.replace(1, 1, "Q"); },
         "The end of the file's bank is missing."},
    };
    for (const Case& c : kinds) {
        // Both records have the same length, so the middle of the joined text is exactly the gap
        // between them, where the stray bytes are inserted.
        const std::string records = c.record(1025, bytesFor(1025, c.recordBytes)) + c.record(1026, bytesFor(1026, c.recordBytes));
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(c.what) + ": " + d.what);
            const std::string text = d.text(c.bankStart, records, c.bankEnd);
            for (int id : {1025, 1026}) visitArray(*store, c.kind, [&](auto& cells) { (void)cells.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString("kept")); });
            dialogs.questionAnswers = {MsgWin::kYes};
            write("bank", text);
            Files::FileResult loaded;
            // Program and setup loads are told to offer transmission, which makes the later check
            // for no questions meaningful. The chain load has no such argument and writes straight
            // into the main store.
            if (c.kind == Kind::Program) loaded = Files::LoadTo_Bank_Program(8, false, path("bank"), true);
            if (c.kind == Kind::Setup) loaded = Files::LoadTo_Bank_Setup(false, path("bank"), true);
            if (c.kind == Kind::FXChain) loaded = Files::LoadTo_Bank_Obj(Files::kChainBankFile, *store, false, path("bank"));
            EXPECT_FALSE(loaded.done);
            EXPECT_NE(loaded.outcome.text().find(d.words), std::string::npos) << loaded.outcome.text();
            EXPECT_NE(loaded.outcome.text().find("nothing was loaded"), std::string::npos) << loaded.outcome.text();
            for (int id : {1025, 1026}) {
                visitArray(*store, c.kind, [&](auto& cells) { EXPECT_EQ(cells[id].DATA.toString(), "kept") << id; });
            }
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front();
            // Cleared so that a question wrongly asked in one case is not counted against the
            // cases after it.
            dialogs.questions.clear();
        }
    }
}

}  // namespace
