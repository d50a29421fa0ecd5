// The stored program: creating, naming and categorising it, its fields, the lists of what it
// depends on, cutting it into its transfer blocks and putting it back together, and inserting and
// removing layers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/store/stored_program.h"
#include "stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace stored_program_fixtures;

// The base fixture supplies the store that NEW_Program reads its template from. Most tests here
// need no store entry, because programOf puts the given bytes straight into a program's DATA.
class StoredProgramObject : public store_fixtures::StoreTest {};

// Getters on a program without DATA answer empty or zero, and writers leave it empty, so callers
// may ask before a program has arrived.
TEST_F(StoredProgramObject, EmptyProgramAnswersNothingAndTakesNothing) {
    ObjProgramClass p;
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.Name(), "");
    EXPECT_EQ(p.CatM() + p.CatS() + p.FUN_Layer_Count(), 0);
    EXPECT_FALSE(p.QH7on() || p.GlobalsON());
    // With no layers the offset is still computed: 249 bytes in front of the layers plus one byte
    // behind them give 250. A valid-looking offset therefore does not mean that DATA reaches it.
    EXPECT_EQ(p.OF_Info(), 250u);
    for (const ByteBuffer& copy : {p.GET_Common(), p.GET_QH7(), p.GET_Layer(0), p.GET_Info(), p.GET_VPS(), p.GET_ARP(),
                                   p.GET_PAD(), p.EXPORT_Common(), p.EXPORT_QH7(), p.EXPORT_Layer(0),
                                   p.PACK_Info_Data(), p.PACK_VirTable_Data()}) {
        EXPECT_TRUE(copy.empty());
    }
    EXPECT_TRUE(p.Get_ObjDep_PrgFX().empty());
    EXPECT_TRUE(p.Get_ObjDep_PrgAlg().empty());

    // The payloads come from a whole program, so a refusal below can only be due to the empty
    // receiver.
    const ObjProgramClass whole = programOf(wholeProgram());
    EXPECT_FALSE(p.IMPORT_Common(whole.EXPORT_Common()));
    EXPECT_FALSE(p.IMPORT_Layer(0, whole.EXPORT_Layer(0)));
    // These calls report no result, so the only sign that they wrote nothing is that the program
    // is still not OK afterwards.
    p.ReCatM(3);
    p.Set_GlobalsON(true);
    p.Change_Insert(5);
    p.Layer_Insert(0);
    p.ReName_Layer(0, ByteBuffer::fromString("x"));
    EXPECT_FALSE(p.OK());
}

TEST_F(StoredProgramObject, NewProgramIsTheTemplateNamedInitial) {
    // Nothing has been written to the template slot yet, so this takes the path that builds a
    // program without a template.
    ObjProgramClass minimal;
    minimal.NEW_Program();
    EXPECT_TRUE(minimal.WholeProgram()) << "without a whole template a new program is still whole";
    EXPECT_EQ(minimal.Name(), "INITIAL");
    EXPECT_EQ(minimal.FUN_Layer_Count(), 1);
    // The smallest info block is two version bytes, 1 and 2, followed by a 16-bit entry count of
    // zero.
    EXPECT_EQ(minimal.GET_Info(), (ByteBuffer{1, 2, 0, 0}));

    const ByteBuffer factory = wholeProgram({.name = "Factory Template", .layers = 3});
    store->Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(factory);
    ObjProgramClass p;
    p.NEW_Program();
    // Only the 20-byte name field may differ from the template. Everything from byte 20 on is
    // compared with the factory bytes, the tail blocks included.
    EXPECT_EQ(p.DATA.str(0, 20), nameField("INITIAL"));
    EXPECT_EQ(p.DATA.mid(20, factory.size() - 20), factory.mid(20, factory.size() - 20));
    EXPECT_EQ(store->Program[999].DATA, factory) << "the template keeps its name";

    p.ReName(ByteBuffer::fromString("A name that runs past twenty bytes"));
    EXPECT_EQ(p.Name(), "A name that runs pas");
    p.ReName(ByteBuffer::fromString("Pad"));
    // The short name follows a long one on purpose: the whole field is rewritten with its padding,
    // so nothing of "A name that runs pas" is left behind "Pad".
    EXPECT_EQ(p.DATA.str(0, 20), nameField("Pad"));
    // The category setter keeps the low 8 bits: 0x105 is 261, and 261 - 256 = 5. The numbered
    // parameter write to the same byte 30 clamps instead, where 999 becomes 255.
    p.ReCatM(0x105);
    p.ReCatS(9);
    EXPECT_EQ(p.CatM(), 5);
    EXPECT_EQ(p.CatS(), 9);
    EXPECT_EQ(p.DATA.u8(30), 5);
    EXPECT_EQ(p.DATA.u8(31), 9);
}

TEST_F(StoredProgramObject, FlagsKeepTheirNeighbourBits) {
    ObjProgramClass p = programOf(wholeProgram());
    // 0x93 is 1001 0011 in binary and 0x97 is 1001 0111, so the globals switch is the bit of value
    // 4. The other seven bits must survive both writes.
    p.DATA.setU8(61, 0x93);
    p.Set_GlobalsON(true);
    EXPECT_EQ(p.DATA.u8(61), 0x97);
    EXPECT_TRUE(p.GlobalsON());
    p.Set_GlobalsON(false);
    EXPECT_EQ(p.DATA.u8(61), 0x93);
    EXPECT_FALSE(p.GlobalsON());

    p.DATA.setU8(157, 120);
    EXPECT_TRUE(p.QH7on());
    // Byte 132 of the common block and byte 0 of the organ block are the same DATA byte, 157. The
    // two blocks overlap there, which makes the order of imports matter.
    EXPECT_EQ(p.GET_Common().u8(132), 120);
    EXPECT_EQ(p.GET_QH7().u8(0), 120);
    EXPECT_FALSE(programOf(ByteBuffer(157)).QH7on()) << "DATA that does not reach byte 157";
}

TEST_F(StoredProgramObject, BlocksAreFoundFromTheLayerCount) {
    const ObjProgramClass p = programOf(wholeProgram({.layers = 3}));
    // Layers are 318 bytes each and start at byte 249, so layer 2 is at 249 + 2 * 318 = 885. Three
    // layers end at 1203, where one zero byte stands before the info block at 1204.
    EXPECT_EQ(ObjProgramClass::OF_Layer(2), 885u);
    EXPECT_EQ(p.OF_Info(), 1204u);
    EXPECT_EQ(p.DATA.u8(1203), 0);
    // The fixture fills layer k from the number 40 + k, so a block read from the wrong place shows
    // up as the wrong layer.
    EXPECT_EQ(p.GET_Layer(2), layerBlock(42));
    EXPECT_EQ(p.Name_Layer(2), "Layer 42");
    EXPECT_EQ(p.GET_Info(), infoBlock({"hello", ""}));
    EXPECT_EQ(p.GET_ARP(), arpBlock(1));
    EXPECT_EQ(p.GET_PAD(), padBlock(1));

    ObjProgramClass put;
    put.PUT(ByteBuffer{1, 2}, ByteBuffer{3});
    EXPECT_EQ(put.DATA, (ByteBuffer{3, 1, 2})) << "the second buffer first";
}

TEST_F(StoredProgramObject, LayerFieldsAndIdRewrites) {
    ObjProgramClass p = programOf(wholeProgram({.layers = 2}));
    const std::size_t layer1 = ObjProgramClass::OF_Layer(1);
    // The algorithm id is split around byte 159: 1025 = 4 * 256 + 1 puts 4 in byte 158 and 1 in
    // byte 160. The 9 set here proves that the byte between them is left alone.
    p.DATA.setU8(layer1 + 159, 9);
    p.Change_LayAlg(1, 1025);
    EXPECT_EQ(p.DATA.u8(layer1 + 158), 4);
    EXPECT_EQ(p.DATA.u8(layer1 + 159), 9);
    EXPECT_EQ(p.DATA.u8(layer1 + 160), 1);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(1), 1025);
    p.Change_LayAlg(0, 1024);
    // Layer 0 holds 1024 and adds no entry to the list, while 1025 does.
    EXPECT_EQ(p.Get_ObjDep_PrgAlg(), std::vector<int>{1025});

    // The id is stored high byte first: 300 = 1 * 256 + 44.
    p.Change_Insert(300);
    EXPECT_EQ(p.DATA.u8(109), 1);
    EXPECT_EQ(p.DATA.u8(110), 44);
    // The list is gathered in a fixed order: insert, AUX1, AUX2, then the layers from 0 up. Here
    // the insert (0) and AUX1 (7001) drop out, and the repeated 7 stays because duplicates are not
    // merged.
    p.Change_Insert(0);
    p.Change_AUX1(7001);
    p.Change_AUX2(7);
    p.Change_LayInsert(0, 7);
    p.Change_LayInsert(1, 300);
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), (std::vector<int>{7, 7, 300})) << "0 and ids beyond 7000 are no chains";
    p.Change_AUX1(7000);
    p.Change_Insert(2561);
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), (std::vector<int>{2561, 7000, 7, 7, 300})) << "chains run to 7000";

    // Layer byte 280 is the effect mode and byte 281 the route. Mode 1 counts as on, and the id
    // read back is still the 300 stored by Change_LayInsert above.
    p.DATA.setU8(layer1 + 280, 1);
    p.DATA.setU8(layer1 + 281, 0);
    EXPECT_TRUE(p.FUN_FX_Layer_ON(1));
    EXPECT_EQ(p.FUN_FX_Layer_Type(1), 1);
    EXPECT_EQ(p.FUN_FX_Layer_ID(1), 300);
    p.DATA.setU8(layer1 + 16, 12);
    EXPECT_EQ(p.CatM_Layer(1), 12);

    p.ReName_Layer(1, ByteBuffer::fromString("Strings"));
    EXPECT_EQ(p.DATA.str(layer1 + 290, 20), nameField("Strings"));
    EXPECT_EQ(p.Name_Layer(1), "Strings");
}

// Cut into its transfer blocks and put together again on another program of the same shape.
TEST_F(StoredProgramObject, BlocksExportAndImportIntoAnotherProgram) {
    // Both programs have two layers, so their offsets agree. The seeds differ, so an import that
    // wrote nothing would show in the comparison.
    const ObjProgramClass source = programOf(wholeProgram({.name = "Source", .layers = 2, .seed = 3}));
    ObjProgramClass target = programOf(wholeProgram({.name = "Target", .layers = 2, .seed = 4}));
    const ByteBuffer common = source.EXPORT_Common();
    const ByteBuffer organ = source.EXPORT_QH7();
    // The sizes fit seven bytes packed into eight plus one closing byte: a layer's 318 bytes
    // become 364 + 1 = 365, and the organ block's 92 become 106 + 1 = 107.
    ASSERT_EQ(common.size(), 173u);
    ASSERT_EQ(organ.size(), 107u);
    ASSERT_EQ(source.EXPORT_Layer(1).size(), 365u);

    ByteBuffer payloadCommon = common;
    payloadCommon.setU8(20, 0x11);  // the packed stamp bytes differ from the stamp
    ASSERT_TRUE(target.IMPORT_Common(payloadCommon));
    ASSERT_TRUE(target.IMPORT_QH7(organ));
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(target.IMPORT_Layer(k, source.EXPORT_Layer(k)));
    const std::size_t layersEnd = ObjProgramClass::OF_Layer(2);
    // The comparison stops behind layer 1 because the tail blocks were not transferred and are
    // still the target's. The altered payload byte 20 leaves no trace in DATA.
    EXPECT_EQ(target.DATA.mid(0, layersEnd), source.DATA.mid(0, layersEnd));
    EXPECT_EQ(target.Name(), "Source");

    // Byte 157 belongs to both blocks: the import that runs last decides it.
    ObjProgramClass organFirst = programOf(wholeProgram({.organFlag = 120}));
    ASSERT_TRUE(organFirst.IMPORT_QH7(programOf(wholeProgram({.organFlag = 120})).EXPORT_QH7()));
    ASSERT_TRUE(organFirst.IMPORT_Common(source.EXPORT_Common()));
    EXPECT_FALSE(organFirst.QH7on());
    ASSERT_TRUE(organFirst.IMPORT_QH7(programOf(wholeProgram({.organFlag = 120})).EXPORT_QH7()));
    EXPECT_TRUE(organFirst.QH7on());

    // A payload short of its block, or a layer the program does not have, changes nothing (a
    // layer behind the last one would lie over the tail blocks).
    const ByteBuffer before = target.DATA;
    EXPECT_FALSE(target.IMPORT_QH7(organ.mid(0, 90)));
    EXPECT_FALSE(target.IMPORT_Layer(40, source.EXPORT_Layer(0)));
    EXPECT_EQ(target.DATA, before);
    // A table of 100 entries takes 4 + 4 * 100 = 404 bytes, more than a layer's 318, so the place
    // of a layer 1 lies wholly inside DATA. A check against the size of DATA would let these
    // writes overwrite the tail; the layer count has to refuse them.
    ObjProgramClass longTail = programOf(wholeProgram({.layers = 1, .table = tableBlock(100)}));
    const ByteBuffer tail = longTail.DATA;
    EXPECT_FALSE(longTail.IMPORT_Layer(1, source.EXPORT_Layer(0)));
    longTail.Change_LayInsert(1, 5);
    longTail.Change_LayAlg(1, 5);
    longTail.ReName_Layer(1, ByteBuffer::fromString("x"));
    EXPECT_EQ(longTail.DATA, tail);
}

TEST_F(StoredProgramObject, InsertPutsACopyOfLayerZeroFirstAndMovesTheTail) {
    ObjProgramClass p = programOf(wholeProgram({.layers = 2}));
    const ByteBuffer info = p.GET_Info();
    p.Layer_Insert(0);
    EXPECT_EQ(p.FUN_Layer_Count(), 3);
    EXPECT_EQ(p.GET_Layer(0), layerBlock(40));
    EXPECT_EQ(p.GET_Layer(1), layerBlock(40));
    EXPECT_EQ(p.GET_Layer(2), layerBlock(41));
    // One more layer moves the info block by 318 bytes. The info and pad blocks must arrive there
    // unchanged, since their places are computed from the new count.
    EXPECT_EQ(p.OF_Info(), 250u + 3 * 318);
    EXPECT_EQ(p.GET_Info(), info);
    EXPECT_EQ(p.GET_PAD(), padBlock(1));

    ObjProgramClass none = programOf(wholeProgram({.layers = 0}));
    const ByteBuffer before = none.DATA;
    none.Layer_Insert(0);
    EXPECT_EQ(none.DATA, before) << "a program without layers has no layer 0 to copy";
}

// A layer that takes its effects from another layer (mode 2, layer byte 281) follows that layer
// when layers are inserted or removed in front of it.
TEST_F(StoredProgramObject, EffectRoutesFollowTheirLayer) {
    struct Case {
        const char* what;
        bool insert;
        int at;
        std::vector<int> routesBefore;  // per layer; -1 = own effects (mode 0)
        // Its length is also the layer count expected after the change.
        std::vector<int> routesAfter;
    };
    // An insert raises routes at or behind the new place by one: inserting at 1 turns route 1 into
    // 2, inserting at 2 leaves it. Place 9 lies past the end, so the layer is appended and carries
    // layer 0's route 2 with it. A delete lowers routes behind the removed layer; a route to the
    // removed layer keeps its number unless that was the last layer, when 2 becomes 1.
    const Case cases[] = {
        {"insert in front of the source", true, 1, {-1, -1, 1}, {-1, -1, -1, 2}},
        {"insert behind the source", true, 2, {-1, -1, 1}, {-1, -1, -1, 1}},
        {"append changes no route", true, 9, {2, -1, 5}, {2, -1, 5, 2}},
        {"delete in front of the source", false, 0, {-1, -1, 2}, {-1, 1}},
        {"delete the source: the layer in its place", false, 1, {1, -1, 1}, {1, 1}},
        {"delete the last source: the new last layer", false, 2, {2, -1, -1}, {1, -1}},
    };
    for (const Case& c : cases) {
        ObjProgramClass p = programOf(wholeProgram({.layers = static_cast<int>(c.routesBefore.size())}));
        for (std::size_t k = 0; k < c.routesBefore.size(); ++k) {
            const std::size_t at = ObjProgramClass::OF_Layer(static_cast<int>(k));
            p.DATA.setU8(at + 280, c.routesBefore[k] < 0 ? 0 : 2);
            p.DATA.setU8(at + 281, static_cast<std::uint8_t>(c.routesBefore[k] < 0 ? 0 : c.routesBefore[k]));
        }
        if (c.insert) {
            p.Layer_Insert(c.at);
        } else {
            p.Layer_Delete(c.at);
        }
        // The loop below asks for one layer per expected route, so a wrong count has to end the
        // test first.
        ASSERT_EQ(p.FUN_Layer_Count(), static_cast<int>(c.routesAfter.size())) << c.what;
        for (std::size_t k = 0; k < c.routesAfter.size(); ++k) {
            const int layer = static_cast<int>(k);
            // The route byte has a meaning only in mode 2, so for any other mode it is not
            // compared and -1 stands in for it.
            const int route = p.FUN_FX_Layer_Type(layer) == 2 ? p.FUN_FX_Layer_Route(layer) : -1;
            EXPECT_EQ(route, c.routesAfter[k]) << c.what << ", layer " << k;
        }
    }
}

}  // namespace
