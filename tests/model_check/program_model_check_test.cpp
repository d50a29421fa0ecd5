// The model check of the programs in edit: random sequences of edits by the controls, programs and
// sections received from the simulated instrument, after each of which every copy of a value
// agrees with the store. The sequences it found, shrunk, are kept as cases.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <utility>
#include <string>
#include <vector>

#include "app/main_window/composition_root.h"
#include "editors/program/organ/organ_editor_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model_check/model_check.h"
#include "model_check/program_world.h"
#include "model_check/stored_announcements.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "protocol/protocol_fixture.h"
#include "support/run_state.h"
#include "widgets/controls/qt_control_picture.h"

namespace program_model_check_test {
namespace {

using model_check::Action;
using model_check::Checker;
using model_check::Sequence;

class ProgramModelCheck : public protocol_test::ProtocolTest {
protected:
    void SetUp() override { start(); }

    // The run's start, as the editor starts: its tables, its handlers and its domains, on line with
    // the instrument, whose edit buffers hold programs the editor has read.
    void start() {
        ProtocolTest::SetUp();
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        Widgets::installQtControlPictures();  // before the tables build their controls, as the editor starts
        app::AttachProcessViews();
        app::modelCode();
        app::objectMessageEngine();  // the object messages, and the off-line flag the start-up sets
        app::installValueSeams();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSQH7();
        app::installCoreHandlers();
        MIDI_Module::Set_OnOffLine(true);
        editState().offline = true;  // on line: edits are sent
        for (int channel = 0; channel < model_check::kCheckedChannels; ++channel) {
            instrument().store.editPrograms[static_cast<std::size_t>(channel)] =
                sim::ProgramMemory(sim::sampleProgram(channel + 1, 2));
            readWholeProgram(channel);
        }
    }
    void again() {
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
        test_support::resetRunState();
        start();
    }

    bool readWholeProgram(int channel) {
        protocol_test::CompletionTimer done;
        fifo().StartRec(RequestTransaction::kWholeProgram, 0, channel, &label, &bar, done.get());
        deliver();
        clock.advance(1);
        deliver();
        return done.fired == 1;
    }

    model_check::ProgramBench bench() {
        model_check::ProgramBench b{[this] { deliver(); }, [this]() -> sim::SimulatedInstrument& { return instrument(); },
                                    [this](int channel) { return readWholeProgram(channel); }, folder(),
                                    [this]() -> platform::ScriptedDialogs& { return dialogs; }, [this](int ms) {
                                        clock.advance(ms);
                                        deliver();
                                    }};
        return b;
    }
    Checker checker() {
        const model_check::ProgramBench shared = bench();  // the steps and the agreements share its record
        return checker(model_check::programSteps(shared), shared);
    }
    // The steps, made from `shared`, with the agreements of the same bench.
    Checker checker(std::vector<model_check::StepKind> steps, const model_check::ProgramBench& shared) {
        return Checker(std::move(steps), model_check::programAgreements(shared), [this, shared] {
            model_check::closeModulationWindow(*shared.modulation);
            model_check::closeCommonPage(*shared.commonPage);
            model_check::closeLayerWindows(*shared.layerWindows);
            model_check::closeKeyFollowers(*shared.keyFollowers);
            model_check::closeSliders(*shared.sliders);
            model_check::closeStoredPrograms(*shared.stored);
            again();
            shared.savedDisagreement->reset();
            shared.lastEdit->reset();
            model_check::followFromNow(*shared.shown);
            model_check::openModulationWindow(*shared.modulation);
            model_check::openCommonPage(*shared.commonPage);
            model_check::openLayerWindows(*shared.layerWindows);
            model_check::openKeyFollowers(*shared.keyFollowers);
            model_check::openSliders(*shared.sliders);
            model_check::openStoredPrograms(*shared.stored);
            // The windows opened are active and loaded (the layer page asks for its layer when it
            // becomes active) before the first step, as a user finds them.
            deliver();
        });
    }

    // The failures of the default random run with a step added that puts a fault into a window.
    template <typename Fault>
    std::vector<std::string> failuresWith(const char* name, Fault fault) {
        const model_check::ProgramBench shared = bench();
        std::vector<model_check::StepKind> kinds = model_check::programSteps(shared);
        kinds.push_back({name, 4, [shared, fault](const Action&) { return fault(shared); }});
        return model_check::randomRunFailures(checker(std::move(kinds), shared));
    }

    // A folder of the test's own for the files the steps save.
    static std::filesystem::path folder() {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / ("zr5n-model-check-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    }

    std::unique_ptr<ZR5Class> store;
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
};

TEST_F(ProgramModelCheck, EveryCopyAgreesWithTheStoreAfterEveryStepOfARandomSequence) {
    for (const std::string& failure : model_check::randomRunFailures(checker())) ADD_FAILURE() << failure;
}

// The sequences the random runs found, shrunk, each with the words of what its steps did.
TEST_F(ProgramModelCheck, TheSequencesFoundAgreeWithTheStore) {
    const std::vector<model_check::KeptCase> cases = {
        {"an effect chain chosen by its control reaches the id field the info window reads",
         {{"common edit", {0, 498, 0, 0}}},
         "channel 0 layer 0 parameter 108 = 0\n"},
        {"a negative minimum rate of the program-global LFO reads back as itself and goes into the common block as its low 8 bits, as the instrument keeps it",
         {{"common edit", {0, 981, 0, 0}}},
         "channel 0 layer 0 parameter 72 = -4\n"},
        {"a common edit sent as a parameter change is in the program file saved after it",
         {{"common edit", {0, 1, 7, 0}}, {"program file", {0, 0, 0, 0}}},
         "channel 0 layer 0 parameter 37 = -116\nchannel 0 saved as a program file and read back\n"},
        {"a program that follows an organ-mode program in edit is saved as a program, not as an organ-mode one",
         {{"program change", {0, 0, 0, 0}}, {"program change", {0, 0, 0, 73}}, {"program file", {0, 0, 0, 0}}},
         "channel 0 takes organ 0 of 1 layers\nchannel 0 takes program 0 of 1 layers\n"
         "channel 0 saved as a program file and read back\n"},
        {"a drawbar the instrument moves is taken into the entry that plays it, from which the program read again takes it",
         {{"program change", {0, 0, 0, 0}}, {"controller received", {0, 0, 0, 0}}},
         "channel 0 takes organ 0 of 1 layers\nchannel 0 controller 12 = 0 from the instrument\n"},
        {"an effect chain id assigned to the program in edit is the store's value of its key too",
         {{"chain assigned", {0, 0, 0, 0}}},
         "channel 0 insert chain 0\n"},
        {"a DSP block value set by its layer key is taken by the DSP domain and announced as its change",
         {{"block value by layer key", {0, 0, 0, 0}}},
         "channel 0 layer 0 block value 400 = -128 by its layer key\n"},
        {"the info window's Send gives the program in edit the common block through the store, each value announced by its key",
         {{"info window send", {0, 0, 0, 0}}},
         "channel 0 takes \"Prog 0\" from the info window\n"},
        {"a control source chosen in the modulation window is the one the layer's modulation-source map shows",
         {{"modulation source chosen", {0, 0, 0, 0}}},
         "channel 0 layer 0 destination 9 source menu answered 0\n"},
        {"a wheel step on the layer page's control of a modulation destination is the source the modulation window shows",
         {{"modulation destination on the layer page", {0, 0, 0, 0}}},
         "channel 0 layer 0 Alt Control (9) stepped up on the layer page from 89 to 90\n"},
        {"a program bank initialized empties its stored programs through the store, which announces each",
         {{"data folder", {0, 0, 0, 0}}, {"bank initialized", {0, 0, 0, 0}}},
         "channel 0 stored as program 1025, the data folder saved and loaded\nprogram bank 8 initialized\n"},
        {"a program taken into the store and the data folder loaded again are announced as stored objects",
         {{"data folder", {0, 0, 0, 0}}},
         "channel 0 stored as program 1025, the data folder saved and loaded\n"},
        {"a minimum rate byte of 252..255 in a received common block reads back as -4..-1, as the instrument keeps it",
         {{"section received", {0, 0, 0, 0}}},
         "channel 0 receives the common block of program 0\n"},
        {"the layer page kept open follows a channel made current on the channel bar and shows its program's layer",
         {{"channel made current", {110, 0, 0, 0}}},
         "channel 2 made current on the channel bar\n"},
        {"an organ-mode program taken on a channel made current opens the organ-mode editor, whose program is shown before a common edit is sent",
         {{"channel made current", {452, 0, 0, 0}}, {"program change", {314, 0, 0, 0}}, {"common edit", {206, 953, 0, 0}}},
         "channel 2 made current on the channel bar\nchannel 2 takes organ 0 of 1 layers\nchannel 2 layer 0 parameter 37 = -123\n"},
        {"a standard program's channel made current opens the layer page, whose layer is shown before a layer is pasted on it",
         {{"program change", {0, 0, 0, 0}}, {"channel made current", {259, 0, 0, 0}}, {"layer copy and paste", {0, 0, 790, 0}}},
         "channel 0 takes organ 0 of 1 layers\nchannel 1 made current on the channel bar\n"
         "channel 0 layer 0 copied, pasted on channel 1 layer 0\n"},
    };
    for (const std::string& failure : model_check::keptCaseFailures(checker(), cases)) ADD_FAILURE() << failure;
}

// A mutation the check must catch on its default run: the modulation window's layer list keeps what
// it painted (it is not painted anew when a source changes, as a list keeping its captions would
// show them), so that a source chosen in another window stays stale in it. The agreement reads the
// painted list, not the layers' map, and names the window.
TEST_F(ProgramModelCheck, AModulationWindowThatKeepsItsCaptionsFailsTheCheck) {
    const std::vector<std::string> failures = failuresWith("modulation window keeps its captions", [](const auto& shared) {
        model_check::stopModulationWindowPainting(*shared.modulation);
        return std::string("the modulation window keeps what it painted\n");
    });
    ASSERT_FALSE(failures.empty()) << "the check passed over a modulation window that keeps its captions";
    EXPECT_NE(failures.front().find("the modulation window shows the source each layer holds"), std::string::npos)
        << failures.front();
}

// The same of the program common page: its parameter panel is no longer painted anew, so that what
// its screen shows of a common value edited after stays as it was. The agreement reads
// the panel's painted screen, not a copy of the values, and names the page and the value.
TEST_F(ProgramModelCheck, ACommonPageThatKeepsWhatItDrewFailsTheCheck) {
    const std::vector<std::string> failures = failuresWith("common page keeps what it drew", [](const auto& shared) {
        model_check::stopCommonPageRedrawing(*shared.commonPage);
        return std::string("the common page keeps what it drew\n");
    });
    ASSERT_FALSE(failures.empty()) << "the check passed over a common page that keeps what it drew";
    EXPECT_NE(failures.front().find("the program common page shows the store's common values"), std::string::npos)
        << failures.front();
}

// A stored program written beside the store in a byte no window shows (its last), wherever it lies:
// the bank panel lists one bank, and of each program its id, name and category only, so it is what
// the store announced of every stored program that must show the write, and the failure names it.
TEST_F(ProgramModelCheck, AStoredProgramWrittenBesideTheStoreFailsTheCheck) {
    const std::vector<std::string> failures = failuresWith("stored program written beside the store", [](const auto&) {
        return model_check::writeLastByteBesideTheStore(ObjectKinds::Kind::Program, "program");
    });
    ASSERT_FALSE(failures.empty()) << "the check passed over a stored program written beside the store";
    EXPECT_NE(failures.front().find("the store announced every write of a stored program"), std::string::npos)
        << failures.front();
    EXPECT_NE(failures.front().find("changed beside the store"), std::string::npos) << failures.front();
}

// The same of the windows that follow each key, of the stored programs and of the windows kept open
// on the current channel's layer: the mixer's panel, the controls window's sliders, the program bank
// panel's grid, the layer page's, the organ-mode editor's or the percussion window's drawn panels are no longer painted anew, so that a value or a
// stored program changed after stays as it was on screen. Each agreement reads the window's painted
// screen and names it.
TEST_F(ProgramModelCheck, AWindowThatKeepsWhatItPaintedFailsTheCheck) {
    struct Case {
        const char* fault;
        void (*stop)(const model_check::ProgramBench&);
        const char* agreement;
        const char* window;  // the window the failure names, where the agreement reads more than one
    };
    const char* const layerWindows = "the layer page and the organ-mode editor show the store's values";
    const char* const storedPrograms = "the program bank panel and the program chooser show the stored programs as the store holds them";
    const Case cases[] = {
        {"mixer keeps what it drew", [](const model_check::ProgramBench& b) { model_check::stopMixerRedrawing(*b.keyFollowers); },
         "the mixer's strips show the store's common values", nullptr},
        {"controls window keeps what it drew", [](const model_check::ProgramBench& b) { model_check::stopSlidersRedrawing(*b.sliders); },
         "the controls window shows the store's controller values", nullptr},
        {"mixer's program buttons keep what they painted",
         [](const model_check::ProgramBench& b) { model_check::stopMixerProgramButtonsPainting(*b.keyFollowers); },
         "the mixer's program buttons show the programs on their channels", nullptr},
        {"bank panel keeps what it painted",
         [](const model_check::ProgramBench& b) { model_check::stopStoredProgramsPainting(*b.stored); }, storedPrograms,
         "the program bank panel's grid"},
        {"program chooser keeps what it painted",
         [](const model_check::ProgramBench& b) { model_check::stopProgramChooserPainting(*b.stored); }, storedPrograms,
         "the program chooser's grid"},
        {"layer page keeps what it drew",
         [](const model_check::ProgramBench& b) { model_check::stopLayerPageRedrawing(*b.layerWindows); }, layerWindows,
         "the layer page, channel"},
        {"organ-mode editor keeps what it drew",
         [](const model_check::ProgramBench& b) { model_check::stopOrganEditorRedrawing(*b.layerWindows); }, layerWindows,
         "the organ-mode editor, channel"},
        {"organ-mode editor's Misc page keeps what it drew",
         [](const model_check::ProgramBench& b) { model_check::stopOrganPageRedrawing(*b.layerWindows, QH7Edit::kPageMisc); },
         layerWindows, "panel QHC_Misc"},
        {"organ-mode editor's Pitch and Amp page keeps what it drew",
         [](const model_check::ProgramBench& b) { model_check::stopOrganPageRedrawing(*b.layerWindows, QH7Edit::kPagePitchAmp); },
         layerWindows, "panel QHC_ModWin"},
        {"organ-mode editor's Functions page keeps what it drew",
         [](const model_check::ProgramBench& b) { model_check::stopOrganPageRedrawing(*b.layerWindows, QH7Edit::kPageFunctions); },
         layerWindows, "panel LRC_Fun"},
        {"percussion window keeps what it drew",
         [](const model_check::ProgramBench& b) { model_check::stopPercussionWindowRedrawing(*b.layerWindows); },
         layerWindows, "the percussion window, channel"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> failures = failuresWith(c.fault, [&c](const auto& shared) {
            c.stop(shared);
            return std::string(c.fault) + "\n";
        });
        ASSERT_FALSE(failures.empty()) << "the check passed over: " << c.fault;
        EXPECT_NE(failures.front().find(c.agreement), std::string::npos) << failures.front();
        if (c.window) {
            EXPECT_NE(failures.front().find(c.window), std::string::npos) << failures.front();
        }
    }
}

}  // namespace
}  // namespace program_model_check_test
