/*
 * Builds the step pattern panel and joins its widgets to StepPattern::Model, for which it is also
 * the View. Mouse actions on the strips, sliders and buttons call the model, and the model answers
 * through the View methods at the end, which write to the widgets. The slider group alone holds
 * the value bounds and the range, so the zoom, the From and To sliders and every resize must leave
 * them set there. Writes that would set off a widget's own signal are made with signals blocked,
 * or before the handler is connected.
 */
#include "editors/patterns/step_pattern_panel.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "codec/decimal_text.h"
#include "editors/patterns/step_pattern_operations.h"
#include "editors/patterns/step_pattern_panel_layout.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/slider/small_slider.h"
#include "widgets/steps/slider_group.h"
#include "widgets/steps/step_strips.h"

namespace Patterns {

namespace {

namespace L = StepPatternLayout;
using StepPattern::kMaxSteps;

// The colours carry no alpha byte; QColor ignores the alpha of a QRgb, so they come out opaque.
constexpr QRgb kCaptionColour = 0xD8D8D8;
constexpr QRgb kReadoutColour = 0xFFC060;
constexpr int kCaptionSize = 8;

QRect rectOf(const L::Place& p) { return {p.left, p.top, p.width, p.height}; }

QString text(const std::string& s) { return QString::fromStdString(s); }

StatClass* makeCaption(QWidget* parent, const char* name, const char* caption, const L::Place& place,
                       QRgb colour = kCaptionColour) {
    auto* label = new StatClass(parent);
    label->setObjectName(name);
    label->setGeometry(rectOf(place));
    label->FontSize = kCaptionSize;
    label->TextColor = QColor(colour);
    label->setCaption(QString::fromUtf8(caption));
    return label;
}

// Positions count from 1, as the user sees the steps; rangeChanged turns them into indexes from 0.
// Without a focus policy the slider never takes the keyboard focus by click or Tab.
QSlider* makeRangeSlider(QWidget* parent, const char* name, const L::Place& place, int value) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setGeometry(rectOf(place));
    slider->setRange(1, L::kRangeSliderMax);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTracking(true);
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setValue(value);
    return slider;
}

template <typename Strip>
Strip* placeStrip(Strip* strip, const char* name, const L::Place& place) {
    strip->setObjectName(name);
    strip->setGeometry(rectOf(place));
    return strip;
}

}  // namespace

// The model only stores the reference to this half-built view. No model call that reaches the View
// may happen before buildStrips has run, as SetColumns and SetStepLight use the strips directly.
// The panel is not yet visible here, so Qt holds the resize event back until it is about to be
// shown, when the strips exist.
PattShiftControl::PattShiftControl(QWidget* parent)
    : QWidget(parent), model_(*this), Timer1_(platform::makeTimer()), Timer2_(platform::makeTimer()) {
    resize(L::kWidth, L::kHeight);
    buildToolBar();
    buildReadouts();
    buildRange();
    buildStrips();
    connectStrips();
    // Timer1_ repeats a held arrow button; Timer2_ ends the key-entry prompt.
    Timer1_->setPeriod(L::kRepeatPeriod);
    Timer1_->setAction([this] { repeatStep(); });
    Timer2_->setPeriod(L::kPromptPeriod);
    Timer2_->setAction([this] { endPrompt(); });
}

PattShiftControl::~PattShiftControl() = default;

void PattShiftControl::buildToolBar() {
    // The index is the button code of step_pattern_operations.h and is what the click passes on,
    // so the places and captions in the layout must keep that order.
    for (int i = 0; i < L::kButtons; ++i) {
        auto* b = new Button_Class(this);
        b->setObjectName(QStringLiteral("ButF(%1)").arg(i));
        b->setGeometry(rectOf(L::kButtonPlaces[i]));
        b->Caption = QString::fromUtf8(L::kButtonCaptions[i]);
        b->FontSize = L::kButtonTextSize;
        const L::ButtonColour colour = i == StepPattern::kWriteButton ? L::kWriteColour : L::kButtonColour;
        // The style's colour set comes first when the button opens; the tool bar's colours follow.
        b->handlers.OpenMe = [colour](Button_Class& button) {
            button.RC = colour.red, button.GC = colour.green, button.BC = colour.blue;
            button.TextColor = Qt::white;
        };
        b->handlers.Click = [this, i](Button_Class&) { ButF_Click(i); };
        b->setVisible(i != L::kHiddenButton);
        ButF_[static_cast<std::size_t>(i)] = b;
    }
    ScrollL_ = new Widgets::SMSlidVClass(this);
    ScrollL_->setObjectName("ScrollL");
    ScrollL_->setGeometry(rectOf(L::kScrollL));
    ScrollL_->slider().CntType = 1;
    ScrollL_->SetMinMax(1, L::kLengthSliderMax);
    ScrollL_->SetValue(1);
    // Connected after the starting value is set, so that building the slider cannot call SetPatLen
    // while the readouts and strips are still missing.
    ScrollL_->Change = [this](Widgets::SMSlidVClass&, int value) { model_.SetPatLen(value); };
}

void PattShiftControl::buildReadouts() {
    Lab_Len_ = makeCaption(this, "Lab_Len", "Length:", L::kLabLen);
    StepsNum_ = new LabelClass(this);
    StepsNum_->setObjectName("StepsNum");
    StepsNum_->setGeometry(rectOf(L::kStepsNum));
    StepsNum_->BackColor = Qt::transparent;  // see-through over the host
    StepsNum_->FontSize = kCaptionSize;
    StepsNum_->TextColor = QColor(kReadoutColour);
    StepsNum_->setCaption(QStringLiteral("1"));
    // A click on the length opens the edit field over it; the event filter set below closes the
    // field when it loses the focus.
    StepsNum_->handlers.Click = [this](LabelClass&) { StepsNum_MouseUp(); };
    EditLEN_ = new QLineEdit(this);
    EditLEN_->setObjectName("EditLEN");
    EditLEN_->setGeometry(rectOf(L::kEditLEN));
    EditLEN_->setFrame(false);
    EditLEN_->hide();
    EditLEN_->installEventFilter(this);
    connect(EditLEN_, &QLineEdit::textChanged, this, [this] { EditLEN_TextChange(); });
    LabStep_ = makeCaption(this, "LabStep", "Step No.", L::kLabStep);
    StepNC_ = makeCaption(this, "StepNC", "-", L::kStepNC, kReadoutColour);
    StepVC_ = makeCaption(this, "StepVC", "-", L::kStepVC, kReadoutColour);
    StatN_ = makeCaption(this, "StatN", L::kKeysPrompt, L::kStatN, kReadoutColour);
    StatN_->hide();
}

void PattShiftControl::buildRange() {
    makeCaption(this, "StaticText3", "From Step", L::kStaticText3);
    S_From_ = makeRangeSlider(this, "S_From", L::kSFrom, 1);
    Lab_From_ = makeCaption(this, "Lab_From", "1", L::kLabFrom, kReadoutColour);
    Lab_toStep_ = makeCaption(this, "Lab_toStep", "To Step", L::kLabToStep);
    S_To_ = makeRangeSlider(this, "S_To", L::kSTo, L::kRangeSliderMax);
    Lab_To_ = makeCaption(this, "Lab_To", "48", L::kLabTo, kReadoutColour);
    // Connected only now: the sliders got their first values above, and rangeChanged needs both
    // labels and PatSlid_, which buildStrips makes later.
    connect(S_From_, &QSlider::valueChanged, this, [this] { rangeChanged(); });
    connect(S_To_, &QSlider::valueChanged, this, [this] { rangeChanged(); });

    auto* arrows = new QWidget(this);
    arrows->setObjectName("LittleArrows1");
    arrows->setGeometry(rectOf(L::kLittleArrows));
    // The lower arrow takes what is left of the height, so an odd height loses no pixel: 17 would
    // split into 8 and 9.
    const int half = L::kLittleArrows.height / 2;
    ArrowUp_ = new QToolButton(arrows);
    ArrowUp_->setArrowType(Qt::UpArrow);
    ArrowUp_->setGeometry(0, 0, L::kLittleArrows.width, half);
    ArrowDown_ = new QToolButton(arrows);
    ArrowDown_->setArrowType(Qt::DownArrow);
    ArrowDown_->setGeometry(0, half, L::kLittleArrows.width, L::kLittleArrows.height - half);
    QPalette light = arrows->palette();
    light.setColor(QPalette::ButtonText, QColor(kCaptionColour));
    for (QToolButton* b : {ArrowUp_, ArrowDown_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setPalette(light);
    }
    // The arrows do the same as the Octave entries of the Functions menu, over the same range.
    connect(ArrowUp_, &QToolButton::clicked, this, [this] { model_.ApplyFunction(StepPattern::kOctaveUp); });
    connect(ArrowDown_, &QToolButton::clicked, this, [this] { model_.ApplyFunction(StepPattern::kOctaveDown); });
}

// All five strips get one StepSize, so that a step's light, arrows, bar and label stay in one
// column; a change to one strip's size must reach the others.
void PattShiftControl::buildStrips() {
    PatLed_ = placeStrip(new Widgets::PatGridClass(this), "PatLed", L::kPatLed);
    ButUp_ = placeStrip(new Widgets::SlidButClass(this, 0), "ButUp", L::kButUp);
    PatSlid_ = placeStrip(new Widgets::SliderGroupClass(this), "PatSlid", L::kPatSlid);
    ButDn_ = placeStrip(new Widgets::SlidButClass(this, 1), "ButDn", L::kButDn);
    PatLab_ = placeStrip(new Widgets::SlidLabClass(this), "PatLab", L::kPatLab);
    PatLed_->lights().StepSize = L::kStepSize;
    ButUp_->buttons().StepSize = L::kStepSize;
    ButDn_->buttons().StepSize = L::kStepSize;
    PatLab_->labels().StepSize = L::kStepSize;
    PatLab_->labels().TextSize = L::kLabelTextSize;
    Widgets::SliderGroupModel& g = PatSlid_->group();
    g.Min = -L::kValueLimit;
    g.Max = L::kValueLimit;
    g.StepSize = L::kStepSize;
    g.SliderWd = L::kSliderWidth;

    ScrollV_ = new Widgets::SMSlidVClass(this);
    ScrollV_->setObjectName("ScrollV");
    ScrollV_->setGeometry(rectOf(L::kScrollV));
    ScrollV_->slider().CntType = 0;
    ScrollV_->SetMinMax(1, L::kZoomPositions);
    ScrollV_->SetValue(L::kZoomPositions);
    // The zoom starts at its last position, matching the full bounds set above, and is connected
    // afterwards so that they stand until the user moves it.
    ScrollV_->Change = [this](Widgets::SMSlidVClass&, int value) { ScrollV_Change(value); };
}

void PattShiftControl::connectStrips() {
    // A bar moved by the mouse or by Increment has changed only the slider group; this hands the
    // value to the model, which updates light and label and sets the same value on the slider
    // again.
    PatSlid_->ValueChanged = [this](int step, std::int64_t value) {
        model_.SetValue(step, static_cast<int>(value));
        model_.CapStep(step);
    };
    // Passing over a step also makes it the target of key entry, so SetByKey writes to the step
    // last under the mouse.
    PatSlid_->MouseMoveAct = [this](int step) {
        model_.SetCurrentStep(step);
        model_.CapStep(step);
    };
    PatLed_->Click = [this](int /*row*/, int step) {
        // One below Min is the off value: with Min -127 the step becomes -128, stored as byte
        // 0x80.
        model_.SetValue(step, SliderMin() - 1);
        model_.CapStep(step);
    };
    ButUp_->Click = [this](int step) { stepArrow(step, true); };
    ButDn_->Click = [this](int step) { stepArrow(step, false); };
    // The repeat ends only here, since repeatStep keeps the timer running even when the value has
    // reached its bound.
    ButUp_->MouseUpAct = [this](int) { Timer1_->setMode(platform::Timer::Mode::Off); };
    ButDn_->MouseUpAct = [this](int) { Timer1_->setMode(platform::Timer::Mode::Off); };
}

// Only a shift pattern listens for keys. The check before emplace keeps a repeated call from
// registering the panel again, and any other kind drops the registration.
void PattShiftControl::SetPatType(int kind) {
    model_.SetPatType(kind);
    if (kind == StepPattern::kShiftKind) {
        if (!keysDoor_) keysDoor_.emplace(PatternEditors::Listen(static_cast<PatternEditors::StepKeysView&>(*this)));
    } else {
        keysDoor_.reset();
    }
}

void PattShiftControl::SetPattern(int id, const platform::ByteBuffer& body, const std::string& name) {
    model_.SetPattern(id, body, name);
}

// One step at the press, then one every period while the button is held; the slider group's
// bounds hold the value.
void PattShiftControl::stepArrow(int step, bool up) {
    // The clamp admits index 48 because Steps has one cell more than there are steps; SetValue
    // ignores that step. Up from an off step at -128 gives -127 and so turns it on, while down
    // leaves it off.
    const int value = model_.StepVal()[static_cast<std::size_t>(std::clamp(step, 0, kMaxSteps))];
    if (up && value < SliderMax()) model_.SetValue(step, value + 1);
    if (!up && value > SliderMin()) model_.SetValue(step, value - 1);
    // Direction and step are kept for repeatStep, which gets no arguments from the timer: 0 is up,
    // 1 is down.
    Ort_ = up ? 0 : 1;
    StepCur_ = step;
    model_.CapStep(step);
    Timer1_->setMode(platform::Timer::Mode::Multiple);
}

void PattShiftControl::repeatStep() {
    // Reads the value afresh at each tick, so it goes on from whatever the step holds now and
    // stops changing it at Min or Max.
    const int value = model_.StepVal()[static_cast<std::size_t>(std::clamp(StepCur_, 0, kMaxSteps))];
    if (Ort_ == 1 && value > SliderMin()) model_.SetValue(StepCur_, value - 1);
    if (Ort_ == 0 && value < SliderMax()) model_.SetValue(StepCur_, value + 1);
    model_.CapStep(StepCur_);
}

void PattShiftControl::StepsNum_MouseUp() {
    EditLEN_->move(StepsNum_->pos());
    {
        // Filling the field must not count as typing: EditLEN_TextChange would call SetPatLen,
        // which sets the From and To range back to the whole pattern.
        const QSignalBlocker quiet(EditLEN_);
        EditLEN_->setText(StepsNum_->Caption());
    }
    EditLEN_->show();
    EditLEN_->raise();
}

// A typed length above 48 becomes 48; a text that is no length of 1 or more empties the field and
// keeps the length the pattern has. The field is written with its signals blocked, so that writing
// it never runs this again.
void PattShiftControl::EditLEN_TextChange() {
    const double value = DecimalText::leadingNumber(EditLEN_->text().toStdString());
    const QSignalBlocker quiet(EditLEN_);
    // Written as a negated test so that a NaN would also count as no length.
    if (!(value >= 1)) {
        EditLEN_->setText(QString());
        return;
    }
    if (value > kMaxSteps) {
        EditLEN_->setText(QString::number(kMaxSteps));
        model_.SetPatLen(kMaxSteps);
        return;
    }
    // The fraction is dropped, and SetPatLen writes the visible field back through ShowLength: 7.9
    // becomes 7. The blocker there puts back the blocked state it found, so the field stays quiet
    // until this method ends.
    model_.SetPatLen(static_cast<int>(std::trunc(value)));
}

bool PattShiftControl::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, not consumed, so the field still handles its own loss of focus.
    if (watched == EditLEN_ && event->type() == QEvent::FocusOut) EditLEN_->hide();
    return QWidget::eventFilter(watched, event);
}

void PattShiftControl::rangeChanged() {
    Lab_From_->setCaption(QString::number(S_From_->value()));
    Lab_To_->setCaption(QString::number(S_To_->value()));
    // The sliders count from 1 and the slider group from 0: From 1 and To 48 give 0 and 47.
    PatSlid_->SetToFrom(S_From_->value() - 1, S_To_->value() - 1);
}

// The zoom sets the slider group's bounds to +-12 a position, at most 127; no step value changes.
// Rebuilding the face resets the group's range of steps, so the From and To sliders give it again:
// the chords and functions keep acting on the steps the sliders show.
void PattShiftControl::ScrollV_Change(int value) {
    // Position 2 gives -24 to 24; position 11 would give 132 and is held to 127.
    const int a = std::min(L::kZoomStep * value, L::kValueLimit);
    Widgets::SliderGroupModel& g = PatSlid_->group();
    g.Min = -a;
    g.Max = a;
    PatSlid_->Initialize();
    rangeChanged();  // SetToFrom paints every step
}

// Until SetPatType has set one of the two kinds, the menus and Write do nothing. Keys passes
// through BarAction without effect, as it has no menu, and is toggled here.
void PattShiftControl::ButF_Click(int index) {
    const int kind = model_.PatType();
    if (kind == StepPattern::kShiftKind || kind == StepPattern::kVelocityKind) model_.BarAction(index);
    if (index == StepPattern::kKeysButton) toggleKeys();
}

void PattShiftControl::showReadouts(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{Lab_Len_, StepNC_, StepsNum_, LabStep_, StepVC_, Lab_toStep_}) {
        w->setVisible(shown);
    }
}

void PattShiftControl::toggleKeys() {
    Button_Class& keys = ButF(StepPattern::kKeysButton);
    // The latch is flipped first, and the model, the prompt and the readouts then all follow the
    // new mValue. The prompt stands where the length caption was, which is hidden meanwhile.
    keys.SetValue(!keys.mValue);
    keys.reDraw(false);
    model_.SetAcceptArpKey(keys.mValue);
    StatN_->setVisible(keys.mValue);
    showReadouts(!keys.mValue);
    StatN_->move(Lab_Len_->pos());
    // Started on switching off as well, where endPrompt merely shows what is already shown.
    Timer2_->setMode(platform::Timer::Mode::Single);
}

// Ends the prompt only; the Keys button stays latched and key entry stays on.
void PattShiftControl::endPrompt() {
    showReadouts(true);
    StatN_->hide();
}

void PattShiftControl::resizeEvent(QResizeEvent* /*event*/) {
    const QRect slid = PatSlid_->geometry();
    // Only the slider group takes up the change in height; its width stays, and it keeps at least
    // one pixel when the panel is very low. The lower arrows and the labels are then placed from
    // its new bottom edge, so they must be moved after the resize.
    PatSlid_->resize(slid.width(), std::max(height() - L::kSliderHeightLess, 1));
    PatSlid_->Resized();
    rangeChanged();  // the rebuilt face takes the sliders' range again and every step is painted
    const int down = PatSlid_->y() + PatSlid_->height() + L::kButtonGap;
    ButDn_->move(ButDn_->x(), down);
    PatLab_->move(PatLab_->x(), down + L::kButtonHeight);
}

int PattShiftControl::SliderMin() const { return static_cast<int>(PatSlid_->group().Min); }
int PattShiftControl::SliderMax() const { return static_cast<int>(PatSlid_->group().Max); }
int PattShiftControl::RangeFrom() const { return PatSlid_->group().X_From; }
int PattShiftControl::RangeTo() const { return PatSlid_->group().X_To; }

void PattShiftControl::SetSliderValue(int step, int value) { PatSlid_->SetValue(step, value); }
// The model is not told here: the slider group raises ValueChanged, and the handler in
// connectStrips stores the new value.
void PattShiftControl::IncrementSlider(int step, int delta) { PatSlid_->Increment(step, delta); }
void PattShiftControl::SetDrawMode(int mode) { PatSlid_->group().grmode = mode; }

void PattShiftControl::SetStepLight(int step, bool on) { PatLed_->SetValue(0, step, on ? 1 : 0); }
void PattShiftControl::SetStepLabel(int step, const std::string& caption) { PatLab_->SetCaption(step, text(caption)); }
void PattShiftControl::ShowStepNumber(const std::string& caption) { StepNC_->setCaption(text(caption)); }
void PattShiftControl::ShowStepValue(const std::string& caption) { StepVC_->setCaption(text(caption)); }

// The strips must all get the same count, or lights, arrows and labels would no longer match the
// bars.
void PattShiftControl::SetColumns(int count) {
    PatSlid_->ChangeCols(count);
    PatLed_->ChangeCols(count);
    ButDn_->ChangeCols(count);
    ButUp_->ChangeCols(count);
    PatLab_->ChangeCols(count);
}

void PattShiftControl::ShowLength(const std::string& caption) {
    StepsNum_->setCaption(text(caption));
    // A hidden field is left alone, since StepsNum_MouseUp fills it when it opens. A visible one
    // is written with signals blocked, or the change would call SetPatLen again from within it.
    if (!EditLEN_->isVisible()) return;
    const QSignalBlocker quiet(EditLEN_);
    EditLEN_->setText(text(caption));
}

void PattShiftControl::SetRangeSliders(int maximum, int from, int to) {
    {
        const QSignalBlocker quietFrom(S_From_);
        const QSignalBlocker quietTo(S_To_);
        // The maximum goes first because a slider holds its value to its current range: growing
        // from 8 to 16 steps, a To of 16 set earlier would end at 8. With a maximum of 0, Qt
        // lowers the minimum as well and both sliders stand at 0. The signals are blocked so that
        // rangeChanged runs once, with both ends final, instead of on a half-changed pair.
        S_From_->setMaximum(maximum);
        S_To_->setMaximum(maximum);
        S_From_->setValue(from);
        S_To_->setValue(to);
    }
    rangeChanged();
}

void PattShiftControl::ShowVelocityToolBar() {
    ButF(StepPattern::kChordsButton).hide();
    ButF(StepPattern::kKeysButton).hide();
    Button_Class& write = ButF(StepPattern::kWriteButton);
    // A hidden button keeps its geometry, so the x of Chords can still be read; Write keeps its
    // own height on the bar.
    write.move(ButF(StepPattern::kChordsButton).x(), write.y());
}

// SetByKey does not look at the latch, either here or in the model, so a caller that should
// respect the Keys button must ask AcceptArpKey first.
bool PattShiftControl::AcceptArpKey() const { return model_.AcceptArpKey(); }
void PattShiftControl::SetByKey(int note) { model_.SetByKey(note); }

}  // namespace Patterns
