// The editor's side of the JACK program common page test (see common_page_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) opens the program common page by its
// Edit menu command and edits the program the simulated instrument, in another process, sends it.
// Exits 0 when every step passed. With --probe it only tells, by its exit status, whether a JACK
// server answers. Every wait is bounded and says what it waited for.

#include <QImage>

#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window/app_object.h"
#include "common_page_jack_session.h"
#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

using namespace common_page_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;

// A request of the program in edit's common section on the channel.
bool askedForTheProgram(const SentMessages& sent) {
    return sent.any([](const platform::ByteBuffer& m) { return jack_program::isEditRequest(m, 2, kChannel, 0); });
}

StSVirPRGCont& control(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }
int commonValue(int n) { return editState().ZR5EDIT[kChannel]->CMN_E[static_cast<std::size_t>(n)]; }

bool opensThePage() {
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool shown = runUntil([] { return PrgCOMMExists() && PrgCOMM().isVisible() && PrgCOMM().isActiveWindow(); });
    return check(handled && shown, "the Edit menu's Common command opens the program common page, active");
}

std::vector<std::string> expectedLayers() {
    std::vector<std::string> names;
    for (const std::string& name : kLayerNames) names.push_back(jack_program::summaryName(name));
    return names;
}

bool showsTheProgram(const SentMessages& sent) {
    ProgCommonWindow& page = PrgCOMM();
    const bool asked = runUntil([&] { return askedForTheProgram(sent); });
    bool passed = check(asked, "the active page asks for the program in edit");
    const bool shown = runUntil([&] {
        return page.LCD()->nameCap.toStdString() == kProgramName && page.LSUM()->names() == expectedLayers();
    });
    if (!shown) {
        std::printf("editor: the LCD shows \"%s\"\n", page.LCD()->nameCap.toStdString().c_str());
        for (const std::string& name : page.LSUM()->names()) std::printf("editor: layer \"%s\"\n", name.c_str());
    }
    passed = check(shown, "the page shows the program's name and its layers") && passed;
    return check(commonValue(kBendUp) == kBendUpBefore, "the received values are in edit") && passed;
}

bool dragsTheBendRange(SentMessages& sent) {
    CMN_ComCon& panel = *PrgCOMM().CMN_Com();
    const StSVirPRGCont& d = control(kBendUp);
    const QPoint at(d.Left + d.KnLeft + 10, d.Top + (d.Align == 0 ? 15 : 8));
    sent.messages.clear();
    widget_events::press(panel, at);
    widget_events::drag(panel, at + QPoint(kDragPixels, 0));
    widget_events::release(panel, at + QPoint(kDragPixels, 0));
    bool passed = check(sent.messages == bendUpChange(), "the drag sends exactly the bend range's parameter change");
    return check(commonValue(kBendUp) == kBendUpAfter, "the program in edit holds the new range") && passed;
}

// "Portamento" is drawn: its place on the panel holds more than the panel colour.
bool portamentoShown() {
    const StSVirPRGCont& d = control(kPortamento);
    const QImage place = PrgCOMM().CMN_Com()->buffer().copy(d.Left, d.Top, d.width, d.Height);
    return d.Visible && widget_events::colourCount(place) > 1;
}

bool pressesMonophonic(SentMessages& sent) {
    ProgCommonWindow& page = PrgCOMM();
    CMN_ComCon& panel = *page.CMN_Com();
    const StSVirPRGCont& d = control(kMonophonic);
    bool passed = check(!control(kPortamento).Visible, "Portamento is hidden while the program is polyphonic");
    const QPoint led(d.Left + d.KnLeft + 5, d.Top + d.KnTop + 5);
    sent.messages.clear();
    widget_events::press(panel, led);
    widget_events::release(panel, led);
    passed = check(sent.controllers() == monophonicChange(), "the press sends exactly Monophonic's parameter change") &&
             passed;
    passed = check(commonValue(kMonophonic) == 1 && portamentoShown(), "Monophonic on shows Portamento") && passed;
    // The page reads the program again a moment later; what the instrument now holds keeps it so.
    const bool reasked = runUntil([&] { return askedForTheProgram(sent); });
    page.LCD()->nameCap.clear();
    const bool reread = runUntil([&] { return page.LCD()->nameCap.toStdString() == kProgramName; });
    passed = check(reasked && reread, "the page reads the program again") && passed;
    return check(commonValue(kMonophonic) == 1 && portamentoShown(), "the program read again still shows Portamento") &&
           passed;
}

bool screenshot() {
    const QImage shot = PrgCOMM().grab().toImage();
    const bool saved = shot.save("/tmp/common_page_jack.png");
    return check(saved && shot.size() == QSize(955, 600) && widget_events::colourCount(shot) > 1,
                 "the page's screenshot is whole and not blank");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            return opensThePage() && showsTheProgram(sent) && dragsTheBendRange(sent) && pressesMonophonic(sent) &&
                   screenshot();
        },
        [] { releasePrgCOMM(); });
}
