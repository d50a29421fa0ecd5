/*
 * Lays out the velocity dialog and passes the model's output on to its range bar, hint and text of
 * the last velocity played. Buttons, key handling and activation come from the base class, and the
 * functions at the end manage the one instance.
 */
#include "editors/setup/learn/velocity_learn_window.h"

#include <QLabel>
#include <QRect>

#include "editors/setup/learn/learn_dialog_parts.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/windows/single_window.h"

namespace {

using SingleVeloCatchWindow = Widgets::SingleWindow<VeloCatchWindow>;

}  // namespace

VeloCatchWindow::VeloCatchWindow() : LearnDialogWindow(kWidth, kHeight) {
    velZone_ = new ZoneVelClass(this);
    velZone_->setGeometry(5, 2, 55, 163);
    velZone_->Caption = "Vel Zone";
    statUse_ = LearnDialogParts::label(this, QStringLiteral("Use keyboard keys to set the note velocity zone range"),
                                       0xFFFFFF, 67, 14, 124, 71);
    statV_ = LearnDialogParts::label(this, QStringLiteral("-"), 0x00FF00, 67, 127, 56, 20);
    statV_->setAlignment(Qt::AlignCenter);
    // The base class makes no buttons by itself, so Cancel() and OK() return null until this call.
    addButtons(QRect(128, 112, 63, 20), QRect(128, 137, 63, 20));
}

VeloCatchWindow::~VeloCatchWindow() = default;

void VeloCatchWindow::ShowRange(int low, int high) { velZone_->Set_Zone(low, high); }

void VeloCatchWindow::ShowUse(bool shown) { statUse_->setVisible(shown); }

void VeloCatchWindow::ShowPlayed(const std::string& text) { statV_->setText(QString::fromStdString(text)); }

VeloCatchWindow& VeloCatch() {
    // The dialog is created hidden; ShowMe places it and brings it up.
    return SingleVeloCatchWindow::get([] { return new VeloCatchWindow(); });
}

// Asks for an existing dialog without creating one, unlike VeloCatch().
bool VeloCatchExists() { return SingleVeloCatchWindow::existing() != nullptr; }

void releaseVeloCatch() { SingleVeloCatchWindow::release(); }
