/*
 * Turns mouse presses on drawn pads into notes and builds the panel and window around them. A
 * press runs through the pad's Play callback to the panel, which looks up the pad's index and
 * hands it with the velocity to the pad player; the release takes the same path through Release.
 * The player holds the state of the sounding notes, and it is told to release them both when the
 * window closes and when the panel is destroyed. The window deletes itself on closing, so code
 * outside should fetch it anew each time instead of keeping a reference.
 */
#include "editors/setup/frame/drum_pad_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "editing/core/instrument/instrument_sends.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace SetupEditor {

namespace dp = DrumPads;

namespace {

constexpr int kTintInset = 5, kTintArc = 5;
// Green and blue of the pressed tint are fixed; the press depth changes only the red.
constexpr int kTintGreen = 222, kTintBlue = 251;

// Makes a field for the values 0..max. The Qt parent owns it, so the returned pointer is for
// access and the caller must not delete it; name and value are left to the caller.
Widgets::ParameterANY* makeField(QWidget* parent, const QRect& place, int max, const char* caption) {
    auto* f = new Widgets::ParameterANY(parent);
    f->setGeometry(place);
    f->CntType = dp::kDragField;
    f->Min = 0;
    f->Max = max;
    f->caption = caption;
    f->ValueLabWidth = dp::kFieldLabelWidth;
    f->HasBevel = true;
    f->SliderSize = dp::kFieldSliderSize;
    f->Align = 1;
    f->Domain = -1;
    f->Init();
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    // Mouse events pass through the label to the widget beneath it, so a number or notice lying
    // over a pad does not swallow the press.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The notice's font: italic, 30 high, smaller where the system font would not fit the label.
QFont noticeFont(QFont font) {
    font.setItalic(true);
    // Tries one pixel less each time and stops at the first size whose text fits the label's
    // width. If none fits, the font is left at 2, the last size tried.
    for (int size = dp::kNoticeSize; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(QString::fromLatin1(dp::kNotice)) <= dp::kNoticeWidth) break;
    }
    return font;
}

using SingleDrumPad = Widgets::SingleWindow<DrumPad>;

}  // namespace

// ---- a pad
DPadClass::DPadClass(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

// The height of the press inside the pad gives the depth, and the depth gives the velocity. Only
// the depth is kept, in Value, for the tint; the velocity goes to Play alone. A pad without a Play
// callback still lights up.
void DPadClass::mousePressEvent(QMouseEvent* event) {
    const int depth = dp::DepthAt(event->position().toPoint().y(), height());
    if (Play) Play(*this, dp::VelocityOf(depth));
    Value = depth;
    Down = true;
    update();
}

// Qt keeps sending the mouse to the widget that took the press, so the release arrives here even
// when the pointer has left the pad, and the note gets its end.
void DPadClass::mouseReleaseEvent(QMouseEvent*) {
    Down = false;
    update();
    if (Release) Release(*this);
}

// A pad that is up draws nothing and, being translucent, lets the panel show through. A pressed
// one is tinted inside a margin of 5 on each side: a pad 60 wide would get a tint 50 wide.
void DPadClass::paintEvent(QPaintEvent*) {
    if (!Down) return;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor tint(dp::TintRed(Value), kTintGreen, kTintBlue);
    g.setPen(tint);
    g.setBrush(tint);
    // drawRoundedRect takes corner radii, so the arc of 5 is passed as 2.5.
    g.drawRoundedRect(QRect(kTintInset, kTintInset, width() - 2 * kTintInset, height() - 2 * kTintInset), kTintArc / 2.0,
                      kTintArc / 2.0);
}

// ---- the panel
DrumPadCont::DrumPadCont(QWidget* parent) : SetupPageFrame(SetupPages::kDrumPadForm, parent) {
    resize(dp::kWidth, dp::kHeight);
    // The frame's list of setup controls stays empty; the pads and fields are child widgets and
    // receive their own events.
    Initilize({});
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(dp::kLabelSize);
    labelFont.setBold(true);
    for (int i = 0; i < dp::kPadCount; ++i) {
        const dp::PadSpec& spec = dp::kPads[static_cast<std::size_t>(i)];
        auto* pad = new DPadClass(this);
        pad->setObjectName("Pad");
        pad->setGeometry(spec.left, dp::kPadTop, dp::kPadSize, dp::kPadSize);
        pad->KNote = spec.note;
        // The pads are children of this panel and cannot outlive it, so the callbacks may hold a
        // plain this.
        pad->Play = [this](DPadClass& p, int velocity) { Pad_Play(p, velocity); };
        pad->Release = [this](DPadClass& p) { Pad_Release(p); };
        pads_[static_cast<std::size_t>(i)] = pad;

        // Indexes count from 0 and the printed numbers from 1, so pad 0 reads "1".
        QLabel* label = makeLabel(this, QString::number(i + 1), QRect(spec.left, dp::kLabelTop, dp::kPadSize, dp::kLabelHeight));
        label->setObjectName("LabN");
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: white;"));
        labels_[static_cast<std::size_t>(i)] = label;

        // 127 is the highest MIDI note number; the field starts at the same note as the pad's
        // KNote.
        Widgets::ParameterANY* key =
            makeField(this, QRect(spec.keyLeft, dp::kKeyTop, dp::kKeyWidth, dp::kKeyHeight), 127, "");
        key->setObjectName("DKey");
        key->SetValue(spec.note);
        keys_[static_cast<std::size_t>(i)] = key;
    }
    parD_ = makeField(this, QRect(dp::kLevelLeft, dp::kLevelTop, dp::kLevelWidth, dp::kLevelHeight), dp::kLevelMax,
                      dp::kLevelCaption);
    parD_->setObjectName("ParD");
    parD_->GetCaption = [this] { return dp::LevelText(parD_->mValue); };
    connect(parD_, &Widgets::ParameterANY::ValueChanged, this, [this](int value) { parD_->SetValue(value); });
    parD_->SetValue(0);
}

// Covers a panel that is destroyed without its window having received a close event, for example
// when the parent is deleted directly.
DrumPadCont::~DrumPadCont() { player_.ReleaseAll(); }

// This and the two accessors below answer null for an index outside 0..kPadCount - 1, so callers
// must check the result.
DPadClass* DrumPadCont::Pad(int i) const { return i >= 0 && i < dp::kPadCount ? pads_[static_cast<std::size_t>(i)] : nullptr; }
QLabel* DrumPadCont::LabN(int i) const { return i >= 0 && i < dp::kPadCount ? labels_[static_cast<std::size_t>(i)] : nullptr; }
Widgets::ParameterANY* DrumPadCont::DKey(int i) const {
    return i >= 0 && i < dp::kPadCount ? keys_[static_cast<std::size_t>(i)] : nullptr;
}

// Compares addresses, not notes, so two pads set to the same note stay distinct. A pad that is not
// on this panel gives -1.
int DrumPadCont::indexOf(const DPadClass& pad) const {
    for (int i = 0; i < dp::kPadCount; ++i) {
        if (pads_[static_cast<std::size_t>(i)] == &pad) return i;
    }
    return -1;
}

// Press and release both name the pad by its index, which lets the player match one with the
// other.
void DrumPadCont::Pad_Play(DPadClass& pad, int velocity) { player_.Press(indexOf(pad), velocity); }

void DrumPadCont::Pad_Release(DPadClass& pad) { player_.Release(indexOf(pad)); }

void DrumPadCont::PaintBack(QPainter& bgh) { bgh.fillRect(0, 0, width(), height(), QColor(QRgb(dp::kPanelColour))); }

// ---- the window
DrumPad::DrumPad(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromLatin1(dp::kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(dp::kWidth, dp::kHeight);
    panel_ = new DrumPadCont(this);
    panel_->setObjectName("DrumPadCont1");
    panel_->move(0, 0);

    notice_ = makeLabel(panel_, QString::fromLatin1(dp::kNotice),
                        QRect(dp::kNoticeLeft, dp::kNoticeTop, dp::kNoticeWidth, dp::kNoticeHeight));
    notice_->setObjectName("StaticText1");
    notice_->setFont(noticeFont(notice_->font()));
    // The colour is written as six hex digits filled with zeros: 0xFF becomes #0000ff. Without the
    // filling it would be #ff, which a style sheet does not accept as a colour.
    notice_->setStyleSheet(QStringLiteral("color: #%1;").arg(dp::kNoticeColour, 6, 16, QLatin1Char('0')));

    exit_ = new Button_Class(panel_);
    exit_->setObjectName("ExitC");
    exit_->setGeometry(dp::kOkLeft, dp::kOkTop, dp::kOkWidth, dp::kOkHeight);
    exit_->Caption = QStringLiteral("OK");
    exit_->FontSize = dp::kOkFontSize;
    exit_->Bold = true;
    exit_->Style = Button_Class::kCloseStyle;
    // The style's own set (which names the button "Close" at its own width) comes first when the
    // button opens; the window's caption, size and colours follow.
    exit_->handlers.OpenMe = [](Button_Class& b) {
        b.Caption = QStringLiteral("OK");
        b.resize(dp::kOkWidth, dp::kOkHeight);
        b.RC = b.GC = b.BC = dp::kOkShade;
        b.TextColor = QColor(QRgb(dp::kOkText));
    };
    // Deletion on close is deferred by Qt to the event loop, so the button is not destroyed while
    // its own click handler still runs.
    exit_->handlers.Click = [this](Button_Class&) { close(); };
}

// A pad may still be held when the window closes, and its release would then never come, so the
// notes are ended here first.
void DrumPad::closeEvent(QCloseEvent* event) {
    panel_->Silence();
    QWidget::closeEvent(event);
}

void DrumPad::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; only gaining it
    // goes on. The steps below therefore run at each activation, and losing it leaves Cur_Form as
    // it is.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    setFocus();
    InstrumentSends::SendFullAddressNext();
    New_ProgramModule::Cur_Form() = this;
}

void DrumPad::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void DrumPad::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void DrumPad::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(QRgb(dp::kWindowColour)));
}

DrumPad& DrumPadWin() { return SingleDrumPad::get(); }

bool DrumPadWinExists() { return SingleDrumPad::exists(); }

void ShowDrumPad() {
    DrumPad& w = DrumPadWin();
    // show() does nothing for a window already open, so raise() and activateWindow() are needed to
    // bring it in front. Becoming active also sets off the steps in changeEvent.
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace SetupEditor
