/*
 * Puts a TestSlidersModel on screen: a strip of nine sliders and a group with two small sliders
 * and their labels. A slider signal goes to the model first, and the labels are then filled from
 * the model's texts. The constructor builds all the widgets, so ShowMe can follow at once.
 * Activation and key presses go to the model's static handlers.
 */
#include "devtools/test_sliders_window.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include <cstddef>

#include "devtools/developer_window_makers.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/slider/slider_strip.h"
#include "widgets/window_colours.h"
#include "widgets/windows/window_key_events.h"

namespace TestSliders {

namespace {

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor colour(Rgb rgb) { return QColor::fromRgb(rgb); }

QLabel* makeLabel(QWidget* parent, const char* name, const std::string& text, const platform::Rect& place) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(toQRect(place));
    QFont font = label->font();
    font.setPointSize(kLabelFontSize);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

QSlider* makeGroupSlider(QWidget* parent, const char* name, const platform::Rect& place) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setGeometry(toQRect(place));
    slider->setRange(0, kGroupSliderMax);
    slider->setSingleStep(1);
    slider->setPageStep(kGroupPageStep);
    slider->setTracking(true);
    return slider;
}

}  // namespace

QImage HeaderStrip() { return SliderStrip::LetterStrip(kCanH, kRow, kLetters); }

// CustomizeWindowHint turns off the default title bar, so only the buttons named here appear;
// there is no maximise button, in keeping with the fixed size.
TestSlidersWindow::TestSlidersWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    // A plain QWidget accepts no keyboard focus by default, and keyPressEvent depends on it.
    setFocusPolicy(Qt::StrongFocus);
    Event_Open();
}

Widgets::ParameterANY* TestSlidersWindow::ParS(int index) const { return strip_.slider(index); }

// The slider row with its black value plates, captioned with their numbers after their set-up, the
// letter strip, and the group, hidden.
void TestSlidersWindow::Event_Open() {
    strip_ = SliderStrip::makeStrip(this, {kRow, {kOpenMin, kOpenMax, {}}, kCanH, kLetters},
                                    [this](int index, int value) { ParS_ValueChanged(index, value); });
    for (std::size_t i = 0; i < strip_.sliders.size(); ++i) {
        Widgets::ParameterANY* s = strip_.sliders[i];
        // Slider i takes entry i, so the first slider is captioned 6 and the last 28.
        s->CCNumber = kCCNumbers[i];
        s->SetCaption(std::to_string(s->CCNumber));
    }
    makeGroup();
}

void TestSlidersWindow::makeGroup() {
    group_.canvas = new QWidget(this);
    group_.canvas->setObjectName("Canvas1");
    group_.canvas->setGeometry(toQRect(kCanvas1));
    // Qt shows child widgets together with their parent, so without this the group would appear as
    // soon as the window does.
    group_.canvas->hide();
    makeLabel(group_.canvas, "StaticText3", "Structure No.", kStaticText3);
    group_.slider1 = makeGroupSlider(group_.canvas, "Slider1", kSlider1);
    group_.staticText1 = makeLabel(group_.canvas, "StaticText1", model_.StaticText1, kStaticText1);
    group_.staticText4 = makeLabel(group_.canvas, "StaticText4", model_.StaticText4, kStaticText4);
    group_.slider2 = makeGroupSlider(group_.canvas, "Slider2", kSlider2);
    group_.staticText2 = makeLabel(group_.canvas, "StaticText2", model_.StaticText2, kStaticText2);
    group_.staticText5 = makeLabel(group_.canvas, "StaticText5", model_.StaticText5, kStaticText5);
    // Connected last, after the ranges are set and all labels exist, because the handlers write to
    // those labels.
    connect(group_.slider1, &QSlider::valueChanged, this, [this](int value) { Slider1_ValueChanged(value); });
    connect(group_.slider2, &QSlider::valueChanged, this, [this](int value) { Slider2_ValueChanged(value); });
}

// The model changes first, since the visibility, title and maximum are read from it. On a window
// that is already visible show does nothing, so raise and activateWindow bring it to the front.
void TestSlidersWindow::ShowMe(int mode) {
    model_.ShowMe(mode);
    group_.canvas->setVisible(model_.groupVisible);
    setWindowTitle(QString::fromStdString(model_.title));
    // The sliders get the same upper limit that the model checks against; otherwise it would
    // refuse moves above its own maximum.
    for (Widgets::ParameterANY* s : strip_.sliders) s->SetMinMax(kOpenMin, model_.sliderMax, true);
    show();
    raise();
    activateWindow();
}

void TestSlidersWindow::Slider1_ValueChanged(int value) {
    model_.Slider1_ValueChanged(value);
    showLabels();
}

void TestSlidersWindow::Slider2_ValueChanged(int value) {
    model_.Slider2_ValueChanged(value);
    showLabels();
}

void TestSlidersWindow::ParS_ValueChanged(int index, int value) {
    // The model also checks the index, so this return keeps the array access below within the nine
    // sliders. A refused move changes neither labels nor slider.
    if (!model_.ParS_ValueChanged(index, value)) return;
    showLabels();
    strip_.sliders[static_cast<std::size_t>(index)]->SetValue(value);
}

void TestSlidersWindow::showLabels() {
    group_.staticText1->setText(QString::fromStdString(model_.StaticText1));
    group_.staticText2->setText(QString::fromStdString(model_.StaticText2));
    group_.staticText4->setText(QString::fromStdString(model_.StaticText4));
    group_.staticText5->setText(QString::fromStdString(model_.StaticText5));
}

void TestSlidersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event comes when the window gains activation and also when it loses it; only the gain
    // counts here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // Takes the focus back from a child slider, so that keys reach this window's keyPressEvent.
    setFocus();
    TestSlidersModel::Event_Activate();
}

void TestSlidersWindow::keyPressEvent(QKeyEvent* event) {
    // Closing deletes the window later, from the event loop, so the object still exists for the
    // rest of this handler.
    if (TestSlidersModel::Event_KeyDown(WindowKeyEvents::keyText(*event)) == KeyAnswer::Close) close();
    event->ignore();
}

void TestSlidersWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void TestSlidersWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), colour(WindowColours::kEditorBackground));
}

}  // namespace TestSliders

namespace Devtools {

QWidget* makeNRPNSliders() { return new TestSliders::TestSlidersWindow; }

}  // namespace Devtools
