// The editor's side of the JACK info window test (see info_window_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) opens the info window on the program
// in edit the simulated instrument, in another process, holds, and drags an entry's slider. Exits 0
// when every step passed. With --probe it only tells, by its exit status, whether a JACK server
// answers. Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QImage>

#include <cstddef>
#include <cstdio>

#include "editors/program/info/info_window.h"
#include "info_window_jack_session.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "model/edit_state.h"
#include "params/parameter_state.h"
#include "params/tables/info_page_holders.h"
#include "platform/notices.h"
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
            const bool passed = opensAndFillsTheWindow(sent) && dragsTheSlider(sent) && screenshot();
            platform::setNotices(nullptr);
            return passed;
        },
        [] {
            if (VinfoP* w = VinfoP::openInstance()) w->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}
