// What the librarian does to one program: a bank rename written to the instrument on line (the
// store following only once the save is acknowledged), kept locally with nothing sent off line,
// refused for a factory id; a library rename that stays local; a library program sent to the edit
// buffer; a librarian record written to a slot, refused for a factory slot; a slot selected.

#include "editing/banks/librarian_program_sends.h"

#include <gtest/gtest.h>

#include <string>

#include "files/records/file_state.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/program/librarian_program_record.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/program_browser_fixture.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace librarian_program_sends_test {

namespace Sends = LibrarianProgramSends;

// A fixture that stores two programs under ids on either side of the limit the sends check: ids up
// to 1023 are factory programs and 1024 is the first user id. Each test sets the line state itself
// before its first send, since that state decides between a spooled transfer and a change made
// locally.
class LibrarianSends : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        // Id 1030 may be renamed and overwritten, while id 5 in the next line has to be refused
        // for both.
        store->Program.write(test_seam::key, 1030).DATA = program_browser_fixture::storedProgram("Old Name Here", 1, false);
        store->Program.write(test_seam::key, 5).DATA = program_browser_fixture::storedProgram("Factory", 1, false);
    }
    static void onLine(bool on) { editState().offline = on; }  // the flag's name says the opposite
    // Null until a send has created a spool, so a null result is how the tests show that nothing
    // was queued. The pointer is borrowed from the transport and must be fetched again after
    // resetTransport().
    static SpoolClass* spool() { return transport().SendSpool.get(); }
    // Returns the whole 20-byte name field with its zero padding, where Name() gives the text
    // alone. "Brass 08" therefore comes back as 8 characters and 12 zero bytes.
    static std::string nameField(const ObjProgramClass& program) {
        return program.DATA.mid(0, 20).toString();
    }
    // A whole sample program as the librarian keeps it, named "Warm Pad".
    static ObjProgramClass sample() {
        ObjProgramClass stored;
        stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(3, 2)).bytes());
        stored.ReName(platform::ByteBuffer::fromString("Warm Pad"));
        return stored;
    }
    // Converts in two steps, from the stored bytes to an edit program and from that to a record.
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value; a
    // failed step marks the test and still returns the record.
    static Patch_Obj recordOf(const ObjProgramClass& stored) {
        ZR5ProgClass program;
        EXPECT_TRUE(program.CopyFrom_Obj(test_seam::key, stored));
        Patch_Obj record;
        EXPECT_TRUE(record.Render(program));
        return record;
    }

    test_support::SentMidi sent;
};

TEST_F(LibrarianSends, ABankRenameIsWrittenOnLineAndTheStoreFollowsTheAcknowledgement) {
    onLine(true);
    // Taken before the call, to show later that the store is untouched until the acknowledgement
    // and that only the name field changes after it.
    const platform::ByteBuffer before = store->Program[1030].DATA;
    const Sends::Result result = Sends::RenameBankProgram(1030, "Brass 08");
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.text();
    EXPECT_FALSE(result.offline);
    ASSERT_NE(spool(), nullptr);
    // The save is the last item of the transfer, and its index is what the acknowledgement below
    // has to name.
    const int save = spool()->Count() - 1;
    IOClass io;
    // The announced size leaves out the 20-byte name, which travels as its own argument: a
    // 200-byte program is announced as 180.
    EXPECT_EQ(spool()->Item(0), io.PPREPARE_OBJECT(138, 1030, static_cast<int>(before.size()) - 20, "Brass 08"));
    EXPECT_EQ(spool()->Item(save), io.SAVE_OBJECT(138, 1030));
    EXPECT_EQ(spool()->ItemDesc(1), "Program: 1030 Brass 08");
    EXPECT_EQ(store->Program[1030].DATA, before) << "not before the instrument took it";
    // Stands in for the instrument's answer to the save item. The new name reaches the store
    // during this call, so the next line can read it at once.
    spool()->Acknowledged(save);
    EXPECT_EQ(nameField(store->Program[1030]), std::string("Brass 08") + std::string(12, '\0'));
    EXPECT_EQ(store->Program[1030].DATA.mid(20, before.size() - 20), before.mid(20, before.size() - 20));
}

TEST_F(LibrarianSends, OffLineABankRenameChangesTheStoreOnlyAndLongNamesAreCut) {
    onLine(false);
    // The name is 24 characters long and the field holds 20, so the last four are dropped. The
    // result fills the field and leaves no zero byte at its end.
    const Sends::Result result = Sends::RenameBankProgram(1030, "A name of twenty-five ch");
    EXPECT_TRUE(result.outcome.ok());
    EXPECT_TRUE(result.offline);
    EXPECT_EQ(nameField(store->Program[1030]), "A name of twenty-fiv");
    EXPECT_EQ(store->Program[1030].DATA.size(), 200U);
    EXPECT_EQ(spool(), nullptr);
    EXPECT_TRUE(sent.messages.empty());

    // A character outside printable ASCII travels as "?".
    EXPECT_TRUE(Sends::RenameBankProgram(1030, "Caf\xC3\xA9").outcome.ok());
    // C3 A9 is one character in UTF-8, so it becomes one "?" and not two: the replacement works on
    // characters, not on bytes.
    EXPECT_EQ(store->Program[1030].Name(), "Caf?");
}

TEST_F(LibrarianSends, FactoryAndEmptyProgramsAreNotRenamedAndALibraryRenameStaysLocal) {
    // On line, so that the null spool further down proves the refusal itself and not merely the
    // lack of a connection.
    onLine(true);
    EXPECT_EQ(Sends::RenameBankProgram(5, "Mine").outcome.text(), "Factory program ID# 5 cannot be renamed.");
    EXPECT_EQ(store->Program[5].Name(), "Factory");
    EXPECT_TRUE(Sends::RenameBankProgram(1031, "Nothing").outcome.ok()) << "an empty slot: nothing happens";
    EXPECT_FALSE(store->Program[1031].OK());
    EXPECT_EQ(spool(), nullptr);

    Lib_Prg_Module::ProgramLibrary& library = fileState().Library;
    // The library row gets its own copy of the bank program, which is why the two names can differ
    // afterwards.
    library.LIB_PRG[5].push_back(store->Program[1030]);
    EXPECT_TRUE(Sends::RenameLibraryProgram(5, 0, "Library Pad"));
    // The row holds one program, so position 1 is past its end. This call and the one for category
    // 26 also return true, so the return value does not tell whether a program was renamed.
    EXPECT_TRUE(Sends::RenameLibraryProgram(5, 1, "Outside"));
    EXPECT_TRUE(Sends::RenameLibraryProgram(26, 0, "Outside"));
    EXPECT_EQ(library.LIB_PRG[5][0].Name(), "Library Pad");
    EXPECT_EQ(store->Program[1030].Name(), "Old Name Here") << "the bank program keeps its name";
    EXPECT_TRUE(library.LIB_PRG_On);
    EXPECT_EQ(spool(), nullptr);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LibrarianSends, OffLineALibraryProgramGoesIntoTheChannelsProgramInEdit) {
    onLine(false);
    editState().CUR_CHANNEL = 3;
    const Sends::Result result = Sends::Edit_LibProg(sample(), 3);
    EXPECT_TRUE(result.outcome.ok()) << result.outcome.text();
    EXPECT_TRUE(result.offline);
    EXPECT_EQ(editState().ZR5EDIT[3]->ProgramName(), "Warm Pad");
    EXPECT_TRUE(sent.messages.empty());
    // The offline flag reports a change kept locally, not the state of the line: with nothing to
    // handle it stays false even though the editor is off line.
    const Sends::Result nothing = Sends::Edit_LibProg(ObjProgramClass{}, 3);
    EXPECT_TRUE(nothing.outcome.ok());
    EXPECT_FALSE(nothing.offline) << "an empty program is not sent at all";
}

TEST_F(LibrarianSends, ARecordIsWrittenToItsSlotAndFactorySlotsAreRefused) {
    const Patch_Obj record = recordOf(sample());
    onLine(true);
    // The id is bank * 128 + slot + 1, so bank 9 and slot 127 give 1152 + 127 + 1 = 1280.
    ASSERT_TRUE(Sends::LibSend_Write_Patch(record, 9, 127).outcome.ok());
    ASSERT_NE(spool(), nullptr);
    const std::string last = spool()->ItemDesc(spool()->Count() - 1);
    EXPECT_EQ(last.substr(0, 14), "1280 Warm Pad ") << last;
    // Drops the spool of the accepted write. Without this, the null check after the refusals would
    // see the old spool.
    resetTransport();

    EXPECT_TRUE(Sends::LibSend_Write_Patch(record, 7, 127).outcome.ok()) << "1024, the first user id";
    resetTransport();
    // One slot lower than the accepted write: 7 * 128 + 126 + 1 = 1023, the last factory id. The
    // next call fails on the slot, which runs from 0 to 127, and the one after it on the id 40 *
    // 128 + 0 + 1 = 5121.
    EXPECT_EQ(Sends::LibSend_Write_Patch(record, 7, 126).outcome.text(), "Factory program ID# 1023 cannot be overwritten.");
    EXPECT_EQ(Sends::LibSend_Write_Patch(record, 9, 128).outcome.text(), "There is no slot 128 in bank 9.");
    EXPECT_EQ(Sends::LibSend_Write_Patch(record, 40, 0).outcome.text(), "Cannot save object with ID# 5121!");
    EXPECT_TRUE(Sends::LibSend_Write_Patch(Patch_Obj{}, 9, 0).outcome.ok()) << "an empty record: nothing";
    EXPECT_EQ(spool(), nullptr);

    // Off line the store's program at the id takes the record and nothing is sent.
    onLine(false);
    // Clears what the on-line writes above may have sent, so that the last check speaks for the
    // off-line write alone.
    sent.messages.clear();
    const Sends::Result kept = Sends::LibSend_Write_Patch(record, 8, 0);
    EXPECT_TRUE(kept.offline);
    EXPECT_EQ(store->Program[1025].Name(), "Warm Pad");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LibrarianSends, ASlotIsSelectedOnTheCurrentChannel) {
    onLine(false);
    // Id 1 is bank 0, slot 0, by the same rule as for writing: 0 * 128 + 0 + 1.
    store->Program.write(test_seam::key, 1).DATA = sample().DATA;
    // LSelectPrg takes no channel, so the current channel has to be set first; the program then
    // appears in edit buffer 2.
    editState().CUR_CHANNEL = 2;
    EXPECT_TRUE(Sends::LSelectPrg(0, 0).ok());
    EXPECT_EQ(editState().ZR5EDIT[2]->ProgramName(), "Warm Pad");
    EXPECT_EQ(Sends::LSelectPrg(0, 128).text(), "There is no slot 128 in bank 0.");
}

}  // namespace librarian_program_sends_test
