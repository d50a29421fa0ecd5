/*
 * Shows one group of five knobs at a time: lists its controls with the page frame and paints them
 * into the buffer under row frames and headings. A group change runs Initilize, which settles the
 * group and its list without drawing, and then rebuild, which repaints the buffer and asks Qt for
 * a repaint. Update lays the controls out for this page before it rebuilds. The group number held
 * in knbGr_ drives both the list and the headings, so the two stay in step.
 */
#include "editors/setup/pages/setup_knob_page.h"

#include <QFont>
#include <QPainter>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"

namespace SetupEditor {

namespace kp = SetupKnobPage;
using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::setupEntry;

SetupKnobsCon::SetupKnobsCon(QWidget* parent) : SetupPageFrame(SetupPages::kKnobsForm, parent) {
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Knobs);
    for (int i = 0; i < kp::kGroups; ++i) {
        const kp::GroupButton& spec = kp::kGroupButtons[static_cast<std::size_t>(i)];
        auto* b = new Button_Class(this);
        b->setObjectName("Butt");
        b->setGeometry(spec.left, kp::kButtonTop, kp::kButtonWidth, kp::kButtonHeight);
        b->Caption = QString::fromLatin1(spec.caption);
        b->Style = kp::kButtonStyle;
        b->FontSize = kp::kButtonFontSize;
        b->handlers.OpenMe = [](Button_Class& button) {
            button.RC = kp::kButtonRed, button.GC = kp::kButtonGreen, button.BC = kp::kButtonBlue;
            button.TextColor = QColor(QRgb(kp::kButtonText));
        };
        // i is captured by value, so each button keeps its own index after the loop has ended.
        b->handlers.Click = [this, i](Button_Class&) { Butt_Click(i); };
        butt_[static_cast<std::size_t>(i)] = b;
    }
    Initilize(0);
    followZoneEdits();
}

SetupKnobsCon::~SetupKnobsCon() = default;

Button_Class* SetupKnobsCon::Butt(int index) const {
    return index >= 0 && index < kp::kGroups ? butt_[static_cast<std::size_t>(index)] : nullptr;
}

void SetupKnobsCon::Initilize(int group) {
    // The held number is stored, not the one passed: 7 becomes 2, and headings read from knbGr_
    // then match the listed controls.
    knbGr_ = kp::heldGroup(group);
    SetupPageFrame::Initilize(kp::GroupList(knbGr_));
}

void SetupKnobsCon::UpdateKNB() {
    for (const int n : CntP()) Par_SetValueS(n);
}

void SetupKnobsCon::Butt_Click(int index) {
    Initilize(index);
    rebuild();
}

void SetupKnobsCon::Update(int /*argument*/) {
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Knobs);
    rebuild();
}

void SetupKnobsCon::rebuild() {
    repaintBack();
    reDraw(false);
}

void SetupKnobsCon::reDraw(bool /*erase*/) { update(); }

void SetupKnobsCon::PaintBack(QPainter& bgh) {
    Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
    // A paint device takes one active painter at a time, so bgh lets go of the buffer while the
    // controls are drawn.
    bgh.end();
    for (const int n : CntP()) {
        // A listed entry may have no control, so the pointer is tested before Visible is read.
        const StSVirPRGCont* d = controlOf(setupEntry(n));
        if (d && d->Visible) drawControl(setupEntry(n));
    }
    // begin() resets the painter's settings, so hint, brush, pen and font have to be set after it.
    bgh.begin(&BUFF);
    bgh.setRenderHint(QPainter::Antialiasing);
    bgh.setBrush(Qt::NoBrush);
    bgh.setPen(QColor(QRgb(kp::kFrameColour)));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kp::kHeadingSize);
    font.setBold(true);
    bgh.setFont(font);
    for (int r = 0; r < kp::kKnobsPerGroup; ++r) {
        const int y = kp::kFrameTop + kp::kRowStep * r;
        bgh.setPen(QColor(QRgb(kp::kFrameColour)));
        // The half pixel puts the thin outline on pixel centres. Qt takes corner radii, hence the
        // halved arc. Row 2 has its frame top at 30 + 74 * 2 = 178.
        bgh.drawRoundedRect(QRectF(kp::kFrameLeft + 0.5, y + 0.5, kp::kFrameWidth, kp::kFrameHeight), kp::kFrameArc / 2.0,
                            kp::kFrameArc / 2.0);
        bgh.setPen(QColor(QRgb(kp::kHeadingColour)));
        bgh.drawText(kp::kHeadingLeft, kp::kHeadingBaseline + kp::kRowStep * r,
                     QString::fromStdString(kp::RowHeading(knbGr_, r)));
    }
}

}  // namespace SetupEditor
