// The shared window key handler: which keys close, which reach the active control and which the
// computer-keyboard piano; and the step codes of keys.

#include "editing/core/views/window_keys.h"

#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "params/parameter_control_fixture.h"
#include "params/parameter_state.h"

namespace {

using parameter_control_test::ParameterControlTest;
using parameter_control_test::ParameterEvent;
using parameter_control_test::RecordingPage;

struct CountingWindow : Win_Manage_Module::KeyWindow {
    void Close() override { ++closes; }
    int closes = 0;
};

struct RecordingPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string& key) override { released.push_back(key); }
    std::vector<std::string> played;
    std::vector<std::string> released;
};

class WindowKeys : public ParameterControlTest {
protected:
    WindowKeys() { Key_Piano_Module::installKeyPiano(&piano); }
    ~WindowKeys() override { Key_Piano_Module::installKeyPiano(nullptr); }

    // A knob at value 10 of 0..127 made the active control, as the pointer over it does.
    void activate(StSVirPRGCont& control) {
        setUp(control, ParameterDomains::kSetup, StSVirPRGCont::kKnob, 60, 80, 0, 127);
        control.mValue = 10;
        control.EH_MouseMove(0, 3, 5, 5);
        ASSERT_EQ(parameterState().STSACT, &control);
    }

    RecordingPiano piano;
    CountingWindow window;
};

TEST_F(WindowKeys, KeysWithoutAnActiveControlCloseOrPlayAndAreAllHandled) {
    struct Case {
        std::string key;
        bool closeShortcut;
        int closes;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"\x1b", false, 1, {}},     // Escape closes and plays nothing
        {"\x1b", true, 1, {}},      // the modifier does not close twice
        {"w", true, 1, {"w"}},      // the close shortcut closes; "w" still goes on to the piano
        {"W", true, 1, {"W"}},
        {"w", false, 0, {"w"}},
        {"z", false, 0, {"z"}},     // the piano's first note key
        {"z", true, 0, {"z"}},
        {"\r", false, 0, {}},       // Return, Enter and the arrows with no control: nothing
        {"\x03", false, 0, {}},
        {"\x1e", false, 0, {}},
        {"\x1c", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.key[0]) << " " << c.closeShortcut);
        window.closes = 0;
        piano.played.clear();
        EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 0, c.key, c.closeShortcut));
        EXPECT_EQ(window.closes, c.closes);
        EXPECT_EQ(piano.played, c.played);
    }
    EXPECT_TRUE(page.calls.empty());
}

TEST_F(WindowKeys, ArrowsStepTheActiveControlAndReturnOpensItsPicker) {
    RecordingPage& setupPage = pageFor(ParameterDomains::kSetup);
    StSVirPRGCont control;
    activate(control);
    for (const std::string key : {"\x1e", "\x1d", "\x1f", "\x1c", "\x1c"}) {
        EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 7, key));
    }
    std::vector<int> values;
    for (const ParameterEvent& e : setupPage.events) values.push_back(e.value);
    EXPECT_EQ(values, (std::vector<int>{11, 12, 11, 10, 9}));
    EXPECT_EQ(setupPage.events.back().layer, 7);  // the window's integers reach the control

    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 7, "\r"));
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 7, "\x03"));
    EXPECT_EQ(picker.requests.size(), 2U);

    // Escape closes without calling the control; a note key plays without stepping it.
    setupPage.events.clear();
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 7, "\x1b"));
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 7, "z"));
    EXPECT_TRUE(setupPage.events.empty());
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});
}

TEST(WindowKeyStep, SelectKeyGivesTheStepCodeOfTheFirstByte) {
    const std::pair<std::string, int> cases[] = {
        {"\x03", 100}, {"\r", 100},  {"\x1b", 999}, {"\x1c", -1}, {"\x1f", -1},
        {"\x1d", 1},   {"\x1e", 1},  {"a", -999},   {"", -999},   {"\rx", 100},
    };
    for (const auto& [key, step] : cases) {
        EXPECT_EQ(Declaration_Module::Select_Key(key), step) << (key.empty() ? -1 : static_cast<int>(key[0]));
    }
}

TEST(WindowKeyStep, WithoutAPianoANoteKeyIsStillHandled) {
    CountingWindow window;
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 0, "z"));
    EXPECT_EQ(window.closes, 0);
}

}  // namespace
