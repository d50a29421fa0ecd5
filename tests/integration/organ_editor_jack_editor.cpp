// The editor's side of the JACK organ-mode editor test (see organ_editor_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) opens the program editor by the Edit
// menu command before it knows the program the simulated instrument, in another process, holds;
// the organ-mode editor takes the common page's place, and two drawbars are pulled. Exits 0 when
// every step passed. With --probe it only tells, by its exit
// status, whether a JACK server answers. Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QImage>

#include <cstddef>
#include <cstdio>
#include <string>

#include "app/main_window/app_object.h"
#include "editing/program/display/program_display.h"
#include "editors/program/organ/organ_editor_window.h"
#include "jack_app_editor.h"
#include "jack_program_summary.h"
#include "jack_sent_messages.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/organ_parameter_description.h"
#include "organ_editor_jack_session.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "platform/notices/notices.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

using namespace organ_editor_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;
using jack_app::settles;

bool askedFor(const SentMessages& sent, int segment) { return jack_app::askedForProgramSection(sent, kChannel, segment); }

int organValue(int n) { return parameterState().PRG_QH7[kChannel][static_cast<std::size_t>(n)]; }

// The first EDIT, before anything of the program is known: the common page opens and asks for the
// program; its common block shows it organ-mode, and the organ-mode editor opens in the page's
// place, active.
bool opensTheEditor() {
    bool passed = check(!editState().QH7_MODE[kChannel], "nothing of the program is known yet");
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool organ = runUntil([] { return editState().QH7_MODE[kChannel]; });
    passed = check(handled && organ, "the Edit menu's Common command brings the program, organ-mode") && passed;
    const bool shown = runUntil([] {
        return QH7Win_win() && QH7Win().isVisible() && QH7Win().isActiveWindow() &&
               !changeHub().isOpen<ProgramDisplay::CommonPage>();
    });
    if (!shown) {
        QWidget* active = QApplication::activeWindow();
        std::printf("editor: window open %d, visible %d, common page open %d, active window \"%s\"\n",
                    QH7Win_win() ? 1 : 0, QH7Win_win() && QH7Win().isVisible() ? 1 : 0,
                    changeHub().isOpen<ProgramDisplay::CommonPage>() ? 1 : 0,
                    active ? active->windowTitle().toStdString().c_str() : "none");
    }
    return check(shown, "the organ-mode editor opens in the common page's place, active") && passed;
}

// The program's common block, organ block, layer 0 and parameter table fill the window (the
// instrument counts the requests).
bool showsTheProgram(SentMessages& sent, const int& layersShown) {
    bool passed = check(askedFor(sent, 0), "the program in edit was asked for");
    const bool named = runUntil([] { return QH7Win().LCD()->nameCap.toStdString() == kProgramName; });
    passed = check(named, "the editor's LCD shows the program's name") && passed;
    const bool filled = runUntil([&] { return layersShown > 0 && askedFor(sent, 2) && askedFor(sent, 5); });
    passed = check(filled, "the organ block, layer 0 and the parameter table came and were shown") && passed;
    return check(settles(sent), "the exchange of the program's sections settles") && passed;
}

// Drags drawbar `n` from its value box far up: all the way in.
void drag(int n) {
    QWidget& panel = *QH7Win().QHC_DrawBar();
    const StSVirPRGCont& d = *New_ProgramModule::organControl(n);
    const QPoint at(d.Left + 20, d.Top + 120);
    widget_events::press(panel, at);
    widget_events::drag(panel, {at.x(), -900});
    widget_events::release(panel, {at.x(), -900});
}

// The drawbars show their continuous range (Steps off): each reads its top less its value.
bool showsTheDrawbars() {
    bool shown = true;
    for (int n = organ_parameters::kFirstDrawbar; n <= organ_parameters::kLastDrawbar; ++n) {
        const StSVirPRGCont& d = *New_ProgramModule::organControl(n);
        shown = shown && d.Visible && d.Max == kDrawbarTop && d.ValueLabel == std::to_string(kDrawbarTop - organValue(n));
    }
    return check(shown, "the drawbars show and read their continuous range");
}

bool pullsTheDrawbar(SentMessages& sent) {
    bool passed = check(organValue(kDrawbar) != kPulledIn, "the 16' drawbar is not pulled in yet");
    sent.messages.clear();
    drag(kDrawbar);
    const bool exact = sent.controllers() == drawbarChange();
    if (!exact) {
        for (const platform::ByteBuffer& m : sent.controllers()) std::printf("editor: sent %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    passed = check(exact, "the drag sends exactly the drawbar's parameter change") && passed;
    passed = check(organValue(kDrawbar) == kPulledIn, "the program in edit holds the drawbar pulled in") && passed;
    return check(settles(sent), "nothing more goes out after the drag") && passed;
}

// The 1' drawbar's entry is not in the table: the drag sends nothing, the drawbar stays, and the
// notice channel says which drawbar did not move and why.
bool keepsTheUnplayedDrawbar(SentMessages& sent, const platform::RecordingNotices& notices) {
    const int before = organValue(kUnplayedDrawbar);
    sent.messages.clear();
    drag(kUnplayedDrawbar);
    bool passed = check(settles(sent) && sent.messages.empty(), "the unplayable drawbar's drag sends nothing");
    const StSVirPRGCont& d = *New_ProgramModule::organControl(kUnplayedDrawbar);
    passed = check(organValue(kUnplayedDrawbar) == before && d.mValue == before, "the drawbar stays where it was") &&
             passed;
    const auto& told = notices.log.notices();
    const bool named = told.size() == 1 && told.front().text == "The 1' drawbar stays: the parameter table has no entry 11.";
    for (const platform::Notice& n : told) std::printf("editor: notice: %s\n", n.text.c_str());
    return check(named, "a notice names the drawbar and the missing entry") && passed;
}

bool screenshot() {
    const QImage shot = QH7Win().grab().toImage();
    const bool saved = shot.save("/tmp/organ_editor_jack.png");
    return check(saved && shot.size() == QSize(1420, 670) && widget_events::colourCount(shot) > 1,
                 "the editor's screenshot is whole and not blank");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            platform::RecordingNotices notices;  // a notice window would take the focus from the editor
            platform::setNotices(&notices);
            int layersShown = 0;
            const Subscription shown = changeHub().subscribe({Subject::OrganLayerShown}, [&](const Change&) { ++layersShown; });
            bool passed = opensTheEditor();
            passed = passed && showsTheProgram(sent, layersShown) && showsTheDrawbars() && pullsTheDrawbar(sent) &&
                     keepsTheUnplayedDrawbar(sent, notices) && screenshot();
            platform::setNotices(nullptr);
            return passed;
        },
        [] { releaseQH7Win(); });
}
