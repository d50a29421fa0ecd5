// The model check of the setup in edit: random sequences of edits by the setup controls, setups and
// sections received from the simulated instrument, zones copied and pasted, and the setup saved to a
// file and loaded back, after each of which every copy of a value agrees with the store. The
// sequences it found, shrunk, are kept as cases.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/main_window/composition_root.h"
#include "editing/program/commands/zone_edit_menu_steps.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model_check/model_check.h"
#include "model_check/setup_world.h"
#include "model_check/stored_announcements.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "protocol/protocol_fixture.h"
#include "support/run_state.h"
#include "support/write_seam.h"
#include "widgets/controls/qt_control_picture.h"

namespace setup_model_check_test {
namespace {

using model_check::Action;
using model_check::Checker;
using model_check::Sequence;
namespace world = model_check::setup_world;

class SetupModelCheck : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("zr5_setup_model_check_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        start();
    }
    void TearDown() override {
        world::closeSetupWindow();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The run's start, as the editor starts: its tables, its handlers and its domains, on line with
    // the instrument, whose setup in edit the editor has read, and the setup editor open on it. No
    // progress window is attached: the zone copy then takes the editor's copy of the zone at once, as
    // it does without the progress window (on line the progress window reads it afresh in a modal
    // loop of its own, which the test's event loop does not run; the instrument's copy of the zone is
    // checked against the editor's).
    void start() {
        ProtocolTest::SetUp();
        Widgets::installQtControlPictures();  // the pages draw their controls' pictures
        app::bindParameterDomains();
        app::installValueSeams();
        New_SetupModule::Initialize_STSSTP();
        app::installCoreHandlers();
        Setup_Menu_Module::handOverZoneEditSteps();
        MIDI_Module::Set_OnOffLine(true);
        editState().offline = true;  // on line: edits are sent
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        world::savedValues().reset();
        instrument().store.editSetup = sim::SetupMemory(sim::sampleSetup(1, 3));
        readWholeSetup();
        world::openSetupWindowNow();
        deliver();  // the editor asks for the setup's base and zone shown
    }
    void again() {
        world::closeSetupWindow();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
        test_support::resetRunState();
        start();
    }

    bool readWholeSetup() {
        protocol_test::CompletionTimer done;
        fifo().StartRec(RequestTransaction::kWholeSetup, 0, 0, &label, &bar, done.get());
        deliver();
        clock.advance(1);
        deliver();
        return done.fired == 1;
    }

    world::SetupBench bench() {
        return {[this] { deliver(); },
                [this] {
                    clock.advance(1000);
                    deliver();
                },
                [this]() -> sim::SimulatedInstrument& { return instrument(); },
                [this] { return readWholeSetup(); }, folder.string()};
    }
    Checker checker() {
        return Checker(world::setupSteps(bench()), world::setupAgreements(bench()), [this] { again(); });
    }

    std::filesystem::path folder;
    std::unique_ptr<ZR5Class> store;
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
};

TEST_F(SetupModelCheck, EveryCopyAgreesWithTheStoreAfterEveryStepOfARandomSequence) {
    for (const std::string& failure : model_check::randomRunFailures(checker())) ADD_FAILURE() << failure;
}

// The sequences the random runs found, shrunk, each with the words of what its steps did (so that
// a changed table of rows, which would make the numbers choose another parameter, shows). The first
// two are a zone value and the stored setups written beside their announcements; the third a MIDI
// Program the simulated instrument kept in the form it is sent, not the one its zone record holds;
// each of the others was a value the setup keeps apart from its blocks on purpose, which the
// agreements now leave out.
TEST_F(SetupModelCheck, TheSequencesFoundAgreeWithTheStore) {
    const std::vector<model_check::KeptCase> cases = {
        {"a zone value edited by its control is announced by its key, so that the zone page shows it",
         {{"zone edit", {0, 419, 0, 0}}},
         "zone 0 parameter 14 = 0\n"},
        {"the setup bank initialized empties the stored setups through the store, which announces each",
         {{"stored setup chosen", {0, 0, 0, 0}}, {"setup bank initialized", {0, 0, 0, 0}}},
         "multi 1 (setup 0 of 1 zones) chosen\nthe setup bank initialized\n"},
        {"a MIDI Program edited goes out one lower, and the instrument keeps the number shown",
         {{"zone edit", {0, 417, 0, 0}}},
         "zone 0 parameter 12 = 0\n"},
        {"a riff tempo in beats per minute edited stays in its cell, apart from the riff's tempo bytes",
         {{"zone edit", {0, 470, 0, 0}}},
         "zone 0 parameter 292 = 20\n"},
        {"a riff tempo source edited, saved and loaded back: the tempo bytes give the tempo again",
         {{"zone edit", {0, 868, 0, 0}}, {"save and load", {0, 0, 0, 0}}},
         "zone 0 parameter 276 = -2\nsaved as multi 1 and loaded back\n"},
        {"a key trigger set stays in its cell: the zone's key-trigger entries are the instrument's",
         {{"key trigger edit", {0, 0, 198, 0}}},
         "zone 0 key 0 destination 18\n"},
        {"a stored setup chosen decodes the zone shown; another zone's key triggers are decoded when it is chosen",
         {{"stored setup chosen", {0, 0, 279, 0}}},
         "multi 1 (setup 0 of 4 zones) chosen\n"},
    };
    for (const std::string& failure : model_check::keptCaseFailures(checker(), cases)) ADD_FAILURE() << failure;
}

// A mutation the check must catch on its default run: a zone value written into its block beside the
// store (a window's StoreZoneValue, which the block writers' key now refuses to compile), so that
// the store holds a value the zone page was never told of and the instrument never got. The
// shrunk failure names the zone page's copy.
TEST_F(SetupModelCheck, AZoneValueWrittenBesideTheStoreFailsTheCheck) {
    constexpr int kParameter = 21;
    std::vector<model_check::StepKind> kinds = world::setupSteps(bench());
    kinds.push_back({"zone value written beside the store", 8, [](const Action&) {
        ZR5SetupClass& setup = editState().ZR5SET;
        const int zone = editState().CUR_Zone;
        const int value = setup.ZoneValue(zone, kParameter).value_or(0) == 2 ? -3 : 2;
        const bool written = setup.StoreZoneValue(test_seam::key, zone, kParameter, value);
        return "zone " + std::to_string(zone) + " parameter " + std::to_string(kParameter) +
               (written ? " written " + std::to_string(value) : " not written") + " beside the store\n";
    }});
    const Checker mutated(kinds, world::setupAgreements(bench()), [this] { again(); });
    const std::vector<std::string> failures = model_check::randomRunFailures(mutated);
    ASSERT_FALSE(failures.empty()) << "the check passed over a zone value written beside the store";
    EXPECT_NE(failures.front().find("the setup editor's pages show the store's values"), std::string::npos)
        << failures.front();
    EXPECT_NE(failures.front().find("beside the store"), std::string::npos) << failures.front();
}

// A stored setup written beside the store in a byte no window shows (its last), wherever it lies: the
// setup bank panel shows the id and name of the setups at its top only, so it is what the store
// announced of every stored setup that must show the write, and the failure names it.
TEST_F(SetupModelCheck, AStoredSetupWrittenBesideTheStoreFailsTheCheck) {
    std::vector<model_check::StepKind> kinds = world::setupSteps(bench());
    kinds.push_back({"stored setup written beside the store", 8, [](const Action&) {
        return model_check::writeLastByteBesideTheStore(ObjectKinds::Kind::Setup, "setup");
    }});
    const Checker mutated(kinds, world::setupAgreements(bench()), [this] { again(); });
    const std::vector<std::string> failures = model_check::randomRunFailures(mutated);
    ASSERT_FALSE(failures.empty()) << "the check passed over a stored setup written beside the store";
    EXPECT_NE(failures.front().find("the store announced every write of a stored setup"), std::string::npos)
        << failures.front();
    EXPECT_NE(failures.front().find("changed beside the store"), std::string::npos) << failures.front();
}

// Mutations the check must catch on its default run: a window keeps what it painted (its paints
// never reach the screen, or it stops redrawing, as a window that keeps a picture of its values
// would show them), so that a value edited, a zone chosen or a stored setup changed stays stale on
// it. Each agreement reads what its window's screen shows, not the store's announcements, and
// names the window.
TEST_F(SetupModelCheck, AWindowThatKeepsWhatItPaintedFailsTheCheck) {
    struct Case {
        const char* window;
        void (*stop)();
        const char* named;
    };
    const Case cases[] = {
        {"the zone page", world::stopZonePagePainting, "the setup editor's ZonePanel page"},
        {"the Setup FX window", world::stopSetupFxWindowRedrawing, "the Setup FX window"},
        {"the EQ panel", world::stopSetupEqPanelRedrawing, "the Setup EQ and Compressor window's EQ panel"},
        {"the setup bank panel", world::stopSetupBankRedrawing, "the setup bank panel's grid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::vector<model_check::StepKind> kinds = world::setupSteps(bench());
        kinds.push_back({"window keeps what it painted", 12, [c](const Action&) {
            c.stop();
            return std::string(c.window) + " keeps what it painted\n";
        }});
        const Checker mutated(kinds, world::setupAgreements(bench()), [this] { again(); });
        const std::vector<std::string> failures = model_check::randomRunFailures(mutated);
        if (failures.empty()) {
            ADD_FAILURE() << "the check passed over " << c.window << " keeping what it painted";
            continue;
        }
        EXPECT_NE(failures.front().find(c.named), std::string::npos) << failures.front();
        EXPECT_NE(failures.front().find("keeps what it painted"), std::string::npos) << failures.front();
    }
}

}  // namespace
}  // namespace setup_model_check_test
