/*
 * Puts the slider model on screen and carries events both ways: widgets pass user input to the
 * model, and the model's changed callback writes its state back through showModel. Activation
 * reloads the sliders and moves the focus to a hidden field, whose keys either close the window or
 * play the piano. Event_Open starts listening for received controllers and Event_Close ends it.
 * One window is shared through SingleWindow, and because a closed window is deleted later, its
 * open state decides whether it may be shown again.
 */
#include "ui/play/cc_sliders_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

#include "model/core/change_hub.h"
#include "ui/midi_setup/key_piano.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/slider/slider_strip.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace CCSliders {

namespace {

constexpr int kMIDIboxFontSize = 12;
constexpr int kCloseFieldFontSize = 14;

using SingleCCSlidersWindow = Widgets::SingleWindow<CCSlidersWindow>;

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor colour(Rgb rgb) { return QColor::fromRgb(rgb); }

// The caption is the controller number: index 2 reads "22".
std::string captionOf(int index) { return std::to_string(kDrawbars[static_cast<std::size_t>(index)].controller); }

std::string letters() {
    std::string text;
    for (const Drawbar& d : kDrawbars) text += d.letter;
    return text;
}

}  // namespace

QImage LetterStrip() { return SliderStrip::LetterStrip(kCanH, kRow, letters()); }

QImage FootageStrip() {
    QImage image = SliderStrip::stripPicture(kCanH1);
    QPainter g(&image);
    // The line is painted whole, then broken with background colour, and the labels come last so
    // that no gap covers them. For 8' the gap takes pixels 116 to 130 and the text starts at 119.
    g.fillRect(QRect(0, kFootageLineTop, kCanH1.width, 2), colour(SliderStrip::kStripBoxColour));
    for (const Drawbar& d : kDrawbars) g.fillRect(QRect(d.gapLeft, kFootageLineTop, d.gapWidth, 2), colour(WindowColours::kEditorBackground));
    g.setFont(SliderStrip::stripFont());
    g.setPen(colour(SliderStrip::kStripTextColour));
    for (const Drawbar& d : kDrawbars) g.drawText(d.footageX, kFootageBaseline, QString::fromLatin1(d.footage));
    return image;
}

CCSlidersWindow::CCSlidersWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    const std::string stripLetters = letters();
    strip_ = SliderStrip::makeStrip(this, {kRow, {kMin, kMax, captionOf}, kCanH, stripLetters},
                                    [this](int index, int value) { ParS_ValueChanged(index, value); });
    canH1_ = new SliderStrip::StripCanvas(this, kCanH1, FootageStrip());
    canH1_->setObjectName("CanH1");

    midiBox_ = new QLabel(QString::fromLatin1(kMIDIboxStart), this);
    midiBox_->setObjectName("MIDIbox");
    midiBox_->setGeometry(toQRect(kMIDIbox));
    midiBox_->setToolTip(QString::fromLatin1(kMIDIboxTip));
    QFont boxFont = midiBox_->font();
    boxFont.setPointSize(kMIDIboxFontSize);
    midiBox_->setFont(boxFont);
    midiBox_->setStyleSheet(QStringLiteral("color: white;"));
    midiBox_->installEventFilter(this);

    closeField_ = new QLineEdit(this);
    closeField_->setObjectName("CloseField");
    // With its top at -45 and a height of 22, the field ends above the window's edge: it takes
    // keys without being seen.
    closeField_->setGeometry(toQRect(kCloseField));
    closeField_->setMaxLength(1);
    QFont fieldFont = closeField_->font();
    fieldFont.setPointSize(kCloseFieldFontSize);
    closeField_->setFont(fieldFont);
    closeField_->setStyleSheet(QStringLiteral("color: black; background: white; border: 1px solid black;"));
    closeField_->installEventFilter(this);

    // Set only now because showModel writes to the strip and the read-out, which must exist by
    // then.
    model_.changed = [this] { showModel(); };
    Event_Open();
}

// Covers a window destroyed without a close event; after a normal close open_ is already false and
// the call does nothing.
CCSlidersWindow::~CCSlidersWindow() { Event_Close(); }

Widgets::ParameterANY* CCSlidersWindow::ParS(int index) const { return strip_.slider(index); }

// Each slider holds the controller it sends; the value shows as a decimal number.
void CCSlidersWindow::Event_Open() {
    for (std::size_t i = 0; i < strip_.sliders.size(); ++i) {
        // Copied once, as the model sets these numbers only in its constructor. Channels and
        // values follow through showModel.
        strip_.sliders[i]->CCNumber = model_.ParS[i].CCNumber;
    }
    received_ = ControllerSliderViews::Listen(static_cast<ControllerSliderViews::ControllerViews&>(*this));
    open_ = true;
}

void CCSlidersWindow::Event_Close() {
    if (!open_) return;
    // Listening ends before the timer is stopped, since a controller received in between could arm
    // the timer again.
    received_.reset();
    model_.TimCC().setMode(platform::Timer::Mode::Off);
    open_ = false;
}

void CCSlidersWindow::ShowMe() {
    setWindowTitle(kTitle);
    for (Widgets::ParameterANY* s : strip_.sliders) s->SetMinMax(kMin, kMax, true);
    show();
    raise();
}

void CCSlidersWindow::SetSliders() { model_.SetSliders(); }

// Each slider shows the model's channel and value; SetValue repaints only a value that changed.
void CCSlidersWindow::showModel() {
    midiBox_->setText(QString::fromStdString(model_.MIDIbox));
    for (std::size_t i = 0; i < strip_.sliders.size(); ++i) {
        strip_.sliders[i]->Channel = model_.ParS[i].Channel;
        // This is the shown value and not the pending mValue, so a received controller stays
        // unseen until the timer's tick.
        strip_.sliders[i]->SetValue(model_.ParS[i].value);
    }
}

void CCSlidersWindow::Event_Activate() {
    model_.Event_Activate();
    activateWindow();
    // The focus goes to the hidden field so that typed keys pass through CloseField_KeyDown first.
    closeField_->setFocus();
}

void CCSlidersWindow::ParS_ValueChanged(int index, int value) { model_.ParS_ValueChanged(index, value); }

void CCSlidersWindow::MIDIbox_MouseDown() { model_.MIDIbox_MouseDown(Key_Piano_Module::Popchannel()); }

bool CCSlidersWindow::CloseField_KeyDown(QKeyEvent& event) {
    const bool closeShortcut = event.matches(QKeySequence::Close);
    // The platform's close shortcut is checked before the key's text, so it closes the window
    // whatever text the key carries.
    switch (closeShortcut ? KeyAnswer::Close : CCSliders::CloseField_KeyDown(WindowKeyEvents::keyText(event))) {
        case KeyAnswer::Close: close(); return true;
        // Returning true stops the event in the filter, so the played letter is never typed into
        // the field; false lets the field handle the key itself.
        case KeyAnswer::Play: WindowKeyEvents::toPiano(event); return true;
        case KeyAnswer::LeaveToField: return false;
    }
    return false;
}

bool CCSlidersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == midiBox_ && event->type() == QEvent::MouseButtonPress) {
        MIDIbox_MouseDown();
        // The press still goes on to the label once the pop-up has been answered.
        return false;
    }
    if (watched == closeField_ && event->type() == QEvent::KeyPress) return CloseField_KeyDown(*static_cast<QKeyEvent*>(event));
    // The piano is told of the release, and the field receives it as well.
    if (watched == closeField_ && event->type() == QEvent::KeyRelease) {
        WindowKeyEvents::keyUp(*static_cast<QKeyEvent*>(event));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void CCSlidersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this event both when the window becomes active and when it stops being so; only the
    // first reloads the sliders.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void CCSlidersWindow::closeEvent(QCloseEvent* event) {
    // Deletion comes only later, so listening and the timer end here without waiting for the
    // destructor.
    Event_Close();
    QWidget::closeEvent(event);
}

void CCSlidersWindow::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    // Only Escape closes from here: a plain w, which closes from the hidden field, is played when
    // it reaches the window itself.
    if (CCSliders::Event_KeyDown(key) == KeyAnswer::Close) {
        close();
    } else {
        WindowKeyEvents::toPiano(*event);
    }
    // The event is marked as not consumed in both cases. The window still exists after close(),
    // because its deletion is deferred.
    event->ignore();
}

void CCSlidersWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void CCSlidersWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), colour(WindowColours::kEditorBackground));
}

CCSlidersWindow& ShowCCSliders() {
    // A closed window is deleted only on a later turn of the event loop: it is not shown again.
    CCSlidersWindow& window =
        SingleCCSlidersWindow::get([] { return new CCSlidersWindow; }, [](const CCSlidersWindow& w) { return w.SlidersOpen(); });
    // Runs for a new and for a reused window alike, so asking again brings an open one to the
    // front.
    window.ShowMe();
    return window;
}

// The existence test comes first, so existing() is dereferenced only when there is a window. One
// that is closed but not yet deleted counts as not open.
bool CCSlidersOpen() { return SingleCCSlidersWindow::exists() && SingleCCSlidersWindow::existing()->SlidersOpen(); }

void CloseCCSliders() {
    // close() goes through closeEvent, so listening ends just as when the user closes the window.
    if (CCSlidersOpen()) SingleCCSlidersWindow::existing()->close();
}

void releaseCCSliders() { SingleCCSlidersWindow::release(); }

}  // namespace CCSliders
