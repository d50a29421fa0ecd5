#include "ui/play/cc_sliders_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

#include "model/change_hub.h"
#include "ui/key_piano.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/skin.h"
#include "widgets/window_key_events.h"

namespace CCSliders {

namespace {

constexpr int kMIDIboxFontSize = 12;
constexpr int kCloseFieldFontSize = 14;
constexpr int kNoDomain = -1;

QPointer<CCSlidersWindow>& instance() {
    static QPointer<CCSlidersWindow> window;
    return window;
}

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor colour(Rgb rgb) { return QColor::fromRgb(rgb); }

QImage stripImage(const platform::Rect& place) {
    const qreal scale = Skin::screenScale();
    QImage image(QSize(place.width, place.height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(colour(kBackground));
    return image;
}

QFont stripFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kStripFontSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// A canvas that shows its backdrop picture.
class StripCanvas final : public QWidget {
public:
    StripCanvas(QWidget* parent, const platform::Rect& place, QImage backdrop) : QWidget(parent), backdrop_(std::move(backdrop)) {
        setGeometry(toQRect(place));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter g(this);
        g.drawImage(QPointF(0, 0), backdrop_);
    }

private:
    QImage backdrop_;
};

Widgets::ParameterANY* makeSlider(QWidget* parent, int index) {
    auto* s = new Widgets::ParameterANY(parent);
    s->setObjectName("ParS");
    s->arrayIndex = index;
    s->setGeometry(toQRect(SliderPlace(index)));
    s->setFocusPolicy(Qt::NoFocus);
    s->CntType = ParamControls::kSliderV;
    s->Min = kMin;
    s->Max = kMax;
    s->SliderSize = kSliderSize;
    s->ValueLabWidth = kValueLabWidth;
    s->HasBevel = true;
    s->SliderColor = kSliderColor;
    s->LayParLabColor = s->LayParCntColor = s->LayParCaptionColor = kSliderTextColor;
    s->Domain = kNoDomain;
    s->caption = std::to_string(kDrawbars[static_cast<std::size_t>(index)].controller);
    s->Init();
    return s;
}

}  // namespace

QImage LetterStrip() {
    QImage image = stripImage(kCanH);
    QPainter g(&image);
    for (int i = 0; i < kSliders; ++i) g.fillRect(toQRect(LetterBox(i)), colour(kStripBoxColour));
    g.setFont(stripFont());
    g.setPen(colour(kStripTextColour));
    for (int i = 0; i < kSliders; ++i)
        g.drawText(LetterX(i), kLetterBaseline, QString(QChar::fromLatin1(kDrawbars[static_cast<std::size_t>(i)].letter)));
    return image;
}

QImage FootageStrip() {
    QImage image = stripImage(kCanH1);
    QPainter g(&image);
    g.fillRect(QRect(0, kFootageLineTop, kCanH1.width, 2), colour(kStripBoxColour));
    for (const Drawbar& d : kDrawbars) g.fillRect(QRect(d.gapLeft, kFootageLineTop, d.gapWidth, 2), colour(kBackground));
    g.setFont(stripFont());
    g.setPen(colour(kStripTextColour));
    for (const Drawbar& d : kDrawbars) g.drawText(d.footageX, kFootageBaseline, QString::fromLatin1(d.footage));
    return image;
}

CCSlidersWindow::CCSlidersWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    for (int i = 0; i < kSliders; ++i) {
        Widgets::ParameterANY* s = makeSlider(this, i);
        connect(s, &Widgets::ParameterANY::ValueChanged, this, [this, i](int value) { ParS_ValueChanged(i, value); });
        parS_[static_cast<std::size_t>(i)] = s;
    }
    canH_ = new StripCanvas(this, kCanH, LetterStrip());
    canH_->setObjectName("CanH");
    canH1_ = new StripCanvas(this, kCanH1, FootageStrip());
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
    closeField_->setGeometry(toQRect(kCloseField));
    closeField_->setMaxLength(1);
    QFont fieldFont = closeField_->font();
    fieldFont.setPointSize(kCloseFieldFontSize);
    closeField_->setFont(fieldFont);
    closeField_->setStyleSheet(QStringLiteral("color: black; background: white; border: 1px solid black;"));
    closeField_->installEventFilter(this);

    model_.changed = [this] { showModel(); };
    Event_Open();
}

CCSlidersWindow::~CCSlidersWindow() { Event_Close(); }

Widgets::ParameterANY* CCSlidersWindow::ParS(int index) const {
    return index >= 0 && index < kSliders ? parS_[static_cast<std::size_t>(index)] : nullptr;
}

// The value plate of every slider is black; the value shows as a decimal number.
void CCSlidersWindow::Event_Open() {
    for (Widgets::ParameterANY* s : parS_) s->LabP = {ParamControls::LabPicture::Black, parS_[0]->LabP.w, parS_[0]->LabP.h};
    for (std::size_t i = 0; i < parS_.size(); ++i) parS_[i]->CCNumber = model_.ParS[i].CCNumber;
    changeHub().attach<ControllerSliderViews::ControllerViews>(this);
    open_ = true;
}

void CCSlidersWindow::Event_Close() {
    if (!open_) return;
    changeHub().detach<ControllerSliderViews::ControllerViews>(this);
    model_.TimCC().setMode(platform::Timer::Mode::Off);
    open_ = false;
}

void CCSlidersWindow::ShowMe() {
    setWindowTitle(kTitle);
    for (Widgets::ParameterANY* s : parS_) s->SetMinMax(kMin, kMax, true);
    show();
    raise();
}

void CCSlidersWindow::SetSliders() { model_.SetSliders(); }

// Each slider shows the model's channel and value; SetValue repaints only a value that changed.
void CCSlidersWindow::showModel() {
    midiBox_->setText(QString::fromStdString(model_.MIDIbox));
    for (std::size_t i = 0; i < parS_.size(); ++i) {
        parS_[i]->Channel = model_.ParS[i].Channel;
        parS_[i]->SetValue(model_.ParS[i].value);
    }
}

void CCSlidersWindow::Event_Activate() {
    model_.Event_Activate();
    activateWindow();
    closeField_->setFocus();
}

void CCSlidersWindow::ParS_ValueChanged(int index, int value) { model_.ParS_ValueChanged(index, value); }

void CCSlidersWindow::MIDIbox_MouseDown() { model_.MIDIbox_MouseDown(Key_Piano_Module::Popchannel()); }

bool CCSlidersWindow::CloseField_KeyDown(QKeyEvent& event) {
    const bool closeShortcut = event.matches(QKeySequence::Close);
    switch (closeShortcut ? KeyAnswer::Close : CCSliders::CloseField_KeyDown(WindowKeyEvents::keyText(event))) {
        case KeyAnswer::Close: close(); return true;
        case KeyAnswer::Play: WindowKeyEvents::toPiano(event); return true;
        case KeyAnswer::LeaveToField: return false;
    }
    return false;
}

bool CCSlidersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == midiBox_ && event->type() == QEvent::MouseButtonPress) {
        MIDIbox_MouseDown();
        return false;
    }
    if (watched == closeField_ && event->type() == QEvent::KeyPress) return CloseField_KeyDown(*static_cast<QKeyEvent*>(event));
    if (watched == closeField_ && event->type() == QEvent::KeyRelease) {
        WindowKeyEvents::keyUp(*static_cast<QKeyEvent*>(event));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void CCSlidersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void CCSlidersWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    QWidget::closeEvent(event);
}

void CCSlidersWindow::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    if (CCSliders::Event_KeyDown(key) == KeyAnswer::Close) {
        close();
    } else {
        WindowKeyEvents::toPiano(*event);
    }
    event->ignore();
}

void CCSlidersWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void CCSlidersWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), colour(kBackground));
}

CCSlidersWindow& ShowCCSliders() {
    QPointer<CCSlidersWindow>& window = instance();
    // A closed window is deleted only on a later turn of the event loop: it is not shown again.
    if (window.isNull() || !window->SlidersOpen()) window = new CCSlidersWindow;
    window->ShowMe();
    return *window;
}

bool CCSlidersOpen() { return !instance().isNull() && instance()->SlidersOpen(); }

void CloseCCSliders() {
    if (CCSlidersOpen()) instance()->close();
}

void releaseCCSliders() { delete instance().data(); }

}  // namespace CCSliders
