/*
 * Shows and edits one zone's arpeggiator values. The key bar writes its ends through the setup
 * controls' PutValue, and values announced for the zone come back through zoneValueEdited, which
 * moves the bar or redraws single controls. A full update goes through UpdateAR, which sets the
 * bar and both visibility rules before it rebuilds the buffer. Visibility is kept in the shared
 * setup controls, not in the page.
 */
#include "editors/setup/zone/setup_arp_page.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <functional>

#include "editing/core/active_control.h"
#include "editors/setup/pages/setup_arp_page_model.h"
#include "editors/setup/pages/setup_learn_button.h"
#include "editors/setup/zone/setup_zone_page_calls.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_arpeggiator_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "widgets/keyboard/key_range_bar.h"

namespace SetupEditor {

namespace ap = SetupArpPage;

namespace {

QRect rectOf(const ap::Place& p) { return {p.left, p.top, p.width, p.height}; }

int stored(int zone, int n) { return New_SetupModule::SetupValue(zone, n); }

// Writes nothing when parameter n has no setup control.
void put(int n, int zone, int value) {
    if (StSVirPRGCont* d = New_SetupModule::setupControl(n)) d->PutValue(0, zone, value);
}

void makeActive(int n) {
    StSVirPRGCont* d = New_SetupModule::setupControl(n);
    if (d == nullptr) return;
    ActiveControl::Take(d);
}

}  // namespace

SetupArpCon::SetupArpCon(QWidget* parent) : SetupPageFrame(SetupPages::kArpForm, parent) {
    // The shared controls are laid out for this page before Initilize lists them.
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Arpeggiator);
    Initilize();

    parKZ_ = addKeyBar("ParKZ", rectOf(ap::kKeyBar),
                       {[this](int key) { ParKZ_ValueChangedL(key); }, [this](int key) { ParKZ_ValueChangedR(key); },
                        [this] { ParKZ_MoveL(); }, [this] { ParKZ_MoveR(); }});

    setC_ = new SetupLearnButton("SetC", rectOf(ap::kLearnButton), this);
    setC_->Released = [this] { SetC_MouseUp(); };

    staticText1_ = new QLabel(QString::fromLatin1(ap::kCaptionText), this);
    staticText1_->setObjectName("StaticText1");
    staticText1_->setGeometry(rectOf(ap::kCaption));
    QFont font(QStringLiteral("System"));
    font.setPixelSize(ap::kCaptionSize);  // the design's 11 points at 72 dots per inch
    staticText1_->setFont(font);
    QPalette palette = staticText1_->palette();
    palette.setColor(QPalette::WindowText, QColor(QRgb(ap::kCaptionColour)));
    staticText1_->setPalette(palette);
    // Clicks on the caption go through to the page beneath it.
    staticText1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Both hooks come after the bar is made, since they lead to Set_Zone, which uses parKZ_
    // without a null check.
    followZoneEdits([this](int n) { zoneValueEdited(n); });
    learnedBar_ = std::make_unique<OpenViews<SetupArpCon>>(*this);
}

SetupArpCon::~SetupArpCon() = default;

QWidget* SetupArpCon::SetC() const { return setC_; }

void SetupArpCon::Initilize() { SetupPageFrame::Initilize(ap::kSlots); }

void SetupArpCon::Update(int /*argument*/) {
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Arpeggiator);
    UpdateAR(ZIndex);
}

// The rules set the controls' Visible flags, so they must run before repaintBack draws the buffer;
// in the other order the page would show the previous visibility. update() then brings the new
// buffer to the screen.
void SetupArpCon::UpdateAR(int zone) {
    parKZ_->Set_Zone(stored(zone, ap::kKeyLow), stored(zone, ap::kKeyHigh));
    New_SetupModule::Apply_Arp_Shift_Pattern_Visibility(stored(zone, New_SetupModule::ArpControl::kShiftPattern));
    New_SetupModule::Apply_Arp_Velocity_Visibility(stored(zone, New_SetupModule::ArpControl::kVelocity));
    repaintBack();
    update();
}

// A key-range edit ends at the bar, which shows both ends. A visibility edit goes on to
// Par_SetValueS after its rule: when "Shift Pattern" goes from 0 to 2, "Shift Amount" and "Play
// Order" are hidden first, then "Shift Pattern" itself is redrawn.
void SetupArpCon::zoneValueEdited(int n) {
    switch (ap::afterEdit(n)) {
        case ap::AfterEdit::KeyRange:
            return Set_Zone(stored(Zone(), ap::kKeyLow), stored(Zone(), ap::kKeyHigh));
        case ap::AfterEdit::Visibility: applyRule(n, stored(Zone(), n)); break;
        case ap::AfterEdit::Redraw: break;
    }
    Par_SetValueS(n);
}

// Applies the rule of parameter n to the value, then shows or hides each control it names as
// the rule left it.
void SetupArpCon::applyRule(int n, int value) {
    if (n == New_SetupModule::ArpControl::kShiftPattern) New_SetupModule::Apply_Arp_Shift_Pattern_Visibility(value);
    if (n == New_SetupModule::ArpControl::kVelocity) New_SetupModule::Apply_Arp_Velocity_Visibility(value);
    // The flags are read back from the controls, so the rule is decided in one place. With
    // "Velocity" at 5, the "Fixed Velocity" target is shown and "Velocity Pattern" hidden.
    for (const int target : ap::ruleTargets(n)) {
        if (const StSVirPRGCont* d = New_SetupModule::setupControl(target)) Par_SetVisibleS(target, d->Visible);
    }
}

void SetupArpCon::Set_Zone(int low, int high) { parKZ_->Set_Zone(low, high); }

// Each end has its own parameter, so dragging one end leaves the other's stored value alone;
// moving an end also makes its control the active one.
void SetupArpCon::ParKZ_ValueChangedL(int key) { put(ap::kKeyLow, Zone(), key); }
void SetupArpCon::ParKZ_ValueChangedR(int key) { put(ap::kKeyHigh, Zone(), key); }
void SetupArpCon::ParKZ_MoveL() { makeActive(ap::kKeyLow); }
void SetupArpCon::ParKZ_MoveR() { makeActive(ap::kKeyHigh); }

// The dialog starts from what the bar shows, not from a fresh read of the stored values.
void SetupArpCon::SetC_MouseUp() {
    SetupZonePage::ShowKeyRangeLearn(ap::kLearnTag, 0, ZIndex, static_cast<int>(parKZ_->mValueL),
                                     static_cast<int>(parKZ_->mValueR));
}

void SetupArpCon::PaintBack(QPainter& bgh) {
    PaintSlots(bgh);
    bgh.setRenderHint(QPainter::Antialiasing);
    bgh.setBrush(Qt::NoBrush);
    bgh.setPen(QColor(QRgb(ap::kFrameColour)));
    const ap::Place& f = ap::kSwitchFrame;
    // The half-pixel shift centres the thin pen on whole pixels, which keeps the antialiased
    // straight edges sharp. kFrameArc is halved because drawRoundedRect takes radii.
    bgh.drawRoundedRect(QRectF(f.left + 0.5, f.top + 0.5, f.width, f.height), ap::kFrameArc / 2.0, ap::kFrameArc / 2.0);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ap::kTitleSize);
    font.setBold(true);
    bgh.setFont(font);
    bgh.setPen(QColor(QRgb(ap::kTitleColour)));
    for (const ap::Title& t : ap::kTitles) bgh.drawText(t.left, t.baseline, QString::fromLatin1(t.text));
}

}  // namespace SetupEditor
