// The editor's side of the JACK layer edit test (see layer_page_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) receives the simulated instrument's
// program, opens the layer page of its second layer and edits that layer's level, drags a breakpoint
// of its amplitude envelope graphic and turns LFO 1's Min Rate knob, on line and off line. Exits 0
// when every step passed. With --probe it only tells, by its exit status, whether a JACK server answers.
// Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QKeyEvent>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/main_window/app_object.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panels.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "layer_page_jack_session.h"
#include "midi/ports/midi_send.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/widget_events.h"

using namespace layer_page_jack;
using jack_app::check;
using jack_app::runUntil;
using jack_app::SentMessages;

namespace {

constexpr std::size_t at(int n) { return static_cast<std::size_t>(n); }

ZR5ProgClass& editProgram() { return *editState().ZR5EDIT[at(kChannel)]; }

// The level of a layer in the page's value table (PRG_LAY) and in the program in edit (DAT_L).
int pageLevel(int layer) { return parameterState().PRG_LAY[at(kChannel)][at(layer)][at(kLevel)]; }
int programLevel(int layer) { return editProgram().LAY_X[at(layer)]->DAT_L[at(kLevel)]; }
bool levelIs(int value) { return pageLevel(kLayer) == value && programLevel(kLayer) == value; }

// A layer parameter of the edited layer as the page's value table and the program in edit hold it.
bool holds(int parameter, int value) {
    return parameterState().PRG_LAY[at(kChannel)][at(kLayer)][at(parameter)] == value &&
           editProgram().LAY_X[at(kLayer)]->DAT_L[at(parameter)] == value;
}

// The page's values of the layers that are not edited.
std::vector<int> otherLayers() {
    const auto& values = parameterState().PRG_LAY[at(kChannel)];
    std::vector<int> found(values[0].begin(), values[0].end());
    found.insert(found.end(), values[2].begin(), values[2].end());
    return found;
}

bool asked(const SentMessages& sent, int domain, int segment, int instance) {
    return sent.any([&](const platform::ByteBuffer& m) {
        return jack_program::isEditRequest(m, domain, kChannel, segment, instance);
    });
}

// The program arrives as the user brings it in: the Edit menu's Common command opens the program
// common page, which asks for the program in edit when it becomes active.
bool receivesTheProgram(const SentMessages& sent) {
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool shown = runUntil([] { return PrgCOMMExists() && PrgCOMM().isVisible(); });
    bool passed = check(handled && shown, "the Edit menu's Common command opens the program common page");
    passed = check(runUntil([&] { return asked(sent, 2, 0, 0); }), "the page asks for the program in edit") && passed;
    const bool received =
        runUntil([] { return editProgram().ProgramName() == kProgramName && editProgram().ProgramLayerNo == 3; });
    return check(received, "the program with its three layers is in edit") && passed;
}

// The user opens the layer page of a layer, as the layer summary's tile does, and the page becomes
// the active window showing that layer.
bool openLayerPage(int layer) {
    CommandModule::Edit_Layer(kChannel, layer, true);
    const QString title = QStringLiteral("Layer %1").arg(layer + 1);
    return runUntil([&] { return LAYRExists() && LAYR().isVisible() && LAYR().isActiveWindow() && LAYR().windowTitle() == title; });
}

// The level as the OUTPUT panel shows it: its slider, the descriptor 302 of layer parameter 76.
constexpr int kLevelSlider = 302;

// The pointer moves over the slider, which makes it the control the keys act on.
bool pointAtTheLevel() {
    const StSVirPRGCont& slider = *New_ProgramModule::layerControl(kLevelSlider);
    QWidget& panel = *LAYR().panel(LayerPage::Panel::Out);
    widget_events::hover(panel, QPoint(slider.Left + slider.width / 2, slider.Top + slider.Height / 2));
    return parameterState().STSACT == &slider;
}

// A key press and release as the keyboard gives them to the page: to its focused widget.
void pressKey(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QWidget& target = focused != nullptr ? *focused : static_cast<QWidget&>(LAYR());
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &up);
}

// An edit of the level through its descriptor, as the control hands it a value: a value outside
// the range is dropped, any other goes to the layer handlers.
void putLevel(int value) { New_ProgramModule::layerControl(kLevel)->PutValue(kChannel, kLayer, value); }

bool opensTheLayerPage(const SentMessages& sent) {
    bool passed = check(openLayerPage(kLayer), "the layer page of layer 2 shows as the active window");
    passed = check(editState().CUR_LAYER == kLayer, "the layer page's layer becomes the current layer") && passed;
    const bool requested = runUntil([&] { return asked(sent, 2, 1, kLayer) && asked(sent, 5, 1, kLayer); });
    passed = check(requested, "the page asks for the layer and its algorithm") && passed;
    const bool arrived = runUntil([] { return levelIs(kLevelsBefore[at(kLayer)]) && !editProgram().Alg_Data[at(kLayer)].empty(); });
    return check(arrived, "the layer and its algorithm arrive, with the layer's level") && passed;
}

bool editsTheLevel(SentMessages& sent) {
    const std::vector<int> others = otherLayers();
    bool passed = check(pointAtTheLevel(), "the pointer over the OUTPUT panel's level makes it the active control");
    sent.messages.clear();
    pressKey(Qt::Key_Up);
    passed = check(sent.messages == kFirstChange, "the first Up key sends its parameter change with the full address") && passed;
    passed = check(levelIs(kLevelFirst), "the page's values and the program in edit hold the level") && passed;
    sent.messages.clear();
    pressKey(Qt::Key_Up);
    passed = check(sent.messages == kSecondChange, "the next Up key sends the third address part and the value") && passed;
    passed = check(levelIs(kLevelSecond), "the program in edit holds the new level") && passed;
    return check(otherLayers() == others, "the other layers keep their values") && passed;
}

// The AMP envelope graphic and the level of its first breakpoint as it draws it.
EnvelopeEditorWidget& ampGraphic() { return *LAYR().EnvA(0); }
std::int64_t attackShown() { return ampGraphic().model().ValueY[1]; }

// The first breakpoint where the graphic draws it, in the graphic's own coordinates.
QPoint attackPoint() {
    const Envelope::EditorModel& m = ampGraphic().model();
    return {static_cast<int>(m.XX[1] + m.Eleft), static_cast<int>(m.YY[1] + m.ETop)};
}

// A drag of the first breakpoint straight up as the mouse gives it: a press on the point, for each
// raise a move with the button held that many pixels further up, and a release where the last move
// ended. Answers what was sent by each move, the release's sends counted with the last.
std::vector<std::vector<platform::ByteBuffer>> dragAttackUp(SentMessages& sent, std::initializer_list<int> raises) {
    EnvelopeEditorWidget& graphic = ampGraphic();
    const QPoint from = attackPoint();
    std::vector<std::vector<platform::ByteBuffer>> sends;
    widget_events::press(graphic, from);
    QPoint to = from;
    for (const int raise : raises) {
        sent.messages.clear();
        to -= QPoint(0, raise);
        widget_events::drag(graphic, to);
        sends.push_back(sent.messages);
    }
    widget_events::release(graphic, to);
    sends.back() = sent.messages;  // the last move's and the release's
    return sends;
}

// One wheel notch toward the user over LFO 1's Min Rate knob, after the pointer has moved there
// (the panel's wheel acts on the control under the last move).
bool turnLfoMinRate() {
    const StSVirPRGCont& knob = *New_ProgramModule::layerControl(kLfoMinRate);
    QWidget& panel = *LAYR().panel(LayerPage::Panel::Lfo1);
    const QPoint centre(knob.Left + knob.width / 2, knob.Top + knob.Height / 2);
    widget_events::hover(panel, centre);
    const bool pointed = parameterState().STSACT == &knob;
    widget_events::wheel(panel, centre, -120);
    return pointed;
}

bool dragsTheEnvelope(SentMessages& sent) {
    bool passed = check(ampGraphic().isVisible() && attackShown() == kAttackBefore && holds(kAttackLevel, kAttackBefore),
                        "the AMP envelope graphic shows the layer's attack level at its first point");
    const auto sends = dragAttackUp(sent, {kAttackRaises[0], kAttackRaises[1]});
    passed = check(sends[0] == kAttackFirstChange, "the first move of the drag sends the attack level's change") && passed;
    passed = check(sends[1] == kAttackSecondChange, "the next move sends the third address part and the value") && passed;
    return check(holds(kAttackLevel, kAttackSecond) && attackShown() == kAttackSecond,
                 "the page's values, the program in edit and the graphic hold the dragged level") &&
           passed;
}

bool turnsTheLfoRate(SentMessages& sent) {
    bool passed = check(LAYR().panel(LayerPage::Panel::Lfo1)->isVisible() && holds(kLfoMinRate, kLfoBefore),
                        "the LFO 1 panel shows with the layer's Min Rate");
    sent.messages.clear();
    passed = check(turnLfoMinRate(), "the pointer over LFO 1's Min Rate knob makes it the active control") && passed;
    passed = check(sent.messages == kLfoChange, "a wheel notch sends the Min Rate's change") && passed;
    return check(holds(kLfoMinRate, kLfoTurned), "the page's values and the program in edit hold the new rate") && passed;
}

bool dropsOutOfRange(SentMessages& sent) {
    sent.messages.clear();
    for (const int value : kOutOfRange) putLevel(value);
    return check(sent.messages.empty() && levelIs(kLevelSecond), "a level outside -96..24 is neither sent nor stored");
}

bool editsOffLine(SentMessages& sent) {
    MIDI_Module::Set_OnOffLine(false);
    sent.messages.clear();
    putLevel(kLevelOffLine);
    bool passed = check(sent.messages.empty(), "an off-line edit of the level sends nothing");
    const auto sends = dragAttackUp(sent, {kAttackOffLineRaise});
    passed = check(sends[0].empty(), "an off-line drag of the envelope point sends nothing") && passed;
    sent.messages.clear();
    (void)turnLfoMinRate();
    passed = check(sent.messages.empty(), "an off-line wheel turn of the LFO rate sends nothing") && passed;
    MIDI_Module::Set_OnOffLine(true);
    passed = check(levelIs(kLevelOffLine), "the off-line level edit changes the local copy") && passed;
    passed = check(holds(kAttackLevel, kAttackOffLine) && attackShown() == kAttackOffLine,
                   "the off-line drag changes the local copy and the graphic") && passed;
    return check(holds(kLfoMinRate, kLfoOffLine), "the off-line wheel turn changes the local copy") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            return receivesTheProgram(sent) && opensTheLayerPage(sent) && editsTheLevel(sent) &&
                   dropsOutOfRange(sent) && dragsTheEnvelope(sent) && turnsTheLfoRate(sent) && editsOffLine(sent);
        },
        [] {
            releaseLAYR();
            releasePrgCOMM();
        });
}
