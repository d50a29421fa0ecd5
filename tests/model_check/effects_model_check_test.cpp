// The model check of the master in edit and the effect chain in edit: random sequences of edits by
// the controls, master sections and chains received from the simulated instrument, chains chosen,
// boxes copied and pasted and chains saved and loaded, after each of which every copy of a value
// agrees with the store. The sequences it found, shrunk, are kept as cases.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window/composition_root.h"
#include "editing/effects/box_transfer.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/ports/midi_send.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_object.h"
#include "model_check/effects_world.h"
#include "model_check/model_check.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/effect_model_tables.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "protocol/protocol_fixture.h"
#include "support/run_state.h"
#include "widgets/controls/qt_control_picture.h"

namespace effects_model_check_test {
namespace {

using model_check::Action;
using model_check::Checker;
using model_check::Sequence;
namespace world = model_check::effects_world;

// The box transfer dialog's window: shown and hidden at once.
struct SilentHost : BoxTransfer::Host {
    void ShowModal() override {}
    void HideDialog() override {}
};

class EffectsModelCheck : public protocol_test::ProtocolTest {
protected:
    void SetUp() override { start(); }
    void TearDown() override {
        world::closeMasterWindows();
        stop();
        ProtocolTest::TearDown();
    }

    // The run's start, as the editor starts: its tables, its handlers and its domains, on line with
    // the instrument, whose master and program chains the editor has read.
    void start() {
        ProtocolTest::SetUp();
        Widgets::installQtControlPictures();  // the master windows draw their controls' pictures
        app::AttachProcessViews();
        app::installValueSeams();
        const auto [names, parameters] = world::definitionTables();
        FX_Module::installDefinitions(names, parameters);
        New_FXModule::Initialize_STSFX();
        New_MasterModule::Initialize_MSTPAR();
        app::installCoreHandlers();
        (void)world::takeLastEdit();  // an edit of the run before is none of this run's
        MIDI_Module::Set_OnOffLine(true);
        editState().offline = true;  // on line: edits are sent
        transfer = std::make_unique<BoxTransfer::Transfer>(host);
        master = std::make_unique<MasterClass>();
        master->Constructor();
        editState().ZR5MASTER = master.get();
        readMaster();
        for (int code = world::kFirstChain; code < world::kFirstChain + world::kChains; ++code)
            sim::putEditChain(instrument().store, code, world::sampleChain(code));
        editState().CUR_CHANNEL = 0;
        editState().Cur_Chain = world::kFirstChain;
        readChainInEdit();
    }
    void stop() {
        transfer.reset();
        editState().ZR5MASTER = nullptr;
        master.reset();
        std::error_code ignored;
        std::filesystem::remove(scratchFile(), ignored);
    }
    void again() {
        stop();
        ProtocolTest::TearDown();
        test_support::resetRunState();
        start();
    }

    void readMaster() {
        (void)DumpReq_Module::ASK_MASTER_MIDI();
        deliver();
        (void)DumpReq_Module::ASK_MASTER_FX();
        deliver();
    }
    bool readChainInEdit() {
        protocol_test::CompletionTimer done;
        fifo().StartRec(RequestTransaction::kEditChainBase, 0, 0, &label, &bar, done.get());
        deliver();
        clock.advance(1);
        deliver();
        return done.fired == 1;
    }
    static std::string scratchFile() {
        return (std::filesystem::temp_directory_path() / "zr5_effects_model_check_chain.txt").string();
    }

    world::EffectsBench bench() {
        return {[this] { deliver(); }, [this]() -> sim::SimulatedInstrument& { return instrument(); },
                [this] { return readChainInEdit(); }, [this] { readMaster(); }, [] { return scratchFile(); }};
    }
    Checker checker() { return checker(world::effectsSteps(bench())); }
    Checker checker(std::vector<model_check::StepKind> kinds) {
        return Checker(std::move(kinds), world::effectsAgreements(bench()), [this] {
            world::closeMasterWindows();
            again();
            world::followRackFromNow();
            world::openMasterWindowsNow();
            deliver();  // the windows' requests on their activation are answered
        });
    }

    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
    SilentHost host;
    std::unique_ptr<BoxTransfer::Transfer> transfer;
    std::unique_ptr<MasterClass> master;
};

TEST_F(EffectsModelCheck, EveryCopyAgreesWithTheStoreAfterEveryStepOfARandomSequence) {
    for (const std::string& failure : model_check::randomRunFailures(checker())) ADD_FAILURE() << failure;
}

// The sequences the random runs found, shrunk, each with the words of what its steps did.
TEST_F(EffectsModelCheck, TheSequencesFoundAgreeWithTheStore) {
    const std::vector<model_check::KeptCase> cases = {
        {"a master effects value edited by its control is announced, so that its master window shows it",
         {{"master edit", {39, 0, 0, 0}}},
         "master parameter 193 = -11\n"},
        {"a panel key of a chain that is no longer in edit reads that chain's byte, not the panel's",
         {{"chain change", {11, 0, 0, 0}}},
         "chain 34 takes sample chain 0\n"},
        {"a modulation row's Box takes the boxes its control offers",
         {{"modulation edit", {0, 0, 1, 0}}},
         "modulation row 0 column 0, parameter 0 = 0\n"},
        {"a modulation row's Source takes the sources its control offers",
         {{"modulation edit", {1, 3, 30, 0}}},
         "modulation row 1 column 3, parameter 3 = 30\n"},
        {"a rack edit of the chain in edit is announced under the chain's code, which the rack follows",
         {{"rack edit", {0, 0, 0, 0}}},
         "box 0 parameter 0 = 0\n"},
        {"a panel value set for a chain not in edit goes into that chain's base, not the panel of the chain in edit",
         {{"panel of a chain not in edit", {0, 0, 7, 0}}},
         "chain 33 (not in edit) panel byte 4 = 7\n"},
        {"a master effects section received redraws the EQ bar's values on the bar, over the window's own picture",
         {{"rack edit", {0, 0, 0, 0}}, {"master edit", {413, 953, 0, 0}}, {"master received", {0, 0, 0, 0}}},
         "box 0 parameter 0 = 0\nmaster parameter 282 = 1\nthe instrument's master MIDI byte 2 = 0\n"},
    };
    for (const std::string& failure : model_check::keptCaseFailures(checker(), cases)) ADD_FAILURE() << failure;
}

TEST_F(EffectsModelCheck, AMasterWindowThatKeepsWhatItShowedFailsTheCheck) {
    std::vector<model_check::StepKind> kinds = world::effectsSteps(bench());
    kinds.push_back({"MIDI Settings keeps what it showed", 12, [](const Action&) {
        world::stopMasterMidiPanelRedrawing();
        return std::string("the MIDI Settings window keeps what it showed");
    }});
    const std::vector<std::string> failures = model_check::randomRunFailures(checker(kinds));
    ASSERT_FALSE(failures.empty()) << "the check passed over a MIDI Settings window that keeps what it showed";
    EXPECT_NE(failures.front().find("the MIDI Settings window"), std::string::npos) << failures.front();
    EXPECT_NE(failures.front().find("keeps what it showed"), std::string::npos) << failures.front();
}

}  // namespace
}  // namespace effects_model_check_test
