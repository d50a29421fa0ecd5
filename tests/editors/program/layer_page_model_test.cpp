// The layer page's logic without a screen: the panel groups of the upper slot and the lower area on
// wide and narrow screens, the activation, the full refresh's order and the handlers of its own
// controls, which hand each edit to the parameter's descriptor.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editors/program/layer_page/layer_page_model.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/views/algorithm_views.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/fakes/layer_display_page.h"
#include "support/fakes/page_status_line.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"
#include "widgets/slider/small_slider_model.h"

namespace {

using namespace LayerPage;
using Log = std::vector<std::string>;

// Stands in for the window. PlacePanel drops its argument because the tests read positions from
// the model's own place(). Captions are kept by button index, so a later caption replaces the
// earlier one.
struct RecordingLayout : LayoutTargets {
    void PlacePanel(Panel, const Place&) override {}
    void SetGroupCaption(int index, const std::string& caption) override { captions[index] = caption; }
    bool FunInitialized() const override { return funInitialized; }
    // Counts the calls and also turns FunInitialized() true, so a count that stays at 1 shows that
    // the model asks before it builds the rows again.
    void FunInitialize() override {
        funInitialized = true;
        ++funInitializations;
    }
    std::map<int, std::string> captions;
    bool funInitialized = false;
    int funInitializations = 0;
};

// Records the edits the descriptors hand on: "L index value" (layer) and "C index value" (common).
struct RecordingHandlers : ParameterDomains::DomainPage {
    // Holds a reference to the log, not a copy. Two handlers can thus write into one log in the
    // order the edits arrive, and that log must outlive both.
    RecordingHandlers(const char* prefix, Log& log) : prefix(prefix), log(log) {}
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        log.push_back(prefix + std::to_string(e.index) + " " + std::to_string(e.value));
    }
    std::string prefix;
    Log& log;
};

// Writes each command as one line of text, so a test can compare the calls, their arguments and
// their order in a single expectation.
struct Recorder : LayerPageCommands {
    // Not an override: the subscription made in SetUp calls it with the value of an EditContext
    // change, so the context lands in the same log as the commands.
    void FRM_FunctionSet(int context) { log.push_back("context " + std::to_string(context)); }
    void PopUpFile(int c, int l, int x, int y) override { log.push_back(menu("File", c, l, x, y)); }
    void PopUpEdit(int c, int l, int x, int y) override { log.push_back(menu("Edit", c, l, x, y)); }
    void PopUpMIDI(int c, int l, int x, int y) override { log.push_back(menu("MIDI", c, l, x, y)); }
    void ShowAlgorithmWindow() override { log.push_back("AlgWin"); }
    void ShowZoneLearn(int c, int l, int low, int high) override {
        log.push_back("Lzone " + std::to_string(c) + " " + std::to_string(l) + " " + std::to_string(low) + " " +
                      std::to_string(high));
    }
    // The brackets make leading, trailing or missing characters of the name visible in the log.
    // The four position numbers are left out.
    void RenameLayer(int layer, const std::string& name, int, int, int, int) override {
        log.push_back("rename " + std::to_string(layer) + " [" + name + "]");
    }
    static std::string menu(const char* m, int c, int l, int x, int y) {
        return std::string(m) + " " + std::to_string(c) + " " + std::to_string(l) + " " + std::to_string(x) + "," +
               std::to_string(y);
    }
    Log log;
    Subscription contexts;  // the Edit menu's contexts announced
};

// Reports an open algorithm window while it is attached to the change hub, which is the condition
// the activation test needs for its Ignored result.
class OpenAlgorithmWindow : public AlgorithmViews::View {
public:
    bool AlgWindowOpen() const override { return true; }
};

// Sets up channel 2 with layer 1 of three current, on line, with recording handlers on both
// parameter domains. Tests drive a PageModel and read the results from editLog, recorder and sent.
class LayerPageModelTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetParameterState();
        resetEditingState();
        // The programs in edit have to exist before SetLayerCount below, which goes through the
        // pointer ZR5EDIT[2].
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSCOM_zr5();
        // On line is the default here because activation then sends its requests; the off line
        // test switches it off for itself.
        MIDI_Module::Set_OnOffLine(true);
        ParameterDomains::attachPage(&layerHandler, ParameterDomains::kLayer);
        ParameterDomains::attachPage(&commonHandler, ParameterDomains::kProgramCommon);
        recorder.contexts = changeHub().subscribe({Subject::EditContext},
                                                  [this](const Change& c) { recorder.FRM_FunctionSet(c.value); });
        changeHub().attach<LayerPageCommands>(&recorder);
        // These two indices are repeated as constants in program() and setStored(). Changing them
        // here alone would make the helpers look at another layer than the page does.
        editState().CUR_CHANNEL = 2;
        editState().CUR_LAYER = 1;
        program().SetLayerCount(test_seam::key, 3);
    }
    void TearDown() override {
        // The hub and the domains hold pointers to members of this fixture, so these are detached
        // while the members still exist, and the base class is torn down last.
        ParameterDomains::detachPage(&layerHandler, ParameterDomains::kLayer);
        ParameterDomains::detachPage(&commonHandler, ParameterDomains::kProgramCommon);
        recorder.contexts.reset();
        changeHub().detach<LayerPageCommands>(&recorder);
        resetParameterState();
        resetEditingState();
        resetEditState();
        StoreTest::TearDown();
    }
    static ZR5ProgClass& program() { return *editState().ZR5EDIT[2]; }
    static int stored(int n) { return parameterState().PRG_LAY[2][1][static_cast<std::size_t>(n)]; }
    // Writes the stored value without adding an entry to editLog, so a test can prepare a layer
    // and still compare the edits exactly.
    static void setStored(int n, int value) { New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 2, 1, n, value); }
    // Each model gets a pointer to the one layout of the fixture. Two models opened in the same
    // test therefore share the captions and the funInitialized flag.
    PageModel opened(int screen) {
        PageModel m(&layout);
        m.Event_Open(screen);
        return m;
    }
    // Hands out the edits gathered so far and empties the log, so each call covers only what
    // happened since the previous one.
    Log edits() {
        Log out = editLog;
        editLog.clear();
        return out;
    }

    RecordingLayout layout;
    // Must stay declared before the two handlers: members are built in this order, and both
    // handlers bind a reference to it.
    Log editLog;
    RecordingHandlers layerHandler{"L ", editLog};
    RecordingHandlers commonHandler{"C ", editLog};
    Recorder recorder;
    test_support::SentMidi sent;
};

// Compares the corner only. Tests that also care about size or visibility compare a whole Place
// instead.
void expectAt(const PageModel& m, Panel p, int left, int top, const char* what) {
    EXPECT_EQ(m.place(p).left, left) << what;
    EXPECT_EQ(m.place(p).top, top) << what;
}

// ---- opening and the panel groups

TEST_F(LayerPageModelTest, TheScreenWidthChoosesTheWideOrTheNarrowPage) {
    struct Case {
        int screen;
        bool hiRes;
        int width;
        bool toggleShown;
    };
    // 1400 and 1399 pin the limit from both sides: 1400 already gives the wide page of 1428, one
    // less gives the narrow page of 952.
    for (const Case c : {Case{1400, true, 1428, false}, Case{1399, false, 952, true}, Case{2560, true, 1428, false}}) {
        // Without this, a caption left by an earlier case could satisfy the check of a later one.
        layout.captions.clear();
        const PageModel m = opened(c.screen);
        EXPECT_EQ(m.HiRes, c.hiRes) << c.screen;
        EXPECT_EQ(m.windowWidth(), c.width) << c.screen;
        EXPECT_EQ(m.toggleButtonVisible(), c.toggleShown) << c.screen;
        EXPECT_EQ(m.Togg, !c.hiRes) << "the narrow page opens in the Output and Alg arrangement";
        if (!c.hiRes) {
            EXPECT_EQ(layout.captions[kButToggle], "LFO and ENV");
        }
    }
}

TEST_F(LayerPageModelTest, TheDspViewOpensAndClosesBackToTheLowerAreaShownBefore) {
    PageModel wide = opened(1600);
    // The same button opens and closes the DSP view. Hide_Mod is true while that view is open, and
    // the caption names what the next click brings back, not what is shown.
    wide.ButCT_Click(kButDsp);
    EXPECT_TRUE(wide.Hide_Mod);
    EXPECT_EQ(layout.captions[kButDsp], "ASR and AMP");
    expectAt(wide, Panel::Alg, 478, 174, "raised ALGORITHM");
    EXPECT_EQ(wide.place(Panel::ModAlg), (Place{4, 331, 944, 363, true}));
    EXPECT_EQ(wide.place(Panel::Level), (Place{364, 113, 120, 210, true}));
    EXPECT_FALSE(wide.place(Panel::Com).visible) << "the LAYER group leaves the slot";
    wide.ButCT_Click(kButDsp);
    EXPECT_FALSE(wide.Hide_Mod);
    EXPECT_EQ(layout.captions[kButDsp], "DSP Controls");
    expectAt(wide, Panel::Out, 4, 331, "OUTPUT");
    expectAt(wide, Panel::Asr, 4, 545, "ASR");
    expectAt(wide, Panel::Env1, 478, 484, "AMP ENVELOPE");
    expectAt(wide, Panel::Alg, 478, 331, "ALGORITHM");
    EXPECT_FALSE(wide.place(Panel::ModAlg).visible);
    expectAt(wide, Panel::Lfo1, 952, 6, "the right column stays");

    PageModel narrow = opened(1024);
    // Leaves the Output and Alg arrangement before the DSP view opens, so closing it must bring
    // back ENVELOPE 3. Coming back to the opening arrangement would fail the check below.
    narrow.ToggleP();  // LFO and ENV
    narrow.HideMod(true);
    narrow.HideMod(false);
    expectAt(narrow, Panel::Env3, 478, 331, "LFO and ENV again");
    expectAt(narrow, Panel::Alg, 478, 331, "ALGORITHM's top back to 331, its left from the opening");
}

TEST_F(LayerPageModelTest, TogglingWhileTheDspViewIsOpenClosesItFirst) {
    PageModel m = opened(1024);
    m.HideMod(true);
    // One call has to do both steps: close the DSP view, then move from Output and Alg to LFO and
    // ENV. Togg turns false because the narrow page opened with it true.
    m.ToggleP();
    EXPECT_FALSE(m.Hide_Mod);
    EXPECT_FALSE(m.place(Panel::ModAlg).visible);
    EXPECT_FALSE(m.Togg);
    EXPECT_EQ(layout.captions[kButToggle], "Output and Alg");
    expectAt(m, Panel::Lfo1, 4, 545, "LFO 1");
    expectAt(m, Panel::Env2, 4, 331, "ENVELOPE 2");
    // A panel is put out of sight by a left position far to the left of the window, here -3500.
    EXPECT_EQ(m.place(Panel::Out).left, -3500);
}

TEST_F(LayerPageModelTest, EnvelopeControlsParkTheAlgorithmOnlyOnTheNarrowPage) {
    PageModel wide = opened(1600);
    // True brings the envelope controls into the upper slot, in spite of the method's name; the
    // other Hide methods used here for the slot's groups work the same way.
    wide.HideEnv(true);
    EXPECT_EQ(wide.place(Panel::Alg).left, 478);

    PageModel narrow = opened(1024);
    narrow.HideEnv(true);
    EXPECT_EQ(narrow.place(Panel::Alg).left, -500);
    EXPECT_EQ(narrow.place(Panel::EnvControls), (Place{364, 113, 584, 210, true}));
    // The slot holds one group at a time, so showing the LAYER group sends the envelope controls
    // out to -4500 and makes them invisible. ALGORITHM does not come back with that change.
    narrow.HideLay(true);
    EXPECT_EQ(narrow.place(Panel::Alg).left, -500) << "another group does not bring it back";
    EXPECT_EQ(narrow.place(Panel::EnvControls), (Place{-4500, 113, 10, 210, false}));
    // The first call goes to LFO and ENV, the second returns to Output and Alg; it is this return
    // that sets ALGORITHM's left back from -500 to 478.
    narrow.ToggleP();
    narrow.ToggleP();
    EXPECT_EQ(narrow.place(Panel::Alg).left, 478) << "the way into Output and Alg places it again";
}

TEST_F(LayerPageModelTest, TheFirstGroupChangeParksTheGroupsLyingOutsideTheWindow) {
    PageModel m = opened(1600);
    m.HideFun(true);
    EXPECT_EQ(m.place(Panel::Fun), (Place{364, 113, 584, 210, true}));
    EXPECT_EQ(layout.funInitializations, 1);
    // Checked after a single change from the fresh page, so groups that were not in the slot
    // before must be parked too, not only the one that was replaced.
    for (Panel p : {Panel::Com, Panel::EnvControls, Panel::Fx, Panel::ModAlg}) EXPECT_FALSE(m.place(p).visible);
    EXPECT_EQ(m.place(Panel::Com).left, -6500);
    EXPECT_EQ(m.place(Panel::Fx).left, -6000);
    EXPECT_EQ(layout.captions[kButDsp], "DSP Controls");
    // Another group takes the slot in between, so the second HideFun really shows the functions
    // again and is not a repeat of the current state.
    m.HideFXL(true);
    m.HideFun(true);
    EXPECT_EQ(layout.funInitializations, 1) << "the functions container builds its rows once";
}

// ---- activation

TEST_F(LayerPageModelTest, ActivationTitlesSyncsAndAsksForTheLayerUnlessNoDump) {
    // Set before activation so that the selection has a lit state to report; with everything at
    // zero a missing copy would go unnoticed.
    editingState().MuteL_ON[2][1] = 1;
    // A value other than zero, so the check for 0 after activation proves that the page cleared
    // it.
    transport().NRPN_1 = 5;
    PageModel m = opened(1600);
    CommandModule::LayerPageSelection s;
    EXPECT_EQ(m.Event_Activate(s), Activation::Active);
    // The title counts layers from one while the indices count from zero: CUR_LAYER 1 gives "Layer
    // 2".
    EXPECT_EQ(s, (CommandModule::LayerPageSelection{"Layer 2", 2, 1, 0, 1}));
    EXPECT_EQ(transport().NRPN_1, 0);
    EXPECT_EQ(sent.messages.size(), 2u) << "the layer and its algorithm";
    EXPECT_EQ(recorder.log, Log{"context 101"});

    sent.messages.clear();
    // NoDump suppresses only the requests: the activation still ends as Active.
    m.NoDump = true;
    EXPECT_EQ(m.Event_Activate(s), Activation::Active);
    EXPECT_TRUE(sent.messages.empty());

    // A local object, so it is detached from the hub before the test ends. Layer 0 together with
    // the open algorithm window makes the activation Ignored.
    OpenAlgorithmWindow alg;
    changeHub().attach<AlgorithmViews::View>(&alg);
    editState().CUR_LAYER = 0;
    EXPECT_EQ(m.Event_Activate(s), Activation::Ignored);
    changeHub().detach<AlgorithmViews::View>(&alg);
    editState().QH7_MODE[2] = true;
    EXPECT_EQ(m.Event_Activate(s), Activation::Hide);
}

// On line the page waits for the layer it asked for: when none comes within the answer time-out its
// status line says so, and the layer shown later takes the text back; the layer shown in time says
// nothing.
TEST_F(LayerPageModelTest, AnUnansweredLayerRequestIsToldInTheStatusLine) {
    test_support::RecordingPageStatusLine line;
    platform::ManualClock clock;
    // The factory is replaced before the model opens, so the model's time-out runs on the manual
    // clock and the test need not wait.
    platform::setTimerFactory(&clock);
    {
        // The inner block ends the model's life before the timer factory is taken away and the
        // clock is destroyed.
        PageModel m = opened(1600);
        CommandModule::LayerPageSelection s;
        EXPECT_EQ(m.Event_Activate(s), Activation::Active);
        // Stops one millisecond short of the time-out, so the next single step shows that the text
        // appears exactly at the limit.
        clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
        EXPECT_TRUE(line.texts.empty());
        clock.advance(1);
        EXPECT_EQ(line.texts, Log{"No answer from the instrument"});
        m.LayerArrived();
        EXPECT_EQ(line.texts, (Log{"No answer from the instrument", ""}));

        line.texts.clear();
        EXPECT_EQ(m.Event_Activate(s), Activation::Active);
        m.LayerArrived();
        // The whole time-out passes after the layer came. An empty list means that the wait was
        // ended and also that no empty text was written, as there was nothing to take back.
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_TRUE(line.texts.empty());
    }
    platform::setTimerFactory(nullptr);
}

// Off line no reply would refill the page: it shows the layer of the program in edit at once.
TEST_F(LayerPageModelTest, ActivationOffLineShowsTheLayerFromTheProgramInEdit) {
    test_support::CountingLayerDisplayPage page;
    changeHub().attach<ProgramDisplay::LayerPage>(&page);
    // Has to come after SetUp, which puts the module on line, and before the activation, which
    // then displays the layer once and sends no request.
    MIDI_Module::Set_OnOffLine(false);
    PageModel m = opened(1600);
    CommandModule::LayerPageSelection s;
    EXPECT_EQ(m.Event_Activate(s), Activation::Active);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(page.displays, 1);
    m.NoDump = true;
    EXPECT_EQ(m.Event_Activate(s), Activation::Active);
    EXPECT_EQ(page.displays, 1) << "NoDump leaves the page as it is";
    changeHub().detach<ProgramDisplay::LayerPage>(&page);
}

// ---- handlers

TEST_F(LayerPageModelTest, EnvelopeDragsReachTheirParameters) {
    PageModel m = opened(1600);
    struct Case {
        Graphic g;
        bool level;
        int point, value;
        bool globals;
        const char* edit;
    };
    // Levels of envelopes 2 and 3 are drawn from 0 to 200 and stored 100 lower: 40 becomes -60 and
    // 200 becomes 100. Amplitude levels and the times pass unchanged. Amplitude level 7 goes to
    // parameter 144, outside the run that holds level 3 at 37.
    const Case cases[] = {
        {Graphic::AmpEnv, true, 7, 55, false, "L 144 55"}, {Graphic::AmpEnv, true, 3, 20, false, "L 37 20"},
        {Graphic::AmpEnv, false, 1, 9, false, "L 28 9"},   {Graphic::Env2, true, 4, 40, false, "L 54 -60"},
        {Graphic::Env3, true, 7, 200, false, "L 73 100"},  {Graphic::Env3, false, 7, 255, false, "L 66 255"},
        {Graphic::Asr1, false, 3, 5, false, "L 90 5"},     {Graphic::Asr2, false, 2, 100, false, "L 94 100"},
        {Graphic::Asr2, false, 2, 100, true, "C 64 100"},
    };
    for (const Case& c : cases) {
        // Written for every case, so the last one, with globals on, differs from the one before it
        // only in this flag: the same ASR 2 drag moves from layer parameter 94 to common parameter
        // 64.
        program().GlobalsON.write(test_seam::key) = c.globals;
        m.EnvelopeChanged(c.g, c.level, c.point, c.value);
        EXPECT_EQ(edits(), Log{c.edit}) << c.edit;
    }
    // An ASR graphic has three points and only times to drag. A fourth point or a level must be
    // dropped, or the edit would reach an unrelated parameter.
    m.EnvelopeChanged(Graphic::Asr1, false, 4, 5);
    m.EnvelopeChanged(Graphic::Asr1, true, 1, 5);
    EXPECT_TRUE(edits().empty()) << "points and axes the graphic does not have";
}

TEST_F(LayerPageModelTest, LevelGroupsMoveFromTheValuesSavedAtMouseDown) {
    PageModel m = opened(1600);
    Widgets::SmallSliderModel slider;
    slider.SetMinMax(-100, 100);
    slider.GroupON = true;
    setStored(51, -90);
    setStored(52, 0);
    setStored(53, 80);
    // Taken once, as at mouse down: the seven levels of envelope 2, starting at parameter 51.
    // Later positions are reckoned from this copy.
    slider.HSMem = m.GroupValues(1, true);
    ASSERT_EQ(slider.HSMem.size(), 7u);
    slider.HSMemX = 0;
    slider.GroupChanged = [&](const std::vector<std::int64_t>& v) { m.GroupChanged(1, true, v, slider.HSMem, slider.HSMemX, slider.mValue); };
    // Each value is the saved one plus the slider's way from HSMemX. At 30, 80 becomes 110 and is
    // held to 100; at 10 it becomes 90. Reckoned from the clipped 100 and the step of -20 it would
    // end at 80.
    for (int position : {30, 10}) {
        slider.mValue = position;
        slider.GroupChange();
    }
    const Log log = edits();
    // Two positions times seven levels. The assertion stops the test here, since the lines below
    // index into the log.
    ASSERT_EQ(log.size(), 14u);
    EXPECT_EQ((Log{log[0], log[1], log[2]}), (Log{"L 51 -60", "L 52 30", "L 53 100"}));
    EXPECT_EQ((Log{log[7], log[8], log[9]}), (Log{"L 51 -80", "L 52 10", "L 53 90"})) << "a clipped value recovers";
}

TEST_F(LayerPageModelTest, ATimeGroupDragKeepsLongTimesInsteadOfClippingThemToTheSlider) {
    PageModel m = opened(1600);
    Widgets::SmallSliderModel slider;
    slider.SetMinMax(0, 103);
    slider.GroupON = true;
    for (int j = 0; j < 7; ++j) setStored(28 + j, 10 * j);
    // Replaces the 20 and 30 from the loop with times above the slider's own maximum of 103.
    setStored(30, 200);
    setStored(31, 250);
    slider.HSMem = m.GroupValues(0, false);
    // The slider moves from 50 to 55, so each time grows by 5: 200 becomes 205 and 250 becomes
    // 255, just at the upper end of the range.
    slider.HSMemX = 50;
    slider.mValue = 55;
    slider.GroupChanged = [&](const std::vector<std::int64_t>& v) { m.GroupChanged(0, false, v, slider.HSMem, slider.HSMemX, slider.mValue); };
    slider.GroupChange();
    EXPECT_EQ(edits(), (Log{"L 28 5", "L 29 15", "L 30 205", "L 31 255", "L 32 45", "L 33 55", "L 34 65"}))
        << "each time held to its own range 0..255, not to the slider's 0..103";
}

TEST_F(LayerPageModelTest, ButtonsLedsAndKeyZoneActForTheCurrentChannelAndLayer) {
    PageModel m = opened(1600);
    m.KeyZone_ValueChangedL(36);
    m.KeyZone_ValueChangedR(96);
    EXPECT_EQ(edits(), (Log{"L 106 36", "L 107 96"}));
    m.ButL_Click(kButEdit, 100, 200);
    m.ButL_Click(kButFile, 1, 2);
    // An index that belongs to no menu button. The exact comparison of the log below shows that it
    // opens nothing.
    m.ButL_Click(9, 0, 0);
    m.ButK_MouseUp(36, 96);
    m.ButCT_Click(kButAlg);
    // Only a click on row 0 renames the layer; row 1 must leave no entry.
    m.LCD_Click(1, "Piano", 0, 0, 0, 0);
    // Blanks at both ends are cut and the double blank inside stays. A name of blanks only becomes
    // empty and is still handed on as a rename.
    m.LCD_Click(0, "  Grand  Piano ", 0, 0, 0, 0);
    m.LCD_Click(0, "    ", 0, 0, 0, 0);
    EXPECT_EQ(recorder.log, (Log{"Edit 2 1 100,200", "File 2 1 1,2", "Lzone 2 1 36 96", "AlgWin",
                                 "rename 1 [Grand  Piano]", "rename 1 []"}));
    // The argument is the LED's new state, not a request to flip it: 1 mutes the layer and 0 takes
    // the mute back.
    m.MuteL_Click(1);
    EXPECT_EQ(editingState().MuteL_ON[2][1], 1) << "a lit LED sends mode 2, muted";
    m.MuteL_Click(0);
    EXPECT_EQ(editingState().MuteL_ON[2][1], 0);
    m.SoloL_Click(1);
    EXPECT_EQ(editingState().SoloL_ON[2][1], 1);
}

// ---- the full refresh

struct FakePage : LayerPageTargets {
    // Parameters not listed here read as 0, so a test names only the values it cares about.
    std::map<int, int> values;
    Log log;
    int LayerGroup(int id) const override { return id == 6 ? 369 : id == 1 || id == 80 ? 355 : id < 106 ? 355 : 0; }
    int CommonGroup(int) const override { return 0; }
    int LayerValue(int id) const override { return values.contains(id) ? values.at(id) : 0; }
    int CommonValue(int) const override { return 0; }
    void PanelSetValueL(Panel, int id) override { log.push_back("L" + std::to_string(id)); }
    void PanelSetVisibleL(Panel, int id, bool v) override { log.push_back((v ? "show " : "hide ") + std::to_string(id)); }
    void PanelSetValueC(Panel, int) override {}
    void GraphicSetX(Graphic, int, int) override {}
    // Records just the first point of envelope 2, enough to check the shift of a level without
    // filling the log with every point drawn.
    void GraphicSetY(Graphic g, int point, int value) override {
        if (g == Graphic::Env2 && point == 1) log.push_back("Env2 y1 " + std::to_string(value));
    }
    void GraphicPaint(Graphic) override {}
    void SetAmpGraphicVisible(bool) override {}
    // The right key comes before the left one in the arguments, and the log keeps that order: 107
    // holds 108 and 106 holds 21, which gives "zone 0 108 21".
    void KeyZoneSetLR(int row, int right, int left) override {
        log.push_back("zone " + std::to_string(row) + " " + std::to_string(right) + " " + std::to_string(left));
    }
};

TEST_F(LayerPageModelTest, DisplayLayerSetsTheStereoControlsFirstAndDrawsLevelsShifted) {
    FakePage page;
    page.values = {{6, 1}, {106, 21}, {107, 108}, {51, -100}};
    DisplayLayer(page);
    ASSERT_GE(page.log.size(), 3u);
    // Parameter 6 decides whether controls 1 and 80 are shown. That must be settled before the
    // first control gets its value, so both entries stand ahead of "L0".
    EXPECT_EQ((Log{page.log[0], page.log[1], page.log[2]}), (Log{"show 1", "show 80", "L0"}));
    auto has = [&](const std::string& s) { return std::find(page.log.begin(), page.log.end(), s) != page.log.end(); };
    EXPECT_TRUE(has("zone 0 108 21"));
    // The reverse of the shift in EnvelopeChanged: 100 is added for drawing, so -100 lies on the
    // bottom line.
    EXPECT_TRUE(has("Env2 y1 0")) << "a stored -100 is drawn at 0";
    // The ends of the key zone are drawn together through KeyZoneSetLR and are not set as a
    // control of their own.
    EXPECT_FALSE(has("L106"));
    // Repeats the refresh with parameter 6 at 0: the two controls are hidden by explicit calls,
    // again at the head of the log, so nothing stays visible from the layer shown before.
    page.values[6] = 0;
    page.log.clear();
    DisplayLayer(page);
    EXPECT_EQ((Log{page.log[0], page.log[1]}), (Log{"hide 1", "hide 80"}));
}

}  // namespace
