#include "editors/setup/learn/key_range_learn_window.h"

#include <QLabel>
#include <QRect>

#include "editors/setup/learn/learn_dialog_parts.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/windows/single_window.h"

namespace {

using SingleNoteCatchWindow = Widgets::SingleWindow<NoteCatchWindow>;

}  // namespace

NoteCatchWindow::NoteCatchWindow() : LearnDialogWindow(kWidth, kHeight) {
    statUse_ = LearnDialogParts::label(this, QStringLiteral("Use keyboard keys to set the zone range"), 0xFFFFFF, 10, 1,
                                       274, 16);
    keyZone_ = new Widgets::KeyZoneClass(this, 1);
    keyZone_->setGeometry(10, 23, 602, 59);
    keyZone_->setChannelCount(1);
    keyZone_->Initialize();
    keyZone_->ValueChangedL = [this](Widgets::KeyZoneClass&, int) { widgetMoved(); };
    keyZone_->ValueChangedR = [this](Widgets::KeyZoneClass&, int) { widgetMoved(); };
    addButtons(QRect(624, 35, 57, 20), QRect(624, 60, 57, 20));
}

NoteCatchWindow::~NoteCatchWindow() = default;

void NoteCatchWindow::ShowRange(int low, int high) {
    keyZone_->SetValueLR(0, high, low);
    keyZone_->reDraw(false);
}

void NoteCatchWindow::ShowUse(bool shown) { statUse_->setVisible(shown); }

void NoteCatchWindow::widgetMoved() {
    model_.KeyZone_ValueChanged(static_cast<int>(keyZone_->ValueL(0)), static_cast<int>(keyZone_->ValueR(0)));
}

NoteCatchWindow& NoteCatch() {
    return SingleNoteCatchWindow::get([] { return new NoteCatchWindow(); });
}

bool NoteCatchExists() { return SingleNoteCatchWindow::existing() != nullptr; }

void releaseNoteCatch() { SingleNoteCatchWindow::release(); }
