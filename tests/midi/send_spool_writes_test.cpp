// Writing objects and sections into the instrument under an id, the renames and categories that
// send their change at once, and the zeroed program sections.

#include <memory>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/program/pages/program_category_change.h"
#include "midi/protocol/requests/zeroed_sections.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "send_spool_fixture.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

// The base section of a setup: its 20-byte name field, then a 27-byte base block packed.
ByteBuffer baseSection(const std::string& name, std::uint8_t fill) {
    ByteBuffer base(27);
    for (std::size_t i = 0; i < base.size(); ++i) base.setU8(i, fill);
    ByteBuffer field = bytes(name);
    field.resize(20);
    return join({field, MIDI_codec_Module::Data_Pack(base)});
}

// The write-effect-chain dialog while it listens: counts the request timers it starts.
struct Dialogs {
    int timers = 0;
    Subscription listening;
};

class SendSpoolWritesTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = true;  // on line: writes are sent
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        writeDialogs.listening =
            changeHub().subscribe({Subject::WriteEffectChainStored}, [this](const Change&) { ++writeDialogs.timers; });
    }
    void TearDown() override {
        writeDialogs.listening.reset();
        SpoolTest::TearDown();
    }
    std::unique_ptr<ZR5Class> store;
    Dialogs writeDialogs;
};

TEST_F(SendSpoolWritesTest, StoreCommandsAreByteExact) {
    ASSERT_EQ(Write_Module::Write_Prog_Obj("Warm Pad", 3, 1100).text(), "");
    const ByteBuffer expected = join({bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x4C, 0x03, 0x00, 0x00, 0x11}),
                                      bytes("Warm Pad"), ByteBuffer(10), bytes({0xF7})});
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], expected);
    EXPECT_EQ(sent.messages[0].size(), 30u);

    // A long name is cut to 16 bytes; bytes that are not printable ASCII go out as "?".
    ASSERT_EQ(Write_Module::Write_Setup_Obj("Twenty Characters!!!", 129).text(), "");
    EXPECT_EQ(sent.messages[1].mid(4, 7), bytes({0x0B, 0x01, 0x01, 0x00, 0x00, 0x00, 0x11}));
    EXPECT_EQ(tail(sent.messages[1], 11), bytes("Twenty Character\0\0\xF7"));
    ASSERT_EQ(Write_Module::Write_Prog_Obj("Caf\xE9\x01", 0, 5).text(), "");
    EXPECT_EQ(sent.messages[2].mid(11, 6), bytes("Caf??\0"));
}

TEST_F(SendSpoolWritesTest, AChainStoreLeavesBoxEditingAndStartsTheReadBack) {
    editState().CUR_CHANNEL = 2;
    editState().Cur_Chain = 34;
    ASSERT_EQ(Write_Module::Write_FXChain_Obj("Echoes", 2100, 12).text(), "");
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0].mid(4, 7), bytes({13, 16, 52, 0, 0, 12, 0x11}));
    EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0x00, 0x13, 2, 34, 0xF7}));
    EXPECT_EQ(writeDialogs.timers, 1);
}

// Every write and store refuses an id below 1 (and one beyond the kind's ids), answers the refusal
// for the caller to tell, shows nothing, and sends and changes nothing.
TEST_F(SendSpoolWritesTest, WritesToIdZeroAreRefused) {
    const ByteBuffer section = baseSection("Kept", 1);
    const std::vector<std::function<platform::Outcome(int)>> writes{
        [](int id) { return Write_Module::Write_Prog_Obj("P", 1, id); },
        [](int id) { return Write_Module::Write_Setup_Obj("S", id); },
        [](int id) { return Write_Module::Write_FXChain_Obj("C", id, 3); },
        [](int id) { return Write_Module::Write_Alg_As(1, 2, id); },
        [&](int id) { return Write_Module::Write_ProgCom(id, section, false); },
        [&](int id) { return Write_Module::Write_SetupBase(id, section, true); },
        [](int id) { return Write_Module::Write_Prog_Info(id, ByteBuffer{1, 0xF7}, false); },
        [](int id) { return Write_Module::Write_Prog_VPS(id, ByteBuffer{1, 0xF7}, false); },
        [](int id) { return Write_Module::Change_ProgNameRom(id, "New"); },
        [](int id) { return Write_Module::Change_ProgCatMRom(id, 4); },
        [](int id) { return Write_Module::Change_SetupNameRom(id, "New"); },
    };
    store->Program.write(test_seam::key, 0).CopyFrom(ObjProgramClass::MinimalProgram());
    const ByteBuffer program = store->Program(0).DATA;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i](0).text(), "Cannot save object with ID# 0!") << "write " << i;
        EXPECT_EQ(writes[i](-3).text(), "Cannot save object with ID# 0!") << "write " << i;
        EXPECT_EQ(writes[i](9000).text(), "Cannot save object with ID# 9000!") << "write " << i;
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(store->Program(0).DATA, program);
    EXPECT_FALSE(store->Setup(0).OK());
    EXPECT_EQ(transport().SendSpool, nullptr);
    EXPECT_EQ(writeDialogs.timers, 0);

    // Empty data is tested before the id: nothing to write, no problem.
    EXPECT_EQ(Write_Module::Write_ProgCom(0, ByteBuffer(), false).text(), "");
}

// The algorithm save goes out as parameter changes, then the stored algorithm is asked for.
TEST_F(SendSpoolWritesTest, AnAlgorithmSavedUnderAnIdIsAskedForAgain) {
    ASSERT_EQ(Write_Module::Write_Alg_As(1, 2, 1030).text(), "");
    ASSERT_GE(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages.front().u8(0), 0xB1);  // controllers on channel 2
    EXPECT_EQ(sent.messages.back(), Model_Module::Dump_Print(1030, 5, 32, 0, 0, bytes({0xF7}), 0));
}

TEST_F(SendSpoolWritesTest, SectionWritesAddressTheStoredObject) {
    const ByteBuffer section = baseSection("Multi One", 3);
    ASSERT_EQ(Write_Module::Write_SetupBase(1030, section, true).text(), "");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], Model_Module::Dump_Print(1030, 11, 32, 0, 0, section, 1));
    EXPECT_EQ(store->Setup(1030).Name(), "Multi One");  // the store takes what it sends

    // A damaged base section (its block too short) is refused by the store and not sent.
    const ByteBuffer damaged = join({section.mid(0, 24), bytes({0xF7})});
    ASSERT_EQ(Write_Module::Write_SetupBase(1031, damaged, true).text(), "");
    EXPECT_EQ(sent.messages.size(), 1u);
    EXPECT_FALSE(store->Setup(1031).OK());

    ASSERT_EQ(Write_Module::Write_Prog_Info(7, ByteBuffer{5, 6, 0xF7}, false).text(), "");
    ASSERT_EQ(Write_Module::Write_Prog_VPS(7, ByteBuffer{8, 0xF7}, false).text(), "");
    EXPECT_EQ(sent.messages[1], Model_Module::Dump_Print(7, 2, 32, 4, 0, bytes({5, 6, 0xF7}), 3));
    EXPECT_EQ(sent.messages[2], Model_Module::Dump_Print(7, 2, 32, 5, 0, bytes({8, 0xF7}), 3));

    EXPECT_EQ(Write_Module::IPVP_Header(ByteBuffer(300)), (ByteBuffer{0, 0, 1, 0x2C}));
    EXPECT_EQ(Write_Module::IPVP_Header(ByteBuffer()), (ByteBuffer{0, 0, 0, 0}));
}

TEST_F(SendSpoolWritesTest, StoredRenamesAndCategoriesChangeOnlyPresentObjects) {
    ASSERT_EQ(Write_Module::Change_ProgNameRom(6, "Nobody").text(), "");  // no program 6: nothing, no bytes written
    ASSERT_EQ(Write_Module::Change_SetupNameRom(6, "Nobody").text(), "");
    ASSERT_EQ(Write_Module::Change_ProgCatMRom(6, 4).text(), "");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(store->Program(6).OK());
    EXPECT_FALSE(store->Setup(6).OK());
    EXPECT_TRUE(dialogs.messages.empty());

    store->Program.write(test_seam::key, 5).CopyFrom(ObjProgramClass::MinimalProgram());
    ASSERT_EQ(Write_Module::Change_ProgNameRom(5, "Bright Keys").text(), "");
    EXPECT_EQ(store->Program(5).Name(), "Bright Keys");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0],
              Model_Module::Dump_Print(5, 2, 32, 0, 0, store->Program(5).EXPORT_Common(), 1));

    ASSERT_TRUE(store->Setup.write(test_seam::key, 9).IMPORT_Base(baseSection("Old", 2)));
    ASSERT_EQ(Write_Module::Change_SetupNameRom(9, "Renamed").text(), "");
    EXPECT_EQ(store->Setup(9).Name(), "Renamed");
    EXPECT_EQ(sent.messages.back().mid(4, 7), bytes({11, 0, 9, 32, 0, 0, 1}));
    EXPECT_EQ(sent.messages.back().mid(11, 7), bytes("Renamed"));

    // A new main category goes out with the whole program, through a new spool.
    ASSERT_EQ(Write_Module::Change_ProgCatMRom(5, 4).text(), "");
    EXPECT_EQ(store->Program(5).DATA.u8(30), 4);
    ASSERT_NE(transport().SendSpool, nullptr);
    EXPECT_EQ(transport().SendSpool->StartedKind(), SpoolClass::kStartSmall);
    EXPECT_EQ(transport().SendSpool->itemType(0), ObjectMessages::kKindProgram);
    EXPECT_EQ(sent.messages.back(), transport().SendSpool->Item(0));

    // While that transfer runs, another category change is refused and leaves the program as it was.
    EXPECT_EQ(Write_Module::Change_ProgCatMRom(5, 7).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(store->Program(5).DATA.u8(30), 4);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SendSpoolWritesTest, EditRenamesSendTheChangedSection) {
    ZR5ProgClass& program = *editState().ZR5EDIT[3];
    program.CopyFrom_Common(test_seam::key, "Before", ByteBuffer(133));
    Write_Module::Change_ProgNameEdit(3, "A Name Of Twenty Ch");
    EXPECT_EQ(program.ProgramName(), "A Name Of Twenty");
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages.back().mid(4, 7), bytes({2, 0, 0, 3, 0, 0, 1}));
    EXPECT_EQ(sent.messages.back().mid(11, 20), bytes("A Name Of Twenty\0\0\0\0"));

    Write_Module::Change_ProgCatMEdit(3, 9);
    EXPECT_EQ(program.ProgramCatM, 9);

    // Layer names: cut to 20 bytes, or padded with NUL.
    LayerIntClass& layer = *program.LAY_X[1];
    layer.SETLayer(test_seam::key, 1, ByteBuffer(LayerIntClass::kBlockSize));
    const std::size_t before = sent.messages.size();
    EXPECT_TRUE(Write_Module::Change_ProgLayerNameEdit(3, 1, "A Layer Name Of 25 Bytes!"));
    EXPECT_EQ(layer.MLbL.get().str(290, 20), "A Layer Name Of 25 B");
    EXPECT_TRUE(Write_Module::Change_ProgLayerNameEdit(3, 1, "Short"));
    EXPECT_EQ(layer.MLbL.get().str(290, 20), std::string("Short") + std::string(15, '\0'));
    EXPECT_EQ(sent.messages.size(), before + 2);
    EXPECT_EQ(sent.messages.back().mid(4, 6), bytes({2, 0, 0, 3, 1, 1}));

    // The setup in edit keeps the name as passed; with no base block yet nothing goes out.
    Write_Module::Change_SetupNameEdit(std::string("Stage\0\0\0", 8));
    EXPECT_EQ(editState().ZR5SET.pName, std::string("Stage\0\0\0", 8));
    EXPECT_EQ(sent.messages.size(), before + 2);
}

TEST_F(SendSpoolWritesTest, ZeroedSectionsAreByteExact) {
    const platform::ByteBuffer layer = Write_Module::Print_ZeroLayer(1030, 5);
    EXPECT_EQ(layer.size(), 376u);
    EXPECT_EQ(layer.mid(0, 11), bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x06, 0x20, 0x01, 0x05, 0x03}));
    EXPECT_EQ(tail(layer, 11), join({ByteBuffer(364), bytes({0xF7})}));

    const platform::ByteBuffer organ = Write_Module::Print_ZeroQH7(1030);
    EXPECT_EQ(organ.size(), 118u);
    EXPECT_EQ(organ.mid(0, 11), bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x06, 0x20, 0x02, 0x00, 0x03}));
    EXPECT_EQ(tail(organ, 11), join({ByteBuffer(106), bytes({0xF7})}));

    EXPECT_EQ(Write_Module::Print_Edit_ZeroQH7(4, 3).mid(4, 7), bytes({2, 0, 0, 4, 2, 0, 3}));
    EXPECT_EQ(Write_Module::Print_Edit_ZeroLayer(15, 31, 1).mid(4, 7), bytes({2, 0, 0, 15, 1, 31, 1}));
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace spool_test
