// The sixteen algorithm templates of the algorithm window: each holds one algorithm of its button's
// block structure, with one output (set N) or two (set S), wired so that every input takes a source
// that exists at its place.

#include <gtest/gtest.h>

#include "codec/object_kinds.h"
#include "content/generated_content.h"
#include "model/algorithm/algorithm_connections.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/small_objects/small_objects_alg.h"
#include "model/small_objects/small_objects_base.h"
#include "support/write_seam.h"

namespace generated_content {
namespace {

constexpr int kButtons = 8;
constexpr std::uint8_t kEndOfSection = 0xF7;

// The sources an input of each row may take (sequential numbering: 1 the layer's input, then one
// per output that leaves an earlier stage); 0 for rows that begin no stage.
std::array<int, 5> sourcesAvailable(const LayerIntClass& layer) {
    const int ends = algorithm_connections::StageEnds(layer.AlgType);
    std::array<int, 5> available{};
    int sources = 1;
    int first = 0;  // the stage's first block, which holds the stage's two-output flag
    for (int block = 0; block < 4; ++block) {
        if (block == first) available[static_cast<std::size_t>(block)] = sources;
        if ((ends & (1 << block)) == 0) continue;
        sources += (block == 3 || layer.NoOuts[static_cast<std::size_t>(first)] != 0) ? 2 : 1;
        first = block + 1;
    }
    available[4] = sources;
    return available;
}

TEST_F(GeneratedContentTest, EachTemplateHoldsAWiredAlgorithmOfItsStructureAndOutputMode) {
    ASSERT_TRUE(loadEveryFactoryKind(*store));
    for (bool twoOutputs : {false, true}) {
        for (int button = 0; button < kButtons; ++button) {
            SCOPED_TRACE(std::string(twoOutputs ? "S" : "N") + std::to_string(button));
            const std::string& text = Resource_Texts::AlgTemplate(twoOutputs, button);
            platform::ByteBuffer section;
            ASSERT_TRUE(SmallObjectRecord::read(kAlgTags, platform::ByteBuffer::fromString(text), 100, section));
            ASSERT_EQ(section.size(), 29u) << "28 packed bytes and F7, as the instrument takes it";
            EXPECT_EQ(section.u8(28), kEndOfSection);
            EXPECT_EQ(recordIds(text, RecordTags::kAlg), std::vector<int>{0});

            ObjAlgClass algorithm;
            ASSERT_TRUE(algorithm.CopyFrom(section));
            ASSERT_EQ(algorithm.DATA.size(), ObjAlgClass::kLength);
            EXPECT_EQ(algorithm.AlgTypeNo(), button);

            LayerIntClass layer;
            layer.UnPackAlg(test_seam::key, algorithm.DATA);
            EXPECT_EQ(layer.NoIns[4], twoOutputs ? 1 : 0);
            // A point with one input names no source in its input B byte, as stored algorithms do.
            for (std::size_t row = 0; row < 5; ++row) {
                const int b = algorithm.DATA.u8(6 + 2 * row);
                EXPECT_EQ(b != 0, layer.NoIns[row] != 0) << "row " << row << " input B byte " << b;
            }
            const std::array<int, 5> available = sourcesAvailable(layer);
            for (std::size_t row = 0; row < 5; ++row) {
                if (available[row] == 0) continue;
                const int inputs = layer.NoIns[row] != 0 ? 2 : 1;
                for (int k = 0; k < inputs; ++k) {
                    const int source = layer.ConnectIN[row][static_cast<std::size_t>(k)];
                    EXPECT_GE(source, 1) << "row " << row << " input " << k << " is connected";
                    EXPECT_LE(source, available[row]) << "row " << row << " input " << k;
                }
            }

            bool inFactorySet = false;
            for (int id = 1; id <= Loader_declar::OBJrange_alg(); ++id) {
                inFactorySet |= store->Alg[id].DATA == algorithm.DATA;
            }
            EXPECT_TRUE(inFactorySet) << "the factory algorithms hold the same algorithm";
        }
    }
}

}  // namespace
}  // namespace generated_content
