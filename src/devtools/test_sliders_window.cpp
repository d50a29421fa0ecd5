#include "devtools/test_sliders_window.h"

#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include <cstddef>

#include "devtools/developer_window_makers.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/skin.h"
#include "widgets/window_key_events.h"

namespace TestSliders {

namespace {

constexpr int kNoDomain = -1;
constexpr Rgb kTextColour = 0xFFFFFF;

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor colour(Rgb rgb) { return QColor::fromRgb(rgb); }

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
    s->Min = kOpenMin;
    s->Max = kOpenMax;
    s->SliderSize = kSliderSize;
    s->ValueLabWidth = kValueLabWidth;
    s->HasBevel = true;
    s->SliderColor = kSliderColor;
    s->Domain = kNoDomain;
    s->Init();
    return s;
}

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

QImage HeaderStrip() {
    const qreal scale = Skin::screenScale();
    QImage image(QSize(kCanH.width, kCanH.height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(colour(kBackground));
    QPainter g(&image);
    for (int i = 0; i < kSliders; ++i) g.fillRect(toQRect(LetterBox(i)), colour(kStripBoxColour));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kStripFontSize);
    font.setBold(true);
    font.setItalic(true);
    g.setFont(font);
    g.setPen(colour(kStripTextColour));
    for (int i = 0; i < kSliders; ++i) g.drawText(LetterX(i), kLetterBaseline, QString(QChar::fromLatin1(Letter(i))));
    return image;
}

TestSlidersWindow::TestSlidersWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    Event_Open();
}

Widgets::ParameterANY* TestSlidersWindow::ParS(int index) const {
    return index >= 0 && index < kSliders ? parS_[static_cast<std::size_t>(index)] : nullptr;
}

// The slider row with its black value plates and captions, the letter strip, and the group, hidden.
void TestSlidersWindow::Event_Open() {
    for (int i = 0; i < kSliders; ++i) {
        Widgets::ParameterANY* s = makeSlider(this, i);
        connect(s, &Widgets::ParameterANY::ValueChanged, this, [this, i](int value) { ParS_ValueChanged(i, value); });
        parS_[static_cast<std::size_t>(i)] = s;
    }
    for (std::size_t i = 0; i < parS_.size(); ++i) {
        Widgets::ParameterANY* s = parS_[i];
        s->LabP = {ParamControls::LabPicture::Black, parS_[0]->LabP.w, parS_[0]->LabP.h};
        s->CCNumber = kCCNumbers[i];
        s->SetCaption(std::to_string(s->CCNumber));
    }
    canH_ = new StripCanvas(this, kCanH, HeaderStrip());
    canH_->setObjectName("CanH");
    makeGroup();
}

void TestSlidersWindow::makeGroup() {
    canvas1_ = new QWidget(this);
    canvas1_->setObjectName("Canvas1");
    canvas1_->setGeometry(toQRect(kCanvas1));
    canvas1_->hide();
    makeLabel(canvas1_, "StaticText3", "Structure No.", kStaticText3);
    slider1_ = makeGroupSlider(canvas1_, "Slider1", kSlider1);
    staticText1_ = makeLabel(canvas1_, "StaticText1", model_.StaticText1, kStaticText1);
    staticText4_ = makeLabel(canvas1_, "StaticText4", model_.StaticText4, kStaticText4);
    slider2_ = makeGroupSlider(canvas1_, "Slider2", kSlider2);
    staticText2_ = makeLabel(canvas1_, "StaticText2", model_.StaticText2, kStaticText2);
    staticText5_ = makeLabel(canvas1_, "StaticText5", model_.StaticText5, kStaticText5);
    connect(slider1_, &QSlider::valueChanged, this, [this](int value) { Slider1_ValueChanged(value); });
    connect(slider2_, &QSlider::valueChanged, this, [this](int value) { Slider2_ValueChanged(value); });
}

void TestSlidersWindow::ShowMe(int mode) {
    model_.ShowMe(mode);
    canvas1_->setVisible(model_.groupVisible);
    setWindowTitle(QString::fromStdString(model_.title));
    for (Widgets::ParameterANY* s : parS_) s->SetMinMax(kOpenMin, model_.sliderMax, true);
    show();
    raise();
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
    if (!model_.ParS_ValueChanged(index, value)) return;
    showLabels();
    parS_[static_cast<std::size_t>(index)]->SetValue(value);
}

void TestSlidersWindow::showLabels() {
    staticText1_->setText(QString::fromStdString(model_.StaticText1));
    staticText2_->setText(QString::fromStdString(model_.StaticText2));
    staticText4_->setText(QString::fromStdString(model_.StaticText4));
    staticText5_->setText(QString::fromStdString(model_.StaticText5));
}

void TestSlidersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    setFocus();
    TestSlidersModel::Event_Activate();
}

void TestSlidersWindow::keyPressEvent(QKeyEvent* event) {
    if (TestSlidersModel::Event_KeyDown(WindowKeyEvents::keyText(*event)) == KeyAnswer::Close) close();
    event->ignore();
}

void TestSlidersWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void TestSlidersWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), colour(kBackground));
}

}  // namespace TestSliders

namespace Devtools {

QWidget* makeNRPNSliders() { return new TestSliders::TestSlidersWindow; }

}  // namespace Devtools
