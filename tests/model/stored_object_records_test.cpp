// Stored programs, setups and effect chains: names, block copies and reading their data-file
// records in the byte form and the older block form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "model/objects/edit_state.h"
#include "stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace store_fixtures;
using stored_program_fixtures::section;
using stored_program_fixtures::transferForm;
using MIDI_codec_Module::Data_Pack;

std::string recordNameText(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

ByteBuffer bufferOf(std::size_t length, int seed) { return ByteBuffer::fromString(bytesFor(seed, length)); }

// A whole stored program: layers filled from seeds, an empty info block and table, and arpeggiator
// and pad blocks of recognisable bytes.
ByteBuffer recordsProgram(int layers) {
    ByteBuffer data(ObjProgramClass::OF_Layer(layers) + 1 + 4 + 4 + 34 + 22);
    for (std::size_t i = 158; i < 249; ++i) data.setU8(i, 0x77);
    data.setU8(60, static_cast<std::uint8_t>(layers));
    for (int k = 0; k < layers; ++k) data.setStr(ObjProgramClass::OF_Layer(k), bytesFor(50 + k, 318));
    const std::size_t arp = data.size() - 56;
    for (std::size_t i = 0; i < 56; ++i) data.setU8(arp + i, static_cast<std::uint8_t>(0xA0 + i));
    return data;
}

std::string layerSection(int k, const ByteBuffer& layer) {
    const std::string digits = DecimalText::padded(k, 3);
    return section("Layer*Dat>" + digits, "<Layer*Dat" + digits, Data_Pack(layer));
}

const ByteBuffer kInfo{0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 5, 'h', 'e', 'l', 'l', 'o'};  // one entry, 17 bytes
const ByteBuffer kTable{0, 1, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8};                     // two entries, 12 bytes

class StoredRecords : public StoreTest {
protected:
    // A block-form program record of three layers, the sections of layer 2 before those of 0 and 1.
    std::string blockFormProgram(bool withOrgan = false) {
        ByteBuffer common = bufferOf(133, 9);
        common.setU8(35, 3);     // layer count (DATA byte 60)
        common.setU8(132, 120);  // organ-mode flag (DATA byte 157)
        std::string text = section("Prog*Comm>", "<Prog*Comm", ByteBuffer::fromString(recordNameText("Block Form")));
        text.insert(text.size() - 10, Data_Pack(common).toString());
        text += layerSection(2, layer(2)) + layerSection(0, layer(0)) + layerSection(1, layer(1));
        if (withOrgan) text += section("QH7**Data>000", "<QH7**Data000", Data_Pack(bufferOf(92, 3)));
        text += section("<InfoPages", "InfoPages>", transferForm(kInfo));
        text += section("<VirParTab", "VirParTab>", transferForm(kTable));
        commonBlock = common;
        return text;
    }
    static ByteBuffer layer(int k) { return bufferOf(318, 20 + k); }

    ByteBuffer commonBlock;
};

TEST_F(StoredRecords, NamesOfStoredObjects) {
    const std::string nulFirst = std::string(1, '\0') + std::string(19, 'q');
    for (const std::string& bytes : {recordNameText("Seven") + "body", std::string(20, 'T') + "body", nulFirst + "x"}) {
        const ByteBuffer data = ByteBuffer::fromString(bytes);
        ObjProgramClass program;
        ObjSetupClass setup;
        ObjFXChainClass chain;
        program.CopyFrom(data);
        setup.CopyFrom(data);
        chain.CopyFrom(data);
        const std::string expected = bytes == nulFirst + "x" ? nulFirst : bytes.substr(0, bytes.find('\0') < 20 ? bytes.find('\0') : 20);
        EXPECT_EQ(program.Name(), expected);
        EXPECT_EQ(setup.Name(), expected);
        EXPECT_EQ(chain.Name(), expected);
    }
    ObjFXChainClass shortChain;
    shortChain.CopyFrom(ByteBuffer(19));
    EXPECT_EQ(shortChain.Name(), "");
    EXPECT_FALSE(ObjProgramClass().OK() || ObjSetupClass().OK() || ObjFXChainClass().OK());
}

TEST_F(StoredRecords, ByteFormRecordsSetTheWholeObject) {
    const std::string bytes = bytesFor(4, 400);  // enough for every kind (a setup needs 369)
    const std::string programText = "Prog_Dat*>" + bytes + "<Prog_Dat*";
    ObjProgramClass program;
    EXPECT_TRUE(program.U_Format_PRG(ByteBuffer::fromString(programText)));
    EXPECT_EQ(program.DATA.toString(), bytes);

    // The record of an empty cell holds no object: taken, and the object stays as it was.
    ObjProgramClass none;
    EXPECT_TRUE(none.U_Format_PRG(ByteBuffer::fromString("Prog_Dat*><Prog_Dat*")));
    EXPECT_FALSE(none.OK());
    ObjSetupClass noSetup;
    EXPECT_TRUE(noSetup.U_Format_STP(ByteBuffer::fromString("Set*-Dat*><Set*-Dat*")));
    EXPECT_FALSE(noSetup.OK());
    ObjFXChainClass noChain;
    EXPECT_TRUE(noChain.U_Format_FXC(ByteBuffer::fromString("FX*-*Data><FX*-*Data")));
    EXPECT_FALSE(noChain.OK());

    // The whole record, its outer tags and id around the text, reads the same.
    ObjProgramClass whole;
    EXPECT_TRUE(whole.U_Format_PRG(ByteBuffer::fromString("Prog*Dat*>0012" + programText + "<Prog*Dat*0012")));
    EXPECT_EQ(whole.DATA.toString(), bytes);

    ObjSetupClass setup;
    EXPECT_TRUE(setup.U_Format_STP(ByteBuffer::fromString("Set*-Dat*>" + bytes + "<Set*-Dat*")));
    EXPECT_EQ(setup.DATA.toString(), bytes);

    ObjFXChainClass chain;
    EXPECT_TRUE(chain.U_Format_FXC(ByteBuffer::fromString("FX*-*Data>" + bytes + "<FX*-*Data")));
    EXPECT_EQ(chain.DATA.toString(), bytes);
}

// A record whose inner end tag is missing is damaged: the object keeps its bytes.
TEST_F(StoredRecords, DamagedByteFormRecordsLeaveTheObject) {
    const std::string body = bytesFor(5, 100);
    ObjProgramClass program;
    program.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(program.U_Format_PRG(ByteBuffer::fromString("Prog_Dat*>" + body)));
    EXPECT_EQ(program.DATA.toString(), "old");
    ObjSetupClass setup;
    setup.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(setup.U_Format_STP(ByteBuffer::fromString("Set*-Dat*>" + body)));
    EXPECT_EQ(setup.DATA.toString(), "old");
    ObjFXChainClass chain;
    chain.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(chain.U_Format_FXC(ByteBuffer::fromString("FX*-*Data>" + body)));
    EXPECT_EQ(chain.DATA.toString(), "old");
}

// A byte form record is its inner tags and the bytes between them: a byte before the start tag or
// behind the end tag (block-form sections in front of the byte form among them) belongs to no part
// of the object and would be lost at the next save, so the record is damaged and the object keeps
// its bytes (the data file that holds it is told and kept as it is).
TEST_F(StoredRecords, BytesOutsideTheInnerBlockMakeTheRecordDamaged) {
    const std::string body = bytesFor(5, 400);  // long enough for every kind
    struct Form {
        const char* start;
        const char* end;
        const char* outerStart;
        const char* outerEnd;
    };
    const Form forms[] = {{"Prog_Dat*>", "<Prog_Dat*", "Prog*Dat*>", "<Prog*Dat*"},
                          {"Set*-Dat*>", "<Set*-Dat*", "Set**Dat*>", "<Set**Dat*"},
                          {"FX*-*Data>", "<FX*-*Data", "FX***Data>", "<FX***Data"}};
    const auto taken = [](const Form& form, const std::string& text) {
        if (form.start[0] == 'P') {
            ObjProgramClass program;
            program.CopyFrom(ByteBuffer::fromString("old"));
            return program.U_Format_PRG(ByteBuffer::fromString(text)) || program.DATA.toString() != "old";
        }
        if (form.start[0] == 'S') {
            ObjSetupClass setup;
            setup.CopyFrom(ByteBuffer::fromString("old"));
            return setup.U_Format_STP(ByteBuffer::fromString(text)).taken || setup.DATA.toString() != "old";
        }
        ObjFXChainClass chain;
        chain.CopyFrom(ByteBuffer::fromString("old"));
        return chain.U_Format_FXC(ByteBuffer::fromString(text)) || chain.DATA.toString() != "old";
    };
    for (const Form& form : forms) {
        const std::string inner = form.start + body + form.end;
        const std::string outer = std::string(form.outerStart) + "0001";
        const std::string outerEnd = std::string(form.outerEnd) + "0001";
        EXPECT_TRUE(taken(form, inner)) << form.start;
        EXPECT_TRUE(taken(form, outer + inner + outerEnd)) << form.start;
        const std::string damaged[] = {
            std::string(26, 'x') + inner,                 // bytes before the start tag
            inner + std::string(14, 'y'),                 // bytes behind the end tag
            outer + "x" + inner + outerEnd,               // inside a whole record
            outer + inner + std::string(form.outerEnd) + "0002",  // another id at its end
        };
        for (const std::string& text : damaged) EXPECT_FALSE(taken(form, text)) << form.start << " " << text.substr(0, 40);
    }
    // A setup's bytes never hold its end tag (its writer refuses them): such a record is damaged
    // too, where a program's or a chain's bytes come back whole.
    EXPECT_FALSE(taken(forms[1], "Set*-Dat*>" + body + "<Set*-Dat*" + body + "<Set*-Dat*"));
    EXPECT_TRUE(taken(forms[0], "Prog_Dat*>" + body + "<Prog_Dat*" + body + "<Prog_Dat*"));
    EXPECT_TRUE(taken(forms[2], "FX*-*Data>" + body + "<FX*-*Data" + body + "<FX*-*Data"));
    // Block-form sections before the byte form: the byte form does not win over them.
    EXPECT_FALSE(taken(forms[0], blockFormProgram() + "Prog_Dat*>" + body + "<Prog_Dat*"));
}

// A stored chain is read from its bytes alone: a record without them, as one of the block form
// the chain in edit is written in, is damaged like one whose bytes are too short for a chain.
TEST_F(StoredRecords, EffectChainRefusesARecordWithoutItsBytesOrWithBytesTooShortForAChain) {
    ObjFXChainClass chain;
    chain.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(chain.U_Format_FXC(ByteBuffer::fromString("FXCh*Data>" + bytesFor(1, 120) + "<FXCh*Data")));
    EXPECT_FALSE(chain.U_Format_FXC(ByteBuffer::fromString("FX*-*Data>" + bytesFor(1, 70) + "<FX*-*Data")));
    EXPECT_EQ(chain.DATA.toString(), "old");
}

TEST_F(StoredRecords, BlockFormProgramEndsWithExactlyTheRecordsLayers) {
    store->Program.write(test_seam::key, 999).CopyFrom(recordsProgram(2));
    ObjProgramClass program;
    ASSERT_TRUE(program.U_Format_PRG(ByteBuffer::fromString(blockFormProgram())));

    EXPECT_EQ(program.Name(), "Block Form");
    EXPECT_EQ(program.FUN_Layer_Count(), 3);
    EXPECT_EQ(program.DATA.size(), ObjProgramClass::OF_Layer(3) + 1 + kInfo.size() + kTable.size() + 34 + 22);
    EXPECT_EQ(program.DATA.str(20, 10), std::string("ZR5\x04\x05ZR5\x03\x03", 10));
    EXPECT_EQ(program.DATA.mid(30, 127), commonBlock.mid(5, 127));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(program.DATA.mid(ObjProgramClass::OF_Layer(k), 318), layer(k)) << k;
    ByteBuffer stampedInfo = kInfo;
    stampedInfo.setU8(0, 1);
    stampedInfo.setU8(1, 2);
    EXPECT_EQ(program.GET_Info(), stampedInfo);
    EXPECT_EQ(program.GET_VPS(), kTable);
    // Without an organ-mode section the organ block stays the template's, apart from the shared flag.
    EXPECT_EQ(program.DATA.u8(157), 120);
    EXPECT_EQ(program.GET_QH7().mid(1, 91), ByteBuffer(std::vector<std::uint8_t>(91, 0x77)));
    EXPECT_EQ(program.GET_ARP(), recordsProgram(2).mid(recordsProgram(2).size() - 56, 34));
    EXPECT_EQ(program.GET_PAD(), recordsProgram(2).mid(recordsProgram(2).size() - 22, 22));
}

TEST_F(StoredRecords, BlockFormProgramWithoutTemplateStartsFromAMinimalProgram) {
    editState().ZR5OBJ = nullptr;
    ObjProgramClass program;
    ASSERT_TRUE(program.U_Format_PRG(ByteBuffer::fromString(blockFormProgram(true))));
    EXPECT_EQ(program.FUN_Layer_Count(), 3);
    EXPECT_EQ(program.GET_QH7(), bufferOf(92, 3));
    EXPECT_EQ(program.DATA.mid(ObjProgramClass::OF_Layer(2), 318), layer(2));
    EXPECT_EQ(program.GET_PAD(), ByteBuffer(22));
}

// Blocks shorter than their decoders read are refused: the program keeps what it held.
TEST_F(StoredRecords, BlockFormProgramWithAShortBlockIsRefused) {
    std::string text = blockFormProgram();
    // Layer 1 replaced by a block that unpacks to fewer than 318 bytes.
    const std::size_t at = text.find("Layer*Dat>001");
    const std::size_t end = text.find("<Layer*Dat001") + 13;
    text.replace(at, end - at, layerSection(1, bufferOf(300, 1)));
    ObjProgramClass program;
    program.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(program.U_Format_PRG(ByteBuffer::fromString(text)));
    EXPECT_EQ(program.DATA.toString(), "old");
}

ByteBuffer zoneBlock(std::uint8_t padType, std::size_t padLength, std::uint8_t triggers, int seed) {
    const std::size_t pads = 8 * padLength;
    ByteBuffer zone = bufferOf(1136 + pads + 4 * triggers, seed);
    for (std::size_t i = 0; i < 8; ++i) zone.setU8(1050 + 5 + i * padLength, padType);
    zone.setU8(1135 + pads, triggers);
    return zone;
}

std::string zoneSection(int z, const ByteBuffer& zone) {
    const std::string digits = DecimalText::padded(z, 3);
    return section("Set**Zone>" + digits, "<Set**Zone" + digits, Data_Pack(zone));
}

std::string blockFormSetup(std::uint8_t zoneCount, const std::vector<ByteBuffer>& zones) {
    ByteBuffer base = bufferOf(27, 4);
    base.setU8(26, zoneCount);
    ByteBuffer baseSection = ByteBuffer::fromString(recordNameText("Multi"));
    baseSection.append(Data_Pack(base));
    std::string text = section("Set**BASE>", "<Set**BASE", baseSection);
    text += section("Set****FX>", "<Set****FX", Data_Pack(bufferOf(319, 6)));
    for (std::size_t z = 0; z < zones.size(); ++z) text += zoneSection(static_cast<int>(z), zones[z]);
    return text;
}

TEST_F(StoredRecords, BlockFormSetupAppendsEachZoneAtItsOwnLength) {
    const ByteBuffer riffs = zoneBlock(4, 9, 1, 30);    // 1136 + 72 + 4 bytes
    const ByteBuffer nothing = zoneBlock(0, 10, 0, 31);  // 1136 + 80 bytes
    ObjSetupClass setup;
    ASSERT_TRUE(setup.U_Format_STP(ByteBuffer::fromString(blockFormSetup(2, {riffs, nothing}))));
    EXPECT_EQ(setup.Name(), "Multi");
    EXPECT_EQ(setup.FUN_Zone_Count(), 2);
    ASSERT_EQ(setup.DATA.size(), 369u + 1212u + 1216u);
    EXPECT_EQ(setup.DATA.str(20, 5), std::string("ZR5\x03\x09", 5));
    EXPECT_EQ(setup.DATA.mid(25, 24), bufferOf(27, 4).mid(2, 24));
    EXPECT_EQ(setup.DATA.u8(50), 1);
    EXPECT_EQ(setup.DATA.u8(51), 5);
    EXPECT_EQ(setup.DATA.mid(52, 317), bufferOf(319, 6).mid(2, 317));
    EXPECT_EQ(setup.DATA.mid(369 + 2, 1210), riffs.mid(2, 1210));
    EXPECT_EQ(setup.DATA.u8(369), 3);
    EXPECT_EQ(setup.DATA.u8(370), 12);
    EXPECT_EQ(setup.DATA.mid(369 + 1212 + 2, 1214), nothing.mid(2, 1214));
}

TEST_F(StoredRecords, BlockFormSetupCountsOnlyZonesItHolds) {
    ObjSetupClass setup;
    // The base claims 20 zones; the record holds two.
    ASSERT_TRUE(setup.U_Format_STP(ByteBuffer::fromString(blockFormSetup(20, {zoneBlock(1, 12, 0, 1), zoneBlock(2, 19, 0, 2)}))));
    EXPECT_EQ(setup.FUN_Zone_Count(), 2);
    EXPECT_EQ(setup.DATA.size(), 369u + (1136 + 96) + (1136 + 152));
}

TEST_F(StoredRecords, BlockFormSetupRefusesAShortZoneOrAMissingBase) {
    ByteBuffer cut = zoneBlock(3, 39, 2, 5);
    cut.resize(cut.size() - 3);
    ObjSetupClass setup;
    setup.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(setup.U_Format_STP(ByteBuffer::fromString(blockFormSetup(1, {cut}))));
    EXPECT_EQ(setup.DATA.toString(), "old");
    EXPECT_FALSE(setup.U_Format_STP(ByteBuffer::fromString(std::string(120, '-'))));
    EXPECT_EQ(setup.DATA.toString(), "old");
}

TEST_F(StoredRecords, LayerCopyFillsAPlaceholderNameFromTheKeyMap) {
    store->KeyMap.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString(recordNameText("Grand") + "body"));
    ObjProgramClass program;
    program.CopyFrom(recordsProgram(1));
    const std::size_t layer = ObjProgramClass::OF_Layer(0);
    program.DATA.setStr(layer + 290, "LayerNameHere0123456");
    program.DATA.setU16(layer + 142, 5);
    EXPECT_EQ(program.GET_Layer(0).str(290, 20), recordNameText("Grand"));
    EXPECT_EQ(program.DATA.str(layer + 290, 20), "LayerNameHere0123456");

    program.DATA.setStr(layer + 290, std::string(20, ' '));
    program.DATA.setU16(layer + 142, 0xFFFF);  // no such key map: no name
    EXPECT_EQ(program.GET_Layer(0).str(290, 20), std::string(20, '\0'));

    program.DATA.setStr(layer + 290, std::string(20, '\0'));
    program.DATA.setU16(layer + 142, 5);
    EXPECT_EQ(program.GET_Layer(0).str(290, 20), std::string(20, '\0'));
}

TEST_F(StoredRecords, LayerInsertAndDeleteKeepCountAndBlocksInStep) {
    ObjProgramClass program;
    program.CopyFrom(recordsProgram(3));
    const ByteBuffer before = program.DATA;
    program.Layer_Insert(5);
    EXPECT_EQ(program.FUN_Layer_Count(), 4);
    EXPECT_EQ(program.DATA.size(), before.size() + 318);
    EXPECT_EQ(program.DATA.mid(ObjProgramClass::OF_Layer(3), 318), before.mid(ObjProgramClass::OF_Layer(0), 318));
    program.Layer_Delete(9);
    EXPECT_EQ(program.DATA, before);

    ObjProgramClass one;
    one.CopyFrom(recordsProgram(1));
    one.Layer_Delete(0);
    EXPECT_EQ(one.FUN_Layer_Count(), 1);
    ObjProgramClass full;
    full.CopyFrom(recordsProgram(32));
    full.Layer_Insert(0);
    EXPECT_EQ(full.FUN_Layer_Count(), 32);
}

TEST_F(StoredRecords, CommonBlockExportImportsIntoAnotherProgram) {
    ObjProgramClass source;
    source.CopyFrom(recordsProgram(1));
    source.DATA.setStr(0, recordNameText("Exported"));
    source.DATA.setStr(25, bytesFor(8, 133));
    const ByteBuffer exported = source.EXPORT_Common();
    ASSERT_EQ(exported.size(), 173u);
    EXPECT_EQ(ObjProgramClass().EXPORT_Common().size(), 0u);

    ObjProgramClass target;
    target.CopyFrom(recordsProgram(1));
    ASSERT_TRUE(target.IMPORT_Common(exported));
    EXPECT_EQ(target.Name(), "Exported");
    EXPECT_EQ(target.DATA.mid(30, 128), source.DATA.mid(30, 128));
    EXPECT_EQ(target.DATA.str(25, 5), std::string("ZR5\x03\x03", 5));
    EXPECT_FALSE(target.IMPORT_Common(exported.mid(0, 100)));
}

}  // namespace
