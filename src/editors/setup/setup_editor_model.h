#pragma once
// The logic of the setup editor window (SetupWin), without a screen: its open, activate, deactivate
// and close steps with the requests they send, the menu, zone and page buttons, the zone chooser,
// which zone buttons show for the setup's zone count, the current zone's selection, and what the
// window redraws when the setup in edit's base or a zone was shown. The window
// (setup_editor_window.h) places the controls, hands this its events and draws through
// EditorTargets; the pages live in the page host.
//
// Off line no reply to the window's requests comes, so activating the window shows the setup in
// edit as the editor holds it at once, and nothing is asked for.
//
// A zone chosen is shown at once as the editor holds it, so the values under the zone's number are
// always that zone's and an edit goes to the zone shown; its block from the instrument shows it
// again. On line the window waits for the base and the zone it asked for (answer_wait.h): one that
// stays unanswered is told in the window's status place, and its arrival takes the text back.

#include <string>

#include "editors/setup/frame/setup_editor_targets.h"
#include "editors/setup/frame/setup_page_host.h"

namespace SetupEditor {

class EditorModel {
public:
    explicit EditorModel(EditorTargets& targets) : targets_(targets), pages_(targets) {}
    EditorModel(const EditorModel&) = delete;
    EditorModel& operator=(const EditorModel&) = delete;

    // 1 from the open step to the close step.
    int Setup_Win = 0;

    PageHost& pages() { return pages_; }
    const PageHost& pages() const { return pages_; }

    // ---- events
    // The editor starts on zone 1 (made current and announced), with its button pressed; no page
    // is embedded yet.
    void Event_Open();
    // ActivateMe: focus, the next parameter change with its full address, the base and current
    // zone asked for (unless a zone removal asked for no requests: that flag is then cleared),
    // received notes shown on the zone page, the zone chooser on the current zone, the Edit
    // menu's setup editor context.
    void ActivateMe();
    // The setup's zone summary is asked for; received notes are shown nowhere.
    void Event_Deactivate();
    void Event_Close();
    // (x, y): the screen point under the button's left edge.
    void ButtM_Click(int index, int x, int y);
    void ButZ_Click(int index);
    void SwZones_ValueChanged(int zone);
    void Butt_Click(int index) { pages_.DisplayCon(index); }

    // ---- operations
    // Zone buttons 0..count-1 shown, the rest hidden; the chooser's range is the setup in edit's
    // zones (0 .. NoOfZones - 1), showing the current zone.
    void SetNoofZones(int count);
    // Presses zone `zone`'s button (releasing every other), updates the shown page and puts the
    // chooser on it; editState().CUR_Zone is already `zone`. The zone page then shows the zone as
    // the editor holds it, and on line the window waits for the zone's block.
    void Select_Zone(int zone);
    // After the setup in edit's base was shown: the LCD, the zone buttons, the common page; the
    // wait for the base ends.
    void Display_Base();
    // After zone `zone` was shown: the zone page and the shown page, when it is the current zone,
    // whose wait then ends.
    void Display_Zone(int zone);

private:
    void showLocalSetup();
    void showZone(int zone);

    EditorTargets& targets_;
    PageHost pages_;
    // The window's status place, reached when a wait speaks (the window makes it after its model).
    AnswerWait::LatePlace windowPlace_{[this] { return &targets_.AnswerStatus(); }};
    AnswerWait::SharedPlace place_{windowPlace_};
    AnswerWait::Wait base_{place_};  // the base asked for on activation
    AnswerWait::Wait zone_{place_};  // the current zone asked for
};

// The LCD's label 0: the current setup id in four digits, three blanks, the setup's name.
std::string LcdLine();

}  // namespace SetupEditor
