// A program's layer summary made by the simulated instrument from the program it holds, read by the
// editor's summary receivers: a channel's program in edit fills the layer tiles with each layer's
// name, key range and level; a stored program's layer names reach the open spoken paste window while
// the spoken interface's flag is set; a program the instrument does not hold is refused as a missing
// section.

#include <cstdint>
#include <string>
#include <vector>

#include "midi/protocol/exchange/dump_requests.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/views/paste_source_view.h"
#include "protocol_fixture.h"

namespace protocol_test {
namespace {

struct PasteWindow : PasteSource::View {
    int id = 0;
    std::vector<std::string> names;
    int told = 0;
    void StoredLayerNames(int program, const std::vector<std::string>& layers) override {
        id = program;
        names = layers;
        ++told;
    }
    void StoredZonePrograms(int, const std::vector<int>&) override {}
    platform::Outcome StoredLayer(int, int, const platform::ByteBuffer&) override { return {}; }
    platform::Outcome StoredZone(int, int, const platform::ByteBuffer&) override { return {}; }
};

// What layer k of a program of that kind shows: a name, a key range and a level (some below 0 dB).
struct ShownLayer {
    std::string name;
    int low = 0;
    int high = 0;
    int level = 0;
};
ShownLayer shownLayer(const std::string& kind, int k) {
    return {kind + " " + std::to_string(k + 1), k, 127 - k, k % 2 == 0 ? 6 - k : -k};
}

// A name's 20-byte field as a summary record carries it: the receivers take its bytes as they are.
std::string field(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

// A program of `layers` layers, each layer block holding its name, key range and level where the
// instrument keeps them, and nothing else.
sim::ProgramMemory programOf(const std::string& kind, int layers) {
    sim::ProgramParts parts;
    parts.name = kind;
    for (int k = 0; k < layers; ++k) {
        const ShownLayer shown = shownLayer(kind, k);
        sim::Bytes block(sim::kLayerLength);
        for (std::size_t i = 0; i < shown.name.size(); ++i) block.setU8(290 + i, static_cast<std::uint8_t>(shown.name[i]));
        block.setU8(2, static_cast<std::uint8_t>(shown.low));
        block.setU8(3, static_cast<std::uint8_t>(shown.high));
        block.setU8(208, static_cast<std::uint8_t>(shown.level & 0xFF));
        parts.layers.push_back(block);
    }
    return sim::ProgramMemory(parts);
}

class ProgramSummaryTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().CUR_CHANNEL = kChannel;
    }
    void TearDown() override {
        editState().CUR_CHANNEL = 0;
        ProtocolTest::TearDown();
    }
    static constexpr int kChannel = 5;
    static constexpr int kStoredId = 1030;
};

// The instrument holds a program in edit on the channel and a different stored one, so that a
// summary made from the wrong program shows other names.
TEST_F(ProgramSummaryTest, TheSummaryOfAHeldProgramShowsEachOfItsLayers) {
    for (const int layers : {1, 4, 32}) {
        SCOPED_TRACE(std::to_string(layers) + " layers");
        instrument().store.editPrograms[kChannel] = programOf("Edit", layers);
        instrument().store.putProgram(kStoredId, programOf("Stored", layers));
        PasteWindow paste;
        ScopedView<PasteSource::View> window(paste);
        editState().V_M = true;  // the spoken paste window opens only while the spoken interface is open

        (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(0, kChannel);
        (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(kStoredId, kChannel);
        deliver();

        EXPECT_TRUE(notices.log.notices().empty());
        EXPECT_EQ(editProgram(kChannel).ProgramLayerNo, layers);
        std::vector<std::string> storedNames;
        for (int k = 0; k < layers; ++k) {
            SCOPED_TRACE("layer " + std::to_string(k));
            const ShownLayer edit = shownLayer("Edit", k);
            const LayerSummary::Tile& tile = LayerSummary::tile(k);
            EXPECT_EQ(tile.name, field(edit.name));
            EXPECT_EQ(tile.zone, (std::array<int, 2>{edit.low, edit.high}));
            EXPECT_EQ(tile.gain, edit.level);
            storedNames.push_back(field(shownLayer("Stored", k).name));
        }
        EXPECT_EQ(paste.id, kStoredId);
        EXPECT_EQ(paste.names, storedNames);
    }
}

// The open paste window is the spoken interface's: it hears a stored program's layer names once for
// each flag of the spoken interface set, and not at all while none is.
TEST_F(ProgramSummaryTest, AStoredProgramsLayerNamesReachThePasteWindowOncePerSpokenFlag) {
    instrument().store.putProgram(kStoredId, programOf("Stored", 2));
    const struct {
        bool vm, vv;
        int told;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const auto& c : cases) {
        editState().V_M = c.vm;
        editState().V_V = c.vv;
        PasteWindow paste;
        ScopedView<PasteSource::View> window(paste);
        (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(kStoredId, kChannel);
        deliver();
        EXPECT_EQ(paste.told, c.told) << c.vm << c.vv;
        if (c.told > 0) {
            EXPECT_EQ(paste.names, (std::vector<std::string>{field("Stored 1"), field("Stored 2")}));
        }
    }
}

TEST_F(ProgramSummaryTest, AProgramNotHeldIsAnsweredAsAMissingSection) {
    PasteWindow paste;
    ScopedView<PasteSource::View> window(paste);
    (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(kStoredId, kChannel);
    deliver();
    ASSERT_FALSE(instrument().answers.empty());
    const sim::Bytes& answer = instrument().answers.back();
    EXPECT_EQ(sim::at(answer, 10), sim::kErrorNoObject);
    EXPECT_TRUE(paste.names.empty());
}

}  // namespace
}  // namespace protocol_test
