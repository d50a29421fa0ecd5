// A name keeps its bytes on every way out of the editor: an object read from the instrument and
// the data folder written from it, the arrangement records and the program library hold them as
// they came, and only the NUL pad after the name is pad. Into SysEx (the store command, the prepare
// and save-as messages) a name goes as printable ASCII, NULs as they are, any other byte "?".

#include <memory>
#include <string>
#include <vector>

#include "files/banks/program_library_file.h"
#include "files/data_folder/data_folder.h"
#include "files/data_folder_fixture.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transport.h"
#include "model/core/name_fields.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "protocol/protocol_fixture.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;
using test_support::bytes;

// Names as the instrument and the user give them, each in its 20-byte field.
std::string nameField20(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

struct Name {
    std::string bytes;  // the 20-byte field
    std::string sent;   // the name as it goes into SysEx, before it is cut to 16 and padded
};

const std::vector<Name> kNames = {
    {nameField20(std::string("Ctl\x01Name\x7F", 9)), "Ctl?Name?"},
    {nameField20(std::string("\x1FLead\x15\x16Pad", 10)), "?Lead??Pad"},
    {nameField20(std::string("Org\0Hidden", 10)), std::string("Org\0Hidden", 10)},
    // blanks that fill the field are bytes of the name
    {std::string("Pad") + std::string(17, ' '), std::string("Pad") + std::string(17, ' ')},
};

class NameBytesTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    IOClass& io() { return transport().I_O_I; }
    // The last message the instrument received.
    ByteBuffer lastReceived() const { return ports->instrument.received.back(); }

    data_folder_test::PreferencesFolder preferences;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(NameBytesTest, EveryWriteKeepsTheNameBytesAndSysExCarriesThemPrintable) {
    for (const auto& [name, sent] : kNames) {
        SCOPED_TRACE(testing::PrintToString(name));
        const std::string fixed = MacModule::FixName(sent);  // 16 bytes of the name, two NULs

        // The store command (op 17) for the program in edit.
        ASSERT_EQ(Write_Module::Write_Prog_Obj(name, 0, 1100).text(), "");
        deliver();
        EXPECT_EQ(lastReceived().mid(11, 18), bytes(fixed));

        // The prepare (op 06) and save-as (op 22) messages.
        EXPECT_EQ(io().PPREPARE_OBJECT(138, 1, 0, name).mid(14, 18), bytes(fixed));
        EXPECT_EQ(io().SAVE_OBJECT_AS(156, 1, name).mid(11, 18), bytes(fixed));

        // An object read from the instrument keeps the name field of its info reply.
        ports->instrument.store.objects[{sim::kKindSong, 5}] = sim::StoredObject{name, bytes("body of the song")};
        io().REQUEST_ROM_ONE(sim::kKindSong, 5, 5, 0, 0);
        deliver();
        clock.advance(1);
        deliver();
        const ByteBuffer received = store->Song(5).DATA;
        EXPECT_EQ(received, bytes(name + "body of the song"));

        // The data folder written from the store reads back the same bytes.
        ASSERT_TRUE(ZR5_File_Module::FILE_OBJ_SAVE(sim::kKindSong));
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        ASSERT_TRUE(ZR5_File_Module::Load_ZR5_File(ObjectKinds::Kind::Song));
        EXPECT_EQ(store->Song(5).DATA, received);

        // A program's arrangement record and its library record read back the same bytes.
        const ObjProgramClass program = storedSample(3, 2, name);
        ObjProgramClass fromRecord;
        ASSERT_TRUE(fromRecord.U_Format_PRG(program.Format_PRG(7)));
        EXPECT_EQ(fromRecord.DATA.str(0, 20), name);
        Lib_Prg_Module::ProgramLibrary library;
        library.LIB_PRG[0].push_back(program);
        Lib_Prg_Module::ProgramLibrary readBack;
        ASSERT_TRUE(ProgramLibraryFile::F_Load_Library_Program(
                        readBack, ProgramLibraryFile::F_Collect_Library_Program(library).text)
                        .taken.taken);
        ASSERT_EQ(readBack.LIB_PRG[0].size(), 1u);
        EXPECT_EQ(readBack.LIB_PRG[0][0].DATA.str(0, 20), name);
    }
}

}  // namespace
}  // namespace protocol_test
