// The main window's MIDI status says what is true, and follows it while the program runs.

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>
#include <string>
#include <vector>

#include "app/first_window.h"
#include "app_fixture.h"
#include "midi/ports/midi_status.h"
#include "midi/transport.h"
#include "model/edit_state.h"
#include "platform/loopback_midi.h"

namespace {

using app_test::AppTest;

// Follows the status text through a loopback world: one saved port exists, one is missing, and
// then the existing one disappears while the window is open. The label is read again without
// reopening the window, so the second text can only come from the running connection check.
TEST_F(AppTest, TheMainWindowShowsTheMidiPortsAsTheyAreAndFollowsTheirChanges) {
    auto program = std::make_unique<platform::LoopbackMidi>("ZR5N");
    auto world = program->peer("world");
    platform::setMidiClient(std::move(program));
    // The handle keeps the source present in the loopback world; resetting it further down is what
    // takes the port away.
    auto instrumentOut = world->addSource({"Dev", "Out", {}, ""});
    // Six lines here and eighteen "off" lines from the loop make a settings file of 24 lines. The
    // fourth names the port that exists, the sixth one that does not.
    std::string settings = "0\n0\n0\nDev:Out\n\nGone:In\n";
    for (int line = 7; line <= 24; ++line) settings += "off\n";
    ASSERT_EQ(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), settings), "");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");

    app::VMAIN().showMe();
    const QLabel* status = app::VMAIN().findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(),
              "MIDI ports in use:\nTo the instrument: \"Gone:In\" was not found\nFrom the instrument: Dev:Out\n"
              "Controller keyboard: none chosen");

    instrumentOut.reset();
    // The clock is the fixture's, so the check period passes at once without real waiting.
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(status->text().toStdString().rfind("None of the saved MIDI ports was found:\n", 0), 0u);
    EXPECT_NE(status->text().toStdString().find("From the instrument: \"Dev:Out\" went away"), std::string::npos);

    resetTransport();
    platform::setMidiClient(nullptr);
}

// Closing the main window quits the program, asking first as Exit does when the preferences say so.
TEST_F(AppTest, ClosingTheMainWindowAsksAsExitDoes) {
    app::VMAIN().showMe();
    editState().Pref_StartUp[2] = 0;
    dialogs.questionAnswers = {1};
    EXPECT_FALSE(app::VMAIN().close()) << "Cancel keeps the window";
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(windows.calls.empty());

    editState().Pref_StartUp[2] = 1;
    EXPECT_TRUE(app::VMAIN().close());
    // The list of questions accumulates, so a count still at 1 means the second close asked
    // nothing.
    EXPECT_EQ(dialogs.questions.size(), 1u) << "no question";
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Quit 0"});
}

}  // namespace
