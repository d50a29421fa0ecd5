/*
 * Shows and edits one zone's riff, partly as setup controls drawn into the buffer and partly as
 * child widgets: three key bars, two tempo fields and six position fields. Edits leave through
 * put(), except the tempo hundredths, which go through EditZoneValue. Announced values return
 * through zoneValueEdited, which refreshes just the group the parameter belongs to, while UpdateRF
 * refreshes all groups. HideCnt has to run before showTempo, because both set the visibility of
 * the first tempo field and the stored tempo has the last word.
 */
#include "editors/setup/zone/setup_riff_page.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editing/core/active_control.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editors/setup/learn/key_range_learn_model.h"
#include "editors/setup/pages/setup_learn_button.h"
#include "editors/setup/zone/setup_zone_page_calls.h"
#include "model/core/global_state.h"
#include "model/core/window_views.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace SetupEditor {

namespace rp = RiffPage;
using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::setupEntry;

namespace RiffPage {

// Splits a tempo kept in hundredths: 12050 gives 12050 / 100 = 120 beats per minute and 12050 -
// 12000 = 50 hundredths. The values -2 to 1 are codes and never reach the division; 1 takes the
// separately stored pair instead.
TempoShown TempoOf(int stored, int storedBpm, int storedFraction) {
    if (stored >= -2 && stored <= 0) return {false, 0, 0};
    if (stored == 1) return {true, storedBpm, storedFraction};
    const int bpm = stored / 100;  // toward zero
    return {true, bpm, stored - 100 * bpm};
}

}  // namespace RiffPage

namespace {

// The three bars: place, the cells behind their ends, the learn tag and bar slot, label and its top.
struct BarSpec {
    const char* name;
    QRect place;
    // Parameter numbers written by the left and right ends. They are equal for the root note,
    // which is a single key.
    int low, high;
    const char* tag;
    // Identifies the bar to the learn dialog's side; BarView carries it as its slot.
    LearnDialogs::RangeBar slot;
    const char* label;
    int labelTop;
    QRect learn;
};
// The order trigger, release, root is relied on elsewhere: showBars, the ParZT, ParZR and ParRN
// accessors and SetKZ_MouseUp all index by it.
const BarSpec kBars[3] = {
    {"ParZT", {159, 56, 336, 20}, rp::kTriggerLow, rp::kTriggerHigh, "S466", LearnDialogs::RangeBar::RiffTrigger,
     "Trigger:", 56, {499, 57, 26, 13}},
    {"ParZR", {159, 86, 336, 20}, rp::kReleaseLow, rp::kReleaseHigh, "S468", LearnDialogs::RangeBar::RiffRelease,
     "Release:", 87, {499, 87, 26, 13}},
    {"ParRN", {159, 135, 336, 20}, rp::kRootNote, rp::kRootNote, "S463", LearnDialogs::RangeBar::RiffRoot,
     "Root Note:", 135, {499, 136, 26, 13}},
};
constexpr int kLabelLeft = 100, kLabelWidth = 54, kLabelHeight = 18, kLabelPoints = 11;  // drawn as 11 pixels
constexpr const char* kLabelColour = "#E4E4E4";

constexpr int kFieldTop = 260, kStopTop = 286, kFieldHeight = 24;
// In these four arrays index 0 is the bar, 1 the beat and 2 the tick, so positions run from 1, 1,
// 0 to 100, 4, 959.
constexpr int kFieldLefts[3] = {185, 270, 315};
constexpr int kFieldWidths[3] = {80, 40, 40};
constexpr int kFieldMins[3] = {1, 1, 0};
constexpr int kFieldMaxs[3] = {100, 4, 959};

struct FieldSpec {
    const char* name;
    QRect place;
    int kind;
    int min, max;
    int param;
    int labelWidth;
    int sliderSize;
    const char* caption;
};

// The parent widget owns the new field. A null caption becomes an empty text with HasCaption off,
// so callers pass nullptr for a field without one.
Widgets::ParameterSTP* makeField(QWidget* parent, const FieldSpec& spec, int mixP) {
    auto* f = new Widgets::ParameterSTP(parent);
    f->setObjectName(spec.name);
    f->setGeometry(spec.place);
    f->CntType = spec.kind;
    f->Min = spec.min;
    f->Max = spec.max;
    f->Param = spec.param;
    f->MixP = mixP;
    f->ValueLabWidth = spec.labelWidth;
    f->HasBevel = true;
    f->SliderSize = spec.sliderSize;
    f->Align = 1;
    f->caption = spec.caption != nullptr ? spec.caption : "";
    f->HasCaption = spec.caption != nullptr;
    f->Init();
    return f;
}

// Shows a value in a field, its text the number.
void showIn(Widgets::ParameterSTP& field, int value) {
    field.ValueLabel = std::to_string(value);
    field.SetValue(value);
    field.reDraw(false);
}

}  // namespace

// The view is registered for its whole life and removed in the destructor. It does not own the
// bar, so the bar must outlive it.
SetupRiffCon::BarView::BarView(ZoneKeyClass* bar, int slot) : bar_(bar), slot_(slot) {
    WindowViews<BarView>::opened(*this);
}

SetupRiffCon::BarView::~BarView() { WindowViews<BarView>::closed(*this); }

void SetupRiffCon::BarView::Set_Zone(int low, int high) { bar_->Set_Zone(low, high); }

SetupRiffCon::SetupRiffCon(QWidget* parent) : SetupPageFrame(kRiffPageForm, parent) {
    // The riff cells are placed when the setup control table exists (it is built at start-up);
    // without it the page shows its own controls only.
    placeWhenBuilt(New_SetupModule::SetupPage::Riff, rp::kSlots);
    Initilize(rp::kSlots);
    buildBars();
    buildFields();
    // Registered last, because the handler uses the bars and fields without null checks.
    followZoneEdits([this](int n) { zoneValueEdited(n); });
}

// The bar views are members of this class, so they are destroyed, and unregistered, before the
// base destructor deletes the child widgets they point to.
SetupRiffCon::~SetupRiffCon() = default;

void SetupRiffCon::buildBars() {
    for (std::size_t i = 0; i < 3; ++i) {
        const BarSpec& spec = kBars[i];
        // The callbacks capture a copy of the spec. For the root note both ends write the same
        // parameter, and the announced value then brings the two ends together again through
        // showBars.
        ZoneKeyClass* bar = addKeyBar(
            spec.name, spec.place,
            {[this, spec](int key) { put(spec.low, key); }, [this, spec](int key) { put(spec.high, key); },
             [this, spec] { makeActive(spec.low); }, [this, spec] { makeActive(spec.high); }});
        bars_[i] = bar;
        barViews_[i] = std::make_unique<BarView>(bar, static_cast<int>(spec.slot));

        auto* label = new QLabel(QString::fromLatin1(spec.label), this);
        label->setObjectName("STT");
        label->setGeometry(kLabelLeft, spec.labelTop, kLabelWidth, kLabelHeight);
        QFont font(QStringLiteral("System"));
        font.setPixelSize(kLabelPoints);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kLabelColour));
        labels_[i] = label;

        auto* learn = new SetupLearnButton("SetKZ", spec.learn, this);
        // Captured by value, so each button keeps its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        learn->Released = [this, index] { SetKZ_MouseUp(index); };
        learn_[i] = learn;
    }
}

void SetupRiffCon::buildFields() {
    tempo_[0] = makeField(this, {"ParW", {350, 234, 361, 24}, ParamControls::kSliderH, 20, 400, 27, 60, 280, nullptr}, 9);
    tempo_[1] = makeField(this, {"ParW", {717, 234, 41, 24}, ParamControls::kDragField, 0, 99, 0, 40, 280, nullptr}, 9);
    tempo_[1]->setToolTip(QStringLiteral("Fractional"));
    for (std::size_t w = 0; w < 2; ++w) {
        // Both tempo fields start hidden, until showTempo has read the stored tempo and decides
        // whether they have anything to show.
        tempo_[w]->hide();
        // Tempo fields are numbered from 1 outside the array, as in ParW(): tempo_[0] reports as 1
        // and tempo_[1] as 2.
        const int index = static_cast<int>(w) + 1;
        connect(tempo_[w], &Widgets::ParameterSTP::ValueChanged, this,
                [this, index](int v) { ParW_ValueChanged(index, v); });
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const int index = static_cast<int>(i);
        // Only the first field of each row carries the row's caption.
        const char* startCaption = i == 0 ? "Start" : nullptr;
        const char* stopCaption = i == 0 ? "Stop" : nullptr;
        start_[i] = makeField(this,
                              {"ParSTART", {kFieldLefts[i], kFieldTop, kFieldWidths[i], kFieldHeight},
                               ParamControls::kDragField, kFieldMins[i], kFieldMaxs[i], 0, 40, 0, startCaption},
                              8);
        stop_[i] = makeField(this,
                             {"ParSTOP", {kFieldLefts[i], kStopTop, kFieldWidths[i], kFieldHeight},
                              ParamControls::kDragField, kFieldMins[i], kFieldMaxs[i], 0, 40, 0, stopCaption},
                             8);
        connect(start_[i], &Widgets::ParameterSTP::ValueChanged, this,
                [this, index](int v) { ParSTART_ValueChanged(index, v); });
        connect(stop_[i], &Widgets::ParameterSTP::ValueChanged, this,
                [this, index](int v) { ParSTOP_ValueChanged(index, v); });
    }
}

// An index out of range gives null here and in the accessors below, so callers must check the
// result.
QWidget* SetupRiffCon::SetKZ(int i) const { return i >= 0 && i < 3 ? learn_[static_cast<std::size_t>(i)] : nullptr; }
QLabel* SetupRiffCon::STT(int i) const { return i >= 0 && i < 3 ? labels_[static_cast<std::size_t>(i)] : nullptr; }
Widgets::ParameterSTP* SetupRiffCon::ParW(int i) const {
    return i >= 1 && i <= 2 ? tempo_[static_cast<std::size_t>(i - 1)] : nullptr;
}
void SetupRiffCon::ShowTempoField(int i, int value) {
    if (Widgets::ParameterSTP* field = ParW(i)) showIn(*field, value);
}
Widgets::ParameterSTP* SetupRiffCon::ParSTART(int i) const {
    return i >= 0 && i < 3 ? start_[static_cast<std::size_t>(i)] : nullptr;
}
Widgets::ParameterSTP* SetupRiffCon::ParSTOP(int i) const {
    return i >= 0 && i < 3 ? stop_[static_cast<std::size_t>(i)] : nullptr;
}

int SetupRiffCon::stored(int n) const { return New_SetupModule::SetupValue(Zone(), n); }

// Does nothing when parameter n has no setup control, which is the case before the control table
// is built.
void SetupRiffCon::put(int n, int value) const {
    if (StSVirPRGCont* d = New_SetupModule::setupControl(n)) d->PutValue(0, Zone(), value);
}

void SetupRiffCon::makeActive(int n) const {
    StSVirPRGCont* d = New_SetupModule::setupControl(n);
    if (d == nullptr) return;
    ActiveControl::Take(d);
}

void SetupRiffCon::Update(int argument) { UpdateRF(argument); }

void SetupRiffCon::UpdateRF(int /*zone*/) {
    // The page draws and edits the current zone, which the window passes.
    HideCnt(stored(rp::kActive) != 0);
    showBars();
    // Must follow HideCnt, which shows the whole-beats field for any active riff. With a tempo
    // source such as -1 stored, showTempo hides it again; in the reverse order it would stay
    // visible.
    showTempo();
    showPositions();
}

// Sets the Visible flags in the shared controls before rebuild(), since PaintBack draws by those
// flags. The hundredths field is left as it is, so callers run showTempo afterwards to settle both
// tempo fields.
void SetupRiffCon::HideCnt(bool show) {
    for (const int n : rp::kHiddenWhenOff) {
        if (StSVirPRGCont* d = New_SetupModule::setupControl(n)) d->Visible = show;
    }
    for (ZoneKeyClass* bar : bars_) bar->setVisible(show);
    tempo_[0]->setVisible(show);
    for (std::size_t i = 0; i < 3; ++i) {
        labels_[i]->setVisible(show);
        learn_[i]->setVisible(show);
        start_[i]->setVisible(show);
        stop_[i]->setVisible(show);
    }
    rebuild();
}

void SetupRiffCon::showBars() {
    bars_[0]->Set_Zone(stored(rp::kTriggerLow), stored(rp::kTriggerHigh));
    bars_[1]->Set_Zone(stored(rp::kReleaseLow), stored(rp::kReleaseHigh));
    // One stored note serves as both ends, so the bar marks a single key.
    bars_[2]->Set_Zone(stored(rp::kRootNote), stored(rp::kRootNote));
}

void SetupRiffCon::showTempo() {
    const rp::TempoShown t = rp::TempoOf(stored(rp::kTempo), stored(rp::kTempoBpm), stored(rp::kTempoFraction));
    tempo_[0]->setVisible(t.visible);
    tempo_[1]->setVisible(t.visible);
    // The fields are filled even when hidden, where both hold 0.
    showIn(*tempo_[0], t.bpm);
    showIn(*tempo_[1], t.hundredths);
}

void SetupRiffCon::showPositions() {
    // Bar, beat and tick have consecutive parameter numbers, so the field index is simply added to
    // the first.
    for (std::size_t i = 0; i < 3; ++i) showIn(*start_[i], stored(rp::kStartBar + static_cast<int>(i)));
    // The stop bar may not be set before the start bar: with start bar 12 its range is 12 to 100,
    // and a stored 0 still gives a lower limit of 1. The range is set before the value is shown,
    // so the field takes the value under its new limits.
    stop_[0]->SetMinMax(std::max(kFieldMins[0], stored(rp::kStartBar)), rp::kLastBar, false);
    for (std::size_t i = 0; i < 3; ++i) showIn(*stop_[i], stored(rp::kStopBar + static_cast<int>(i)));
}

void SetupRiffCon::ParW_ValueChanged(int index, int value) {
    if (index == 1) {
        // isVisibleTo(this) tells whether the field would show with the page; isVisible() would be
        // false whenever the page itself is hidden, and the hundredths would wrongly vanish.
        tempo_[1]->setVisible(tempo_[0]->isVisibleTo(this));
        put(rp::kTempoBpm, value);
        return;
    }
    // The zone edit holds the hundredths to their row's range, keeps them in the zone's values (so
    // that the next tempo edit sends them), announces them and sends them.
    if (index == 2) (void)SetupInEditDispatch::EditZoneValue(Zone(), rp::kTempoFraction, value);
}

void SetupRiffCon::ParSTART_ValueChanged(int index, int value) {
    // Index 0 writes the bar, 1 the beat and 2 the tick, each as its own parameter; other indexes
    // are ignored.
    if (index >= 0 && index < 3) put(rp::kStartBar + index, value);
}

void SetupRiffCon::ParSTOP_ValueChanged(int index, int value) {
    if (index >= 0 && index < 3) put(rp::kStopBar + index, value);
}

void SetupRiffCon::SetKZ_MouseUp(int index) {
    if (index < 0 || index >= 3) return;
    const BarSpec& spec = kBars[static_cast<std::size_t>(index)];
    const ZoneKeyClass* bar = bars_[static_cast<std::size_t>(index)];
    // The dialog is preset with the ends the bar shows now. For the root note both are normally
    // the same key.
    SetupZonePage::ShowKeyRangeLearn(spec.tag, 0, ZIndex, static_cast<int>(bar->mValueL),
                                     static_cast<int>(bar->mValueR));
}

// Switching the riff on or off returns early, as HideCnt has already rebuilt the whole buffer and
// showTempo corrects the tempo fields.
void SetupRiffCon::zoneValueEdited(int n) {
    if (n == rp::kActive) {
        HideCnt(stored(rp::kActive) != 0);
        return showTempo();
    }
    // This test needs the five key parameters to be consecutive, with the root note first and the
    // release high end last. All three bars are refreshed whichever one changed.
    if (n >= rp::kRootNote && n <= rp::kReleaseHigh) return showBars();
    // The hundredths just kept show as they are, whatever the stored tempo's own hundredths.
    if (n == rp::kTempoFraction) return showIn(*tempo_[1], stored(rp::kTempoFraction));
    // There is no return here: the tempo may also have a drawn control, which Par_SetValueS below
    // has to redraw.
    if (n == rp::kTempo || n == rp::kTempoBpm) showTempo();
    // Covers the three start and three stop parameters. All six are refreshed together because a
    // new start bar also moves the lower limit of the stop bar.
    if (n >= rp::kStartBar && n <= rp::kStartBar + 5) return showPositions();
    Par_SetValueS(n);
}

// The buffer is redrawn first; update() only schedules the paint that copies it to the screen.
void SetupRiffCon::rebuild() {
    repaintBack();
    update();
}

// Repaints the background over the full page first, so a control that is now hidden leaves nothing
// behind, then adds the frame, the title and the visible controls.
void SetupRiffCon::PaintBack(QPainter& bgh) {
    Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
    if (stored(rp::kActive) >= 1) {
        bgh.setRenderHint(QPainter::Antialiasing);
        bgh.setBrush(Qt::NoBrush);
        bgh.setPen(QColor(QRgb(rp::kFrameColour)));
        const Rect& f = rp::kFrame;
        bgh.drawRoundedRect(QRectF(f.left + 0.5, f.top + 0.5, f.width, f.height), 8.0, 8.0);
        bgh.setRenderHint(QPainter::Antialiasing, false);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    bgh.setFont(font);
    bgh.setPen(QColor(QRgb(Global_Module::GetGrpCaptionColor())));
    bgh.drawText(rp::kTitleLeft, rp::kTitleBaseline, QStringLiteral("Riff"));
    // A paint device takes one active painter at a time, so this one lets go of BUFF while
    // drawControl draws the controls.
    bgh.end();
    for (const int n : CntP()) {
        const StSVirPRGCont* d = controlOf(setupEntry(n));
        if (d && d->Visible) drawControl(setupEntry(n));
    }
    // The caller gets its painter back active on the buffer, but begin() resets pen, font and
    // render hints, so anything drawn after this must set them again.
    bgh.begin(&BUFF);
}

}  // namespace SetupEditor
