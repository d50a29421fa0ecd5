// The editor's side of the JACK organ-mode editor test (see organ_editor_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) opens the organ-mode editor by the
// Edit menu command for the organ-mode program the simulated instrument, in another process, sends
// it, and pulls a drawbar. Exits 0 when every step passed. With --probe it only tells, by its exit
// status, whether a JACK server answers. Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QImage>

#include <cstddef>
#include <cstdio>

#include "app/app_object.h"
#include "editing/program/organ_editor_requests.h"
#include "editors/program/organ/organ_editor_window.h"
#include "jack_app_editor.h"
#include "jack_program_summary.h"
#include "jack_sent_messages.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "organ_editor_jack_session.h"
#include "params/parameter_state.h"
#include "platform/notices.h"
#include "params/tables/organ_mode_table.h"
#include "widgets/lcd_display.h"
#include "widgets/widget_events.h"

using namespace organ_editor_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;
using jack_app::settles;

bool askedFor(const SentMessages& sent, int segment) { return jack_app::askedForProgramSection(sent, kChannel, segment); }

int organValue(int n) { return parameterState().PRG_QH7[kChannel][static_cast<std::size_t>(n)]; }

// The program is known to be organ-mode once its common block has come; the Edit menu's command
// then opens the organ-mode editor, which becomes active.
bool opensTheEditor() {
    CommandModule::Request_QH7_COM(kChannel);  // the common block alone: an organ-mode program has no layer summary
    const bool organ = runUntil([] { return editState().QH7_MODE[kChannel]; });
    bool passed = check(organ, "the program in edit is marked organ-mode once its common block came");
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool shown = runUntil([] { return QH7Win_win() && QH7Win().isVisible() && QH7Win().isActiveWindow(); });
    if (!shown) {
        QWidget* active = QApplication::activeWindow();
        std::printf("editor: menu handled %d, window open %d, visible %d, active window \"%s\"\n", handled ? 1 : 0,
                    QH7Win_win() ? 1 : 0, QH7Win_win() && QH7Win().isVisible() ? 1 : 0,
                    active ? active->windowTitle().toStdString().c_str() : "none");
    }
    return check(handled && shown, "the Edit menu's Common command opens the organ-mode editor, active") && passed;
}

// The active editor asks for the program; its common block, organ block, layer 0 and parameter
// table fill the window.
bool showsTheProgram(SentMessages& sent, const int& layersShown) {
    bool passed = check(runUntil([&] { return askedFor(sent, 0); }), "the active editor asks for the program in edit");
    const bool named = runUntil([] { return QH7Win().LCD()->nameCap.toStdString() == kProgramName; });
    passed = check(named, "the editor's LCD shows the program's name") && passed;
    const bool filled = runUntil([&] { return layersShown > 0 && askedFor(sent, 2) && askedFor(sent, 5); });
    passed = check(filled, "the organ block, layer 0 and the parameter table came and were shown") && passed;
    return check(settles(sent), "the exchange of the program's sections settles") && passed;
}

bool pullsTheDrawbar(SentMessages& sent) {
    QWidget& panel = *QH7Win().QHC_DrawBar();
    const StSVirPRGCont& d = *New_ProgramModule::organControl(kDrawbar);
    std::printf("editor: the 16' drawbar shows %d\n", organValue(kDrawbar));
    bool passed = check(d.Visible && organValue(kDrawbar) != kPulledIn, "the drawbar shows and is not pulled in yet");
    const QPoint at(d.Left + 20, d.Top + 120);
    sent.messages.clear();
    widget_events::press(panel, at);
    widget_events::drag(panel, {at.x(), -900});
    widget_events::release(panel, {at.x(), -900});
    const bool exact = sent.controllers() == drawbarChange();
    if (!exact) {
        for (const platform::ByteBuffer& m : sent.controllers()) std::printf("editor: sent %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    passed = check(exact, "the drag sends exactly the drawbar's parameter change") && passed;
    passed = check(organValue(kDrawbar) == kPulledIn, "the program in edit holds the drawbar pulled in") && passed;
    return check(settles(sent), "nothing more goes out after the drag") && passed;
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
            platform::StderrNotices printed;  // a notice would take the focus from the editor
            platform::setNotices(&printed);
            int layersShown = 0;
            bool passed = opensTheEditor();
            const Subscription shown = changeHub().subscribe({Subject::OrganLayerShown}, [&](const Change&) { ++layersShown; });
            passed = passed && showsTheProgram(sent, layersShown) && pullsTheDrawbar(sent) && screenshot();
            platform::setNotices(nullptr);
            return passed;
        },
        [] { releaseQH7Win(); });
}
