/*
 * Holds one closer per opening and runs it at whichever end comes first, hideEvent or a derived
 * window's destructor, since both go through viewsClosed. Activation and key events are passed to
 * the shared window code, and the painting is one background under the child widgets.
 */
#include "editors/effects/box_dialogs/effect_editor_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

#include "editing/core/instrument/instrument_sends.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/window_key_events.h"

EffectEditorDialog::EffectEditorDialog(const QString& title, int width, int height)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setModal(true);
    setFixedSize(width, height);
}

EffectEditorDialog::~EffectEditorDialog() = default;

void EffectEditorDialog::viewsClosed() {
    // std::exchange empties closeViews_ before the call, so a hide followed by the destructor
    // closes the views once, and a later viewsOpened can register again.
    if (const std::function<void()> close = std::exchange(closeViews_, {})) close();
}

void EffectEditorDialog::showRaised() {
    show();
    raise();
    activateWindow();
}

bool EffectEditorDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        setFocus();
        InstrumentSends::SendFullAddressNext();
        New_ProgramModule::Cur_Form() = this;
    }
    // Activation is only observed above; QDialog still has to handle it.
    return QDialog::event(event);
}

void EffectEditorDialog::hideEvent(QHideEvent* event) {
    viewsClosed();
    QDialog::hideEvent(event);
}

// Whether the shared window keys used the key changes nothing here.
void EffectEditorDialog::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void EffectEditorDialog::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void EffectEditorDialog::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}
