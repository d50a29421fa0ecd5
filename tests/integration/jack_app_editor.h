#pragma once
// The editor's side of the JACK tests that run the real application (main window offscreen, MIDI
// on JACK) against the simulated instrument in another process. Nobody watches the run: messages
// and questions are printed, questions take their default answer and pop-up menus are dismissed.
// Every wait is bounded.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jack_editor.h"
#include "jack_sent_messages.h"
#include "platform/dialogs/dialogs.h"

class QWidget;
class SetupBankCon;

namespace jack_app {

using jack_editor::check;

inline constexpr int kPatienceMs = 20000;

// The identity the simulated instrument answers with shows in the windows as this.
inline const std::string kConnectedText = "Velmarin ZRN OS Software version: 1002";

class PrintedDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override;
    int question(const std::string& text, const std::vector<std::string>&) override;
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>&) override { return std::nullopt; }
};

// Runs Qt's events until done() holds or the patience runs out.
bool runUntil(const std::function<bool()>& done, int patienceMs = kPatienceMs);

// Each arrival of a program's sections asks for the next one: the exchange has settled once
// nothing has gone out for half a second, so that no answer is still owed when the test goes on
// (or the instrument is told to stop).
bool settles(const SentMessages& sent);

// Whether the application has asked for section `segment` of the program in edit on `channel`.
bool askedForProgramSection(const SentMessages& sent, int channel, int segment);

// A press and a release in the middle of the widget.
void click(QWidget& w);

// The main window's setup browser.
SetupBankCon& setupBrowser();

// The mode bar's SETUP button puts the editor in setup mode with the setup browser in view, and the
// Multi editor command opens the setup editor, active. False, with the checks told, otherwise.
bool opensTheSetupEditorInSetupMode();

// Saves the simulated instrument's ports as the chosen ones, as an earlier run would have, once
// JACK lists them.
bool saveInstrumentPorts();

// Waits until the main window's MIDI status shows the instrument as connected.
bool showsConnected();

// Starts the program as at start-up and waits until the main window shows; checks it as `what`.
bool startAndShowMainWindow(const std::string& what);

// The start the tests of an application on line share: the instrument's ports saved as chosen, the
// program started until its main window shows, and the instrument shown as connected.
bool startConnected();

// The whole editor program: answers --probe; otherwise sets up the application with a JACK client
// of the name, runs the steps, ends the instrument with MIDI Stop, closes the program (when it
// started), runs release (windows of the steps' own) and takes everything down again. Answers the
// exit status: 0 when the steps passed.
int runEditor(int argc, char** argv, const char* clientName, const std::function<bool()>& steps,
              const std::function<void()>& release = {});

// runEditor for steps that start connected (startConnected) and are given what the program sends
// from then on.
int runOnLine(int argc, char** argv, const char* clientName, const std::function<bool(SentMessages&)>& steps,
              const std::function<void()>& release = {});

// runOnLine for the tests of the setup editor: notices are printed while the steps run (a notice
// would take the focus from the windows), and after release the setup editor goes too.
int runSetupEditorOnLine(int argc, char** argv, const char* clientName,
                         const std::function<bool(SentMessages&)>& steps, const std::function<void()>& release = {});

}  // namespace jack_app
