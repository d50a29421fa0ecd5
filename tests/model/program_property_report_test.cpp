// The program properties report: its exact lines for the program's effect chains, an organ-mode
// program, layers without data and each Layer FX Mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/string_collection.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using Lines = std::vector<std::string>;

// Builds programs directly from common and layer blocks and returns the report as plain lines. The
// base fixture supplies the store in which the report finds the chain names.
class ProgramPropertyReport : public store_fixtures::StoreTest {
protected:
    // A program of `layers` layers whose insert, aux 1 and aux 2 chains are the ids given.
    static void common(ZR5ProgClass& program, int layers, int insert = 0, int aux1 = 0, int aux2 = 0, int organ = 0) {
        ByteBuffer block(133);
        block.setU8(35, static_cast<std::uint8_t>(layers));
        // Each chain id takes two bytes, high byte first: 300 is written as 1 and 44 at bytes 84
        // and 85, and 9000 as 35 and 40 at 108 and 109.
        for (auto [at, id] : {std::pair{84, insert}, {96, aux1}, {108, aux2}}) {
            block.setU8(static_cast<std::size_t>(at), static_cast<std::uint8_t>(id / 256));
            block.setU8(static_cast<std::size_t>(at) + 1, static_cast<std::uint8_t>(id % 256));
        }
        // The last of the 133 bytes; 120 here makes the report call the program QH7.
        block.setU8(132, static_cast<std::uint8_t>(organ));
        program.CopyFrom_Common(test_seam::key, "Report", block);
    }

    // Layer n with the given FX mode, insert chain, FX-from layer and algorithm id.
    static void layer(ZR5ProgClass& program, int n, int mode, int chain, int from, int alg) {
        LayerIntClass& object = *program.LAY_X[static_cast<std::size_t>(n)];
        // The blank block has to come first, as the values below are changes made on top of it. A
        // layer that never gets this call has no data, which the report states in words.
        object.SETLayer(test_seam::key, n, ByteBuffer(318));
        object.DAT_L.write(test_seam::key)[280] = mode;
        object.DAT_L.write(test_seam::key)[277] = chain;
        object.DAT_L.write(test_seam::key)[281] = from;
        object.DAT_L.write(test_seam::key)[300] = alg;  // in the values alone: the report reads the block derived from them
    }

    static Lines report(ZR5ProgClass& program) {
        STCollection collection;
        collection.Add("kept");
        program.GetProgramProperty(collection);
        EXPECT_EQ(collection.Item[0], "kept") << "the report only appends";
        // Reads up to Count and not to the end of Item, and leaves out the line added before the
        // report.
        return Lines(collection.Item.begin() + 1, collection.Item.begin() + collection.Count);
    }
};

TEST_F(ProgramPropertyReport, ChainsAndOrganModeProgram) {
    store->FXXChain.write(test_seam::key, 300).PUT(ByteBuffer(40), ByteBuffer::fromString("Big Hall"));
    ZR5ProgClass organ;
    // The program has two layers, but the organ byte makes the report write QH7 in place of the
    // number and list no layers. Chain 9000 has no name to show, so its id is followed by a
    // question mark.
    common(organ, 2, 300, 0, 9000, 120);
    EXPECT_EQ(report(organ), (Lines{"FX Insert: 300 " + store->FXXChain[300].Name(), "Aux 1: NONE", "Aux 2: 9000 ?", "Layers: QH7"}));

    ZR5ProgClass empty;
    // With no layers the report ends at the count, without the line break that closes a list of
    // layers.
    common(empty, 0);
    EXPECT_EQ(report(empty), (Lines{"FX Insert: NONE", "Aux 1: NONE", "Aux 2: NONE", "Layers: 0"}));
}

TEST_F(ProgramPropertyReport, EveryLayerHasItsEffectAndAlgorithmLines) {
    store->FXXChain.write(test_seam::key, 12).PUT(ByteBuffer(40), ByteBuffer::fromString("Plate"));
    ZR5ProgClass program;
    // Seven layers are counted and only six are filled below, so the seventh gives the NO DATA
    // line.
    common(program, 7);
    // Mode 0 reports PROGRAM whatever the other values are set to here, and algorithm 0 reads as
    // NONE.
    layer(program, 0, 0, 0, 0, 0);
    layer(program, 1, 1, 0, 0, 5);
    // Mode 1 names the layer's own insert chain; the layer before it has chain 0 and so reports
    // NONE.
    layer(program, 2, 1, 12, 0, 0);
    layer(program, 3, 2, 0, 0, 0);
    // Mode 2 points to another layer's effect. The number is printed as it is stored, so 3 gives
    // Layer FX 3, and 0 in the layer before gives NONE.
    layer(program, 4, 2, 0, 3, 17);
    // Mode 3 writes no FX line at all, even with a chain and a source layer set.
    layer(program, 5, 3, 12, 3, 0);
    const std::string plate = store->FXXChain[12].Name();
    EXPECT_EQ(report(program), (Lines{"FX Insert: NONE", "Aux 1: NONE", "Aux 2: NONE", "Layers: 7",
                                      "Layer 1 FX: PROGRAM", "Layer 1 ALG: NONE",
                                      "Layer 2 FX: NONE", "Layer 2 ALG: 5",
                                      "Layer 3 FX: 12 " + plate, "Layer 3 ALG: NONE",
                                      "Layer 4 FX: NONE", "Layer 4 ALG: NONE",
                                      "Layer 5 FX: -> Layer FX 3", "Layer 5 ALG: 17",
                                      "Layer 6 ALG: NONE",
                                      "Layer 7 NO DATA!", "\n"}));
}

}  // namespace
