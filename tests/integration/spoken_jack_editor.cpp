// The editor's side of the JACK spoken interface test (see spoken_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) opens the spoken interface by its menu
// command, and from then on the keyboard alone reaches layer 2's "Pan 1" and steps it in the value
// list. Exits 0 when every step passed. With --probe it only tells, by its exit status, whether a
// JACK server answers. Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <cstddef>
#include <string>
#include <vector>

#include "access/labels/spoken_list_box.h"
#include "access/roz_class.h"
#include "access/vims_module.h"
#include "access/vims_window.h"
#include "app/main_window/app_object.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "platform/notices/speech.h"
#include "spoken_jack_session.h"

using namespace spoken_jack;
using jack_app::check;
using jack_app::runUntil;
using jack_app::SentMessages;

namespace {

constexpr std::size_t at(int n) { return static_cast<std::size_t>(n); }

platform::RecordingSpeech speaker;

ZR5ProgClass& editProgram() { return *editState().ZR5EDIT[at(kChannel)]; }

// The pan of layer 2 in the editor's value table and in the program in edit.
bool panIs(int value) {
    return parameterState().PRG_LAY[at(kChannel)][at(kLayer)][at(kPan)] == value &&
           editProgram().LAY_X[at(kLayer)]->DAT_L[at(kPan)] == value;
}

VIMS& window() { return *VIMS::existing(); }

// A key as the keyboard gives it: to the widget that has the focus, through the shortcuts first.
void press(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : static_cast<QWidget*>(&window()), key);
}

void pressTimes(Qt::Key key, int times) {
    for (int k = 0; k < times; ++k) press(key);
}

QWidget* focused() { return QApplication::focusWidget(); }

std::string selectedText(const QListWidget* list) {
    const QListWidgetItem* item = list != nullptr ? list->currentItem() : nullptr;
    return item != nullptr && item->isSelected() ? item->text().toStdString() : std::string{};
}

// The tree list n of the window as the engine fills it.
const VIMSListClass& treeList(int n) { return VIMS_Module::VIMC().LBOX[at(n)]; }

bool opensTheWindow() {
    app::App().HandleMenu("ZR5forROZ");
    const bool shown = runUntil([] { return VIMS::existing() != nullptr && window().isVisible() && window().isActiveWindow(); });
    return check(shown, "the menu command shows the spoken interface as the active window");
}

// F5 opens Program Mode in tree list 1, which takes the focus and opens its first row's page.
bool opensProgramMode() {
    press(Qt::Key_F5);
    const bool opened = runUntil([] { return treeList(1).Visible && focused() == window().XList(1); });
    return check(opened && treeList(1).SelectedText() == "Select Channel",
                 "F5 opens Program Mode in the second list, with the focus on its first row");
}

// Down twice reaches "Edit Program", which asks for the program and fills the next list with its
// pages and, once the summary arrives, its layers.
bool editsTheProgram(const SentMessages& sent) {
    pressTimes(Qt::Key_Down, 2);
    bool passed = check(treeList(1).SelectedText() == "Edit Program", "Down twice reaches Edit Program");
    const auto layerRow = [] { return treeList(2).rows.size() > 5 ? treeList(2).rows[5] : std::string{}; };
    const bool filled = runUntil([&] { return layerRow().rfind("Layer 2", 0) == 0 && layerRow().find("Choir Air") != std::string::npos; });
    passed = check(filled, "the program's page list shows its layers once the summary arrives") && passed;
    return check(!sent.messages.empty(), "Edit Program asked the instrument for the program") && passed;
}

// Tab moves to the page list, whose first row is the program's name; Down five times reaches layer
// 2, which becomes the current layer and is asked for.
bool choosesTheLayer() {
    press(Qt::Key_Tab);
    bool passed = check(focused() == window().XList(2), "Tab moves the focus to the program's page list");
    pressTimes(Qt::Key_Down, 5);
    passed = check(treeList(2).SelectedText().rfind("Layer 2", 0) == 0, "Down five times reaches Layer 2") && passed;
    passed = check(editState().CUR_LAYER == kLayer, "layer 2 becomes the current layer") && passed;
    const bool arrived = runUntil([] { return panIs(kPanBefore); });
    return check(arrived, "layer 2 arrives with its pan") && passed;
}

// Tab, Down: "Edit Layer"; Tab: its first page "OUTPUT", whose rows fill the parameter list.
bool opensTheOutputPage() {
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    bool passed = check(treeList(3).SelectedText() == "Edit Layer", "the layer's functions list reaches Edit Layer");
    press(Qt::Key_Tab);
    passed = check(treeList(4).SelectedText() == "OUTPUT", "Tab opens the layer's pages on OUTPUT") && passed;
    return check(VIMS_Module::VIMC().PARBOX.Visible, "the OUTPUT rows fill the parameter list") && passed;
}

// Tab moves into the parameter list, whose first row "Pan 1" shows its values with the current one
// chosen; Tab again reaches the value list.
bool showsThePan() {
    press(Qt::Key_Tab);
    bool passed = check(focused() == window().ParList(), "Tab moves the focus to the parameter list");
    passed = check(VIMS_Module::VIMC().PARBOX.SelectedText().rfind("Pan 1", 0) == 0, "its first row is Pan 1") && passed;
    press(Qt::Key_Tab);
    auto* values = qobject_cast<QListWidget*>(window().ROZValL());
    passed = check(values != nullptr && focused() == values && values->isVisible(), "Tab moves to the value list") && passed;
    const std::string shown = selectedText(values);
    return check(shown == std::to_string(kPanBefore), "the value list shows the pan's value (shows \"" + shown + "\")") &&
           passed;
}

bool stepsThePan(SentMessages& sent) {
    sent.messages.clear();
    speaker.spoken.clear();
    press(Qt::Key_Down);
    bool passed = check(sent.messages == kPanChange, "Down in the value list sends exactly the pan's change");
    passed = check(panIs(kPanAfter), "the editor's values and the program in edit hold the new pan") && passed;
    const bool heard = runUntil([] { return !speaker.spoken.empty(); }, 2000);
    const std::string said = heard ? speaker.spoken.back() : std::string{};
    return check(said == std::to_string(kPanAfter), "the speaker says the new value (heard \"" + said + "\")") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    platform::setSpeech(&speaker);
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            editState().SpeachON = true;
            return opensTheWindow() && opensProgramMode() && editsTheProgram(sent) && choosesTheLayer() &&
                   opensTheOutputPage() && showsThePan() && stepsThePan(sent);
        },
        [] {
            VIMS::release();
            platform::setSpeech(nullptr);
        });
}
