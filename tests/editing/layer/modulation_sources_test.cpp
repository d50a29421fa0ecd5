// The texts of the modulation-source map and the choice of a new source for a destination.

#include "editing/layer/modulation_sources.h"

#include <gtest/gtest.h>

#include <vector>

#include "editing/layer/layer_value_handlers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_control.h"
#include "params/dsp/dsp_source_names.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

namespace mv = ModToVP_module;

// Checks that a layer's modulation sources, read as texts or as numbers, follow the layer through
// a received block, a menu choice, a wheel step and a write to the parameter store. A block built
// by modBlock goes through install into the program in edit, and the ModToVP_module queries are
// compared with the bytes put in. The fixture adds scripted menu answers, a hand-driven clock and
// a record of sent MIDI, so a change can be followed from the menu to the map and the messages.
// The edit programs are made before a layer is installed into one of them.
constexpr int kModChannel = 4;
constexpr int kModLayer = 2;

platform::ByteBuffer modBlock(std::initializer_list<std::pair<int, int>> bytes) {
    // Bytes not named in the list stay zero, which the map reads as source 0, "OFF"; a test
    // therefore names just the bytes it cares about.
    platform::ByteBuffer block(318);
    for (const auto& [at, value] : bytes) block.setU8(static_cast<std::size_t>(at), static_cast<std::uint8_t>(value));
    return block;
}

// The layer of the program in edit takes the block, as a received layer does.
void install(int channel, int layer, const platform::ByteBuffer& block) {
    // ASSERT_TRUE returns from the function it stands in, so this one has to be void; a refused
    // block ends install, not the test that called it.
    ASSERT_TRUE(editState().ZR5EDIT[static_cast<std::size_t>(channel)]->Set_Layer(test_seam::key, layer, block).ok());
}

TEST(ModulationSourceTexts, AssignedSourcesAreNamedByTheControlSourceList) {
    EXPECT_EQ(mv::GetMIDIContr(0), "OFF");
    EXPECT_EQ(mv::GetMIDIContr(1), "Mod Wheel");
    EXPECT_EQ(mv::GetMIDIContr(127), "ON");
    EXPECT_EQ(mv::GetMIDIContr(128), "-ON");
    EXPECT_EQ(mv::GetDspBlockDesc(), "");

    Program_Banks_Module::MakeEditPrograms();
    EXPECT_EQ(mv::Get_ModAssignedValue(kModChannel, 9, kModLayer), "")
        << "a layer the instrument has not sent names no source, not OFF";
    // Byte 145 feeds destination 9, byte 168 destination 404 and byte 152 destination 222. The
    // value 128 is read in two ways: as 128 for destination 9, and as 128 - 256 = -128 for the
    // block source.
    install(kModChannel, kModLayer, modBlock({{145, 128}, {168, 128}, {152, 2}}));
    struct Case {
        int destination;
        std::string text;
    };
    const Case cases[] = {
        {9, "-ON"},                                           // Alt Control, byte 128 unsigned
        {404, ALg_DSPModule::PEDModControl(-128)},            // the same byte in a block source
        {222, "Breath"},                                      // a "DSP" destination of the layer
        {0, "OFF"},                                           // a column that is never written
        {86, "OFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(mv::Get_ModAssignedValue(kModChannel, c.destination, kModLayer), c.text) << c.destination;
    editState().CUR_CHANNEL = kModChannel;
    // The form without a channel takes it from CUR_CHANNEL, so that has to be set first.
    EXPECT_EQ(mv::Get_ModAssignedValue(9, kModLayer), "-ON");
}

class ModSourceChoice : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kModChannel;
        editState().CUR_LAYER = kModLayer;
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_LAY);
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        // Destinations 9 and 404 start with the same source, 1, so a test can move one and see
        // that the other keeps it.
        install(kModChannel, kModLayer, modBlock({{145, 1}, {168, 1}}));
    }
    void TearDown() override {
        New_ProgramModule::RemoveLayerValueHandlers();
        // The clock is a member of the fixture, so the factory must let go of its address before
        // the fixture is destroyed.
        platform::setTimerFactory(nullptr);
    }
    static int stored(int parameter) { return parameterState().PRG_LAY[kModChannel][kModLayer][parameter]; }
    // Counts decoded NRPN edits, not raw messages, because one NRPN edit takes several control
    // changes.
    std::size_t sends() const { return test_support::readNrpn(sent.messages).size(); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    test_support::ScriptedMenus menus;
};

TEST_F(ModSourceChoice, AChosenSourceIsEditedSentAndShownByTheMap) {
    menus.dialogs.menuAnswers.push_back(128);
    mv::ChangeModValue(test_seam::key, 9, kModChannel, kModLayer, 0, 0);
    EXPECT_EQ(stored(9), 128);
    EXPECT_EQ(sends(), 1u);
    EXPECT_EQ(mv::Get_ModAssignedValue(kModChannel, 9, kModLayer), "-ON");
    std::vector<int> destinations;
    std::vector<int> layers;
    mv::isAssigned(kModChannel, 1, kModLayer, destinations, layers);
    EXPECT_EQ(destinations, std::vector<int>{404}) << "the old source no longer counts";
}

TEST_F(ModSourceChoice, ADismissedMenuChangesNothing) {
    // The answer 999 stands for a menu closed without a choice. Both kinds of destination are
    // tried because their sources are held apart: 9 in PRG_LAY, 404 in slot 4 of Mod_A_Box.
    menus.dialogs.menuAnswers.push_back(999);
    mv::ChangeModValue(test_seam::key, 9, kModChannel, kModLayer, 0, 0);
    menus.dialogs.menuAnswers.push_back(999);
    mv::ChangeModValue(test_seam::key, 404, kModChannel, kModLayer, 0, 0);
    EXPECT_EQ(stored(9), 1);
    EXPECT_EQ(mv::Mod_A_Box(kModChannel, kModLayer, 4), 1);
    EXPECT_EQ(sends(), 0u);
    EXPECT_EQ(mv::Mod_L_Src(kModChannel, kModLayer, 9), 1) << "the map keeps the installed source";
    EXPECT_EQ(mv::Mod_L_Src(kModChannel, kModLayer, 404), 1);
}

TEST_F(ModSourceChoice, ABlockSourceOffersTheControlSourceMenuAndEditsItsSlot) {
    menus.dialogs.menuAnswers.push_back(2);
    mv::ChangeModValue(test_seam::key, 404, kModChannel, kModLayer, 0, 0);
    ASSERT_EQ(menus.dialogs.menus.size(), 1u);
    EXPECT_EQ(mv::Mod_A_Box(kModChannel, kModLayer, 4), 2);
    EXPECT_EQ(sends(), 1u);
    EXPECT_EQ(mv::Mod_L_Src(kModChannel, kModLayer, 404), 2);
}

// A wheel step on the layer page's control of a destination, and an edit of a DSP block source by
// its key (as the block panel's control makes it): the map, and so the modulation window and the
// assignment search, name the source the layer holds now, not the one its block came with.
TEST_F(ModSourceChoice, AnEditOnTheLayerPageIsTheMapsSourceAtOnce) {
    StSVirPRGCont& trigger = *New_ProgramModule::layerControl(86);  // ASR 1 Trigger
    trigger.TakeStoredValue(kModChannel, kModLayer);  // the page shows the layer
    (void)trigger.EH_MouseWheel(kModChannel, kModLayer, 0, 0, 1);
    ASSERT_NE(stored(86), 0) << "the wheel step was taken";
    EXPECT_EQ(mv::Mod_L_Src(kModChannel, kModLayer, 86), stored(86));
    EXPECT_EQ(mv::Get_ModAssignedValue(kModChannel, 86, kModLayer), mv::GetMIDIContr(stored(86)));

    // This write goes past the page's control, so the map has to follow the store itself.
    ASSERT_EQ(parameter_store::parameterStore().set(parameter_keys::layerKey(kModChannel, kModLayer, 404), 7),
              parameter_store::Stored::Taken);
    EXPECT_EQ(mv::Mod_L_Src(kModChannel, kModLayer, 404), 7);
    std::vector<int> destinations;
    std::vector<int> layers;
    mv::isAssigned(kModChannel, 1, kModLayer, destinations, layers);
    // Destination 9 still has its installed 1, 86 went from 0 to 1 with the wheel, and 404 has
    // left 1 for 7.
    EXPECT_EQ(destinations, (std::vector<int>{9, 86}))
        << "the trigger stepped from OFF has source 1, DSP Source 1 Block 1 no longer";
}

}  // namespace
