// The program property window: the captions, the setups that play the program and the text of
// its effect chains, layers and algorithms.

#include "editing/program/display/program_property_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/program/program_categories.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "params/labels/bank_number_text.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using Lines = std::vector<std::string>;

// Records every opening with what it shows, and the bar's last maximum and value.
struct RecordingProgProp : ProgramPropertyView::ProgProp {
    void ShowModal(const ProgramPropertyView::ProgramPropertyContent& content) override { opened.push_back(content); }
    void SetMaximum(int m) override { maximum = m; }
    void SetValue(int v) override { value = v; }

    ProgramPropertyView::ProgramPropertyContent shown() const {
        if (opened.empty()) ADD_FAILURE() << "the window was not opened";
        return opened.empty() ? ProgramPropertyView::ProgramPropertyContent{} : opened.back();
    }

    std::vector<ProgramPropertyView::ProgramPropertyContent> opened;
    int maximum = -1, value = -1;
};

class ProgramPropertyViewTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        editState().NL = "\r";
        changeHub().attach<ProgramPropertyView::ProgProp>(&window);
    }
    void TearDown() override {
        changeHub().detach<ProgramPropertyView::ProgProp>(&window);
        StoreTest::TearDown();
    }

    // A stored program whose common and layer bytes carry the effect and algorithm ids given.
    static ObjProgramClass program(int layers, bool organ = false) {
        stored_program_fixtures::ProgramSpec spec;
        spec.name = "Strings";
        spec.layers = layers;
        spec.organFlag = organ ? 120 : 0;
        ObjProgramClass p;
        p.DATA = stored_program_fixtures::wholeProgram(spec);
        return p;
    }
    static void setPair(ObjProgramClass& p, std::size_t at, int id) {
        p.DATA.setU8(at, static_cast<std::uint8_t>(id / 256));
        p.DATA.setU8(at + 1, static_cast<std::uint8_t>(id % 256));
    }
    // Layer j's effect type, chain, route and algorithm.
    static void setLayer(ObjProgramClass& p, int j, int type, int chain, int route, int alg) {
        const std::size_t o = ObjProgramClass::OF_Layer(j);
        p.DATA.setU8(o + 280, static_cast<std::uint8_t>(type));
        setPair(p, o + 276, chain);
        p.DATA.setU8(o + 281, static_cast<std::uint8_t>(route));
        p.DATA.setU8(o + 158, static_cast<std::uint8_t>(alg / 256));
        p.DATA.setU8(o + 160, static_cast<std::uint8_t>(alg % 256));
    }
    static void setChains(ObjProgramClass& p, int insert, int aux1, int aux2) {
        p.PAR_SET_Common(84, insert);
        p.PAR_SET_Common(96, aux1);
        p.PAR_SET_Common(108, aux2);
    }
    static Lines lines(const std::string& text) {
        Lines out;
        std::string line;
        for (char c : text) {
            if (c == '\r') {
                out.push_back(line);
                line.clear();
            } else {
                line.push_back(c);
            }
        }
        EXPECT_EQ(line, "") << "every line ends with the line end";
        return out;
    }

    RecordingProgProp window;
};

TEST_F(ProgramPropertyViewTest, TwoLayerProgramListsItsChainsLayersAndAlgorithms) {
    store->FXXChain.write(test_seam::key, 5).PUT(ByteBuffer(40), ByteBuffer::fromString("Room"));
    store->FXXChain.write(test_seam::key, 12).PUT(ByteBuffer(40), ByteBuffer::fromString("Plate"));
    ObjProgramClass p = program(2);
    setChains(p, 5, 0, 0);
    setLayer(p, 0, 0, 0, 0, 1);
    setLayer(p, 1, 1, 12, 0, 0);

    ProgramPropertyView::DisplayProgramProperty(p, 300);

    EXPECT_EQ(lines(window.shown().content), (Lines{"FX Insert: 5 " + store->FXXChain[5].Name(), "Aux 1: NONE", "Aux 2: NONE",
                                          "Layers: 2", "Layer 1 FX: PROGRAM", "Layer 1 ALG: 1",
                                          "Layer 2 FX: 12 " + store->FXXChain[12].Name(), "Layer 2 ALG: NONE"}));
    EXPECT_EQ(window.shown().lcd.nameCap, "Strings");
    EXPECT_EQ(window.shown().lcd.lines, (Lines{ZR5_Program_Setup_Module::BANKNOPROGNO(300) + "Strings",
                                       Program_Banks_Module::CategoryPrg_S(p.CatM(), p.CatS()),
                                       Program_Banks_Module::CategoryPrg_M(p.CatM()), "", ""}));
    ASSERT_EQ(window.opened.size(), 1u) << "one opening with the whole content";
    EXPECT_EQ(window.shown().lastChecked, 300);
}

TEST_F(ProgramPropertyViewTest, LayerEffectTypesAndChainsOutsideTheStore) {
    ObjProgramClass p = program(4);
    setChains(p, 65535, 0, 9000);
    setLayer(p, 0, 2, 0, 3, 17);
    setLayer(p, 1, 3, 12, 0, 0);
    setLayer(p, 2, 255, 0, 0, 0);
    setLayer(p, 3, 1, 60000, 0, 2);
    ProgramPropertyView::DisplayProgramProperty(p, 1);
    EXPECT_EQ(lines(window.shown().content), (Lines{"FX Insert: 65535 ?", "Aux 1: NONE", "Aux 2: 9000 ?", "Layers: 4",
                                          "Layer 1 FX: -> Layer FX 3", "Layer 1 ALG: 17", "Layer 2 FX: NONE",
                                          "Layer 2 ALG: NONE", "Layer 3 FX: NONE", "Layer 3 ALG: NONE",
                                          "Layer 4 FX: 60000 ?", "Layer 4 ALG: 2"}));
}

TEST_F(ProgramPropertyViewTest, OrganAndLayerlessProgramsListNoLayerLines) {
    ObjProgramClass organ = program(2, true);
    setChains(organ, 0, 0, 0);
    ProgramPropertyView::DisplayProgramProperty(organ, 1);
    EXPECT_EQ(lines(window.shown().content), (Lines{"FX Insert: NONE", "Aux 1: NONE", "Aux 2: NONE", "Layers: QH7"}));
    ObjProgramClass none = program(0);
    setChains(none, 0, 0, 0);
    ProgramPropertyView::DisplayProgramProperty(none, 1);
    EXPECT_EQ(lines(window.shown().content), (Lines{"FX Insert: NONE", "Aux 1: NONE", "Aux 2: NONE", "Layers: 0"}));
}

TEST_F(ProgramPropertyViewTest, SetupsThatPlayTheProgramAreListedByZone) {
    using stored_setup_fixture::ZoneShape;
    auto zone = [](int program, int seed) {
        ZoneShape shape;
        shape.program = program;
        shape.seed = seed;
        return stored_setup_fixture::makeZone(shape);
    };
    store->Setup.write(test_seam::key, 7).CopyFrom(stored_setup_fixture::makeSetup("Split", {zone(300, 1), zone(12, 2), zone(300, 3)}));
    store->Setup.write(test_seam::key, 200).CopyFrom(stored_setup_fixture::makeSetup("Other", {zone(12, 1)}));

    ObjProgramClass p = program(1);
    ProgramPropertyView::DisplayProgramProperty(p, 300);
    const std::string split = "0007  " + store->Setup[7].Name() + ":  Zone ";
    EXPECT_EQ(lines(window.shown().setups), (Lines{split + "1", split + "3"}));
    EXPECT_EQ(window.value, 160) << "the search ran to setup 2560, the bar at id div 16";

    window = RecordingProgProp();
    ProgramPropertyView::DisplayProgramProperty(p, 0);
    EXPECT_EQ(window.shown().setups, "") << "an id below 1 searches no setup";
    EXPECT_EQ(window.maximum, -1);
    EXPECT_EQ(window.shown().lcd.lines[0], "Strings");
}

TEST_F(ProgramPropertyViewTest, EmptyProgramOpensNothing) {
    ProgramPropertyView::DisplayProgramProperty(ObjProgramClass(), 300);
    EXPECT_TRUE(window.opened.empty());
}

}  // namespace
