// The editor's side of the JACK zone learn and rename test (see setup_zones_jack_session.h): the
// real application (start-up, main window offscreen, MIDI on JACK) in setup mode learns the first
// zone's key range from keys played on the simulated instrument, in another process, and renames
// the stored setup through the rename popup over the setup browser's name display. Exits 0 when
// every step passed. With --probe it only tells, by its exit status, whether a JACK server answers.
// Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/banks/setup_bank_panel.h"
#include "app/bars/main_bar_actions.h"
#include "app/bars/mode_bar.h"
#include "app/main_window/app_object.h"
#include "app/main_window/main_window.h"
#include "editors/setup/dialogs/rename_popup_window.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "setup_zones_jack_session.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

using namespace setup_zones_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;
using jack_app::settles;
using jack_app::click;
using jack_app::setupBrowser;

constexpr int kKeyZoneLow = 17;
constexpr int kKeyZoneHigh = 18;

SetupEditor::SetupZoneCon& zonePage() { return *dynamic_cast<SetupEditor::SetupZoneCon*>(SetupWin().ZonePanel()); }

bool zoneKeysAre(int low, int high) {
    return New_SetupModule::SetupValue(kZone, kKeyZoneLow) == low && New_SetupModule::SetupValue(kZone, kKeyZoneHigh) == high;
}

// The mode bar's SETUP button, then the Multi editor command: the setup editor opens and shows the
// first zone the instrument sends, its key range on the zone page's bar.
bool opensTheSetupEditor(SentMessages& sent) {
    if (!jack_app::opensTheSetupEditorInSetupMode()) return false;
    bool passed = true;
    const bool filled = runUntil([] {
        const ZoneKeyClass& bar = *zonePage().ZoneKey();
        return editState().ZR5SET.NoOfZones == kZones && zoneKeysAre(kOldLow, kOldHigh) && bar.mValueL == kOldLow &&
               bar.mValueR == kOldHigh;
    });
    passed = check(filled, "the zone page shows the first zone's key range") && passed;
    return check(settles(sent), "the exchange of the setup's sections settles") && passed;
}

// The learn button opens the learn dialog on the bar's range; the keys the instrument's keyboard
// plays, the high one first, each struck and let go, make the range; OK sends it and closes.
bool learnsTheKeyRange(SentMessages& sent) {
    click(*zonePage().ButK());
    const bool open = runUntil([] { return NoteCatchExists() && NoteCatch().isVisible(); });
    if (!check(open, "the key-range learn button opens the learn dialog")) return false;
    LearnDialogs::KeyRangeLearn& learn = NoteCatch().model();
    bool passed = check(learn.ValueL == kOldLow && learn.ValueH == kOldHigh && !NoteCatch().StatUse()->isVisible(),
                        "the dialog starts from the bar's range, without its hint");
    // The setup editor, no longer active, asks for the setup's summary.
    passed = check(settles(sent), "the exchange on leaving the setup editor settles") && passed;
    sent.messages.clear();
    transport().outport->send(sim::keyboardCue(kPlayedKeys));
    const bool learnt = runUntil([&] { return learn.ValueL == kLowKey && learn.ValueH == kHighKey; }, 5000);
    if (!learnt) std::printf("editor: the dialog holds %d..%d\n", learn.ValueL, learn.ValueH);
    passed = check(learnt, "the two keys played make the range, the low one at its foot") && passed;
    passed = check(settles(sent) && sent.messages.empty(), "playing sends nothing") && passed;
    passed = check(zoneKeysAre(kOldLow, kOldHigh), "the zone keeps its range until OK") && passed;

    click(*NoteCatch().OK());
    passed = check(runUntil([] { return !NoteCatchExists(); }), "OK closes the dialog") && passed;
    passed = check(settles(sent), "nothing more goes out after OK") && passed;
    const bool exact = sent.messages == zoneChangeControllers();
    if (!exact) {
        for (const platform::ByteBuffer& m : sent.messages) {
            std::printf("editor: sent");
            for (const std::uint8_t b : m) std::printf(" %02X", b);
            std::printf("\n");
        }
    }
    passed = check(exact, "OK sends exactly the zone's Key Zone Low and then its Key Zone High") && passed;
    const ZoneKeyClass& bar = *zonePage().ZoneKey();
    return check(zoneKeysAre(kLowKey, kHighKey) && bar.mValueL == kLowKey && bar.mValueR == kHighKey,
                 "the zone and its bar hold the learnt range") && passed;
}

// Types into the field as the keyboard does: one key event per character, then Return.
void type(QLineEdit& field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &release);
    }
}

void pressReturn(QLineEdit& field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&field, &press);
}

// A click on the setup browser's name display opens the rename popup over it for the stored setup
// shown; the name typed keeps its printable ASCII, at most 16 characters, and Return renames.
bool renamesTheStoredSetup(SentMessages& sent) {
    LCDClass& display = *setupBrowser().LCD();
    sent.messages.clear();
    widget_events::press(display, {10, 8});
    widget_events::release(display, {10, 8});
    SetupEditor::RenWin* popup = SetupEditor::RenWin::existing();
    const bool shown = popup != nullptr && runUntil([&] { return popup->isVisible() && popup->isActiveWindow(); });
    if (!check(shown, "a click on the browser's name display opens the rename popup, active")) return false;
    bool passed = check(popup->model().FunctionX == "SetupRom" && popup->model().PrNo == kStoredSetup,
                        "the popup renames the stored setup shown");
    QLineEdit& field = popup->RenText();
    type(field, QString::fromStdString(kTypedName));
    const std::string typed = field.text().toStdString();
    if (typed != kNewName) std::printf("editor: the field holds \"%s\"\n", typed.c_str());
    passed = check(typed == kNewName, "the field takes the printable characters, 16 at most") && passed;
    pressReturn(field);
    passed = check(runUntil([] { return SetupEditor::RenWin::existing() == nullptr; }), "Return closes the popup") && passed;
    passed = check(editState().ZR5OBJ->Setup(kStoredSetup).Name() == kNewName, "the stored setup takes the name") && passed;
    passed = check(settles(sent), "the rename's exchange settles") && passed;
    std::size_t bases = 0;
    for (const platform::ByteBuffer& m : sent.messages) {
        if (!isSetupFrame(m, kStoredSetup, kStoredMode, kBaseSegment, 1)) continue;
        ++bases;
        passed = check(m.mid(kNameAt, 20).toString() == nameField(kNewName), "the base section carries the name bytes") &&
                 passed;
    }
    return check(bases == 1 && sent.controllers().empty(), "one base section goes out, and no parameter change") &&
           passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runSetupEditorOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            // The stored setups the application knows of, as a bank received earlier left them.
            editState().ZR5OBJ->Setup.write(test_seam::key, kStoredSetup).CopyFrom(setup(kStoredName).bytes());
            return opensTheSetupEditor(sent) && learnsTheKeyRange(sent) && renamesTheStoredSetup(sent);
        },
        releaseNoteCatch);
}
