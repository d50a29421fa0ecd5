// The editor's side of the JACK info window test (see info_window_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) opens the info window on the program
// in edit the simulated instrument, in another process, holds, drags an entry's slider, adds a page
// through the add overlay and writes, then writes a stored user program. Exits 0 when every step
// passed. With --probe it only tells, by its exit status, whether a JACK server answers. Every wait
// is bounded and says what it waited for.

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <cstddef>
#include <cstdio>

#include "editors/program/info/add_entry_overlay.h"
#include "editors/program/info/info_window.h"
#include "info_window_jack_session.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/grid/vpt_grid_control.h"
#include "widgets/widget_events.h"

using namespace info_window_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;
using jack_app::settles;

bool askedFor(const SentMessages& sent, int segment) { return jack_app::askedForProgramSection(sent, kChannel, segment); }

const VP_Module::VPTClass& holder() { return *parameterState().INFOVP[kChannel]; }

// The opener the application attached at start shows the window on the channel's program in edit;
// the sections it asks for, one after the other, fill its table.
bool opensAndFillsTheWindow(SentMessages& sent) {
    VinfoP_Module::InfoWindowOpener* opener = VinfoP_Module::opener();
    if (!check(opener != nullptr, "the application attached the info window's opener")) return false;
    opener->ShowMePrg(kChannel);
    bool passed = check(runUntil([] { return VinfoP::openInstance() != nullptr && VinfoP::openInstance()->isVisible(); }),
                        "the info window shows");
    passed = check(runUntil([&] { return askedFor(sent, 0) && askedFor(sent, 4) && askedFor(sent, 5); }),
                   "the window asks for the common section, then the info pages and the table") && passed;
    const bool filled = runUntil([] {
        return holder().Item_Count_VP == kEntries && VinfoP::openInstance()->IPT()->model().Rows == kEntries &&
               VinfoP::openInstance()->model().IPT_GetCaption(0, VinfoP_Module::kColDescription) == kPageText;
    });
    passed = check(filled, "the table shows the program's two entries and its page's text") && passed;
    return check(settles(sent), "the exchange of the sections settles") && passed;
}

// A press on the first entry's slider and a drag to its foot send the entry's "no value" once.
bool dragsTheSlider(SentMessages& sent) {
    VinfoP& w = *VinfoP::openInstance();
    Widgets::VptGridControl& grid = *w.IPT();
    const int left = grid.model().ColLeft[VinfoP_Module::kColSlider];
    const int y = grid.model().rowTop(kDraggedEntry) + 10;
    sent.messages.clear();
    widget_events::press(grid, {left + 60, y});
    widget_events::drag(grid, {left + 1, y});
    widget_events::drag(grid, {left + 2, y});
    widget_events::release(grid, {left + 2, y});
    const std::size_t controllers = sent.controllers().size();
    bool passed = check(controllers >= 3 && controllers <= 7, "the drag sends one entry change");
    passed = check(holder().vp_Value[kDraggedEntry] == 255, "the entry holds no value") && passed;
    passed = check(w.model().SliderText(kDraggedEntry) == "----", "the cell shows no value") && passed;
    return check(settles(sent), "nothing more goes out after the drag") && passed;
}

// The sections sent, as "id/mode/section/op", in order.
std::vector<std::string> sections(const SentMessages& sent) {
    std::vector<std::string> found;
    for (const platform::ByteBuffer& m : sent.messages) {
        if (m.size() <= 11 || m.u8(0) != 0xF0 || m.u8(4) != 2) continue;
        found.push_back(std::to_string(m.u8(5) * 128 + m.u8(6)) + "/" + std::to_string(m.u8(7)) + "/" +
                        std::to_string(m.u8(8)) + "/" + std::to_string(m.u8(10)));
    }
    return found;
}

// "Add", a controller chosen in the overlay's list, a description typed and "Add" again: the page
// is a new row at once, the three sections go to the edit buffer and the window asks for them
// again, and the row stays when they come back.
bool addsAPage(SentMessages& sent) {
    VinfoP& w = *VinfoP::openInstance();
    sent.messages.clear();
    jack_app::click(*w.ButF(VinfoP_Module::kButAdd));
    VPaddCont& overlay = *w.VPadd();
    bool passed = check(overlay.isVisible(), "Add opens the add overlay");
    // The list holds the controllers without a page, 2 upwards (1 has the program's page), 20 a row.
    const int row = kAddedControl - 2;
    widget_events::press(*overlay.CntGrid(), {60, row * 20 + 10});
    widget_events::release(*overlay.CntGrid(), {60, row * 20 + 10});
    overlay.EditF()->setText(QString::fromStdString(kAddedText));
    jack_app::click(*overlay.ExitOK());
    passed = check(!overlay.isVisible() && w.IPT()->model().Rows == kEntries + 1, "the new page is a third row at once") &&
             passed;
    passed = check(settles(sent), "the exchange after the add settles") && passed;
    const std::vector<std::string> expected{"0/0/4/3", "0/0/5/3", "0/0/0/1", "0/0/0/0", "0/0/4/0", "0/0/5/0"};
    passed = check(sections(sent) == expected, "the add sends info, table and common, then asks for them again") &&
             passed;
    std::vector<std::string> row3;
    for (int c = VinfoP_Module::kColId; c <= VinfoP_Module::kColAssigned; ++c) {
        row3.push_back(w.model().IPT_GetCaption(kEntries, c));
    }
    passed = check(w.IPT()->model().Rows == kEntries + 1 &&
                       row3 == std::vector<std::string>{"7", kAddedText, "", "CC# 7"},
                   "after the reply the third row still names controller 7 and shows its description") &&
             passed;
    return passed;
}

// "Write" on the program in edit takes the blocks into the window's program and sends nothing.
bool writeInEditSendsNothing(SentMessages& sent) {
    sent.messages.clear();
    jack_app::click(*VinfoP::openInstance()->ButF(VinfoP_Module::kButWrite));
    return check(settles(sent) && sent.messages.empty(), "Write on the program in edit sends nothing");
}

// The window on the stored user program takes its sections from the instrument; a renamed
// description and "Write" store the info pages, the table and the common block at once, with no
// question and no confirmation, and the window stays open.
bool writesTheStoredProgram(SentMessages& sent) {
    VinfoP_Module::InfoWindowOpener& opener = *VinfoP_Module::opener();
    opener.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sent.messages.clear();
    opener.ShowMeObj(kStoredId);
    bool passed = check(runUntil([] {
        const VinfoP* w = VinfoP::openInstance();
        return w != nullptr && w->isVisible() && holder().Item_Count_VP == 1 &&
               VinfoP::openInstance()->model().IPT_GetCaption(0, VinfoP_Module::kColDescription) == kStoredPageText;
    }), "the window shows the stored program's entry and page");
    passed = check(settles(sent), "the stored program's sections have come") && passed;
    VinfoP& w = *VinfoP::openInstance();
    w.model().RenameCon_RenameObj(VinfoP_Module::kOverlayKind, 0, kRenamedText);
    platform::ScriptedDialogs answers;
    answers.questionAnswers = {0};  // a question, were one asked, would be declined
    platform::setDialogs(&answers);
    sent.messages.clear();
    jack_app::click(*w.ButF(VinfoP_Module::kButWrite));
    passed = check(settles(sent), "the write settles") && passed;
    platform::setDialogs(nullptr);
    const std::string id = std::to_string(kStoredId);
    const std::vector<std::string> expected{id + "/32/4/3", id + "/32/5/3", id + "/32/0/1"};
    passed = check(answers.questions.empty() && answers.messages.empty(), "the write asks nothing and says nothing") &&
             passed;
    passed = check(VinfoP::openInstance() == &w && w.isVisible(), "the window stays open after the write") && passed;
    return check(sections(sent) == expected, "Write stores the info pages, the table and the common block") && passed;
}

bool screenshot() {
    const QImage shot = VinfoP::openInstance()->grab().toImage();
    const bool saved = shot.save("/tmp/info_window_jack.png");
    return check(saved && widget_events::colourCount(shot) > 1, "the window's screenshot is whole and not blank");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            platform::StderrNotices printed;  // a notice would take the focus from the window
            platform::setNotices(&printed);
            const bool passed = opensAndFillsTheWindow(sent) && dragsTheSlider(sent) && addsAPage(sent) &&
                                screenshot() && writeInEditSendsNothing(sent) && writesTheStoredProgram(sent);
            platform::setNotices(nullptr);
            return passed;
        },
        [] {
            if (VinfoP* w = VinfoP::openInstance()) w->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}
