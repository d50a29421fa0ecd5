/*
 * Builds a row of sliders and the lettered picture beneath them as children of one parent widget.
 * makeStrip sets up and connects each slider, then has LetterStrip paint the letters on a
 * background from stripPicture and moves the result into a StripCanvas, which redraws it on each
 * paint. The returned Strip holds plain pointers to widgets that the parent owns, so they must not
 * be used once the parent is gone.
 */
#include "widgets/slider/slider_strip.h"

#include <QPainter>

#include <cstddef>
#include <utility>

#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/skin/skin.h"
#include "widgets/window_colours.h"

namespace SliderStrip {

namespace {

constexpr int kNoDomain = -1;

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor colour(Rgb rgb) { return QColor::fromRgb(rgb); }

// Range, sizes, look and caption are all assigned before Init, which sets the slider up from them;
// a new setting that Init reads belongs above that call.
Widgets::ParameterANY* makeSlider(QWidget* parent, const SliderRow& row, int index, const SliderSet& set) {
    auto* s = new Widgets::ParameterANY(parent);
    s->setObjectName("ParS");
    s->arrayIndex = index;
    s->setGeometry(toQRect(row.SliderPlace(index)));
    s->setFocusPolicy(Qt::NoFocus);
    s->CntType = ParamControls::kSliderV;
    s->Min = set.min;
    s->Max = set.max;
    s->SliderSize = kSliderSize;
    s->ValueLabWidth = kValueLabWidth;
    s->HasBevel = true;
    s->SliderColor = kSliderColor;
    s->Domain = kNoDomain;
    // Calling an empty std::function throws, so a set without captions skips this and leaves the
    // caption as constructed.
    if (set.captionOf) s->caption = set.captionOf(index);
    s->Init();
    s->LabP.kind = ParamControls::LabPicture::Black;  // in place of the bevel Init made, of its size
    return s;
}

}  // namespace

StripCanvas::StripCanvas(QWidget* parent, const platform::Rect& place, QImage backdrop)
    : QWidget(parent), backdrop_(std::move(backdrop)) {
    setGeometry(toQRect(place));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StripCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.drawImage(QPointF(0, 0), backdrop_);
}

QImage stripPicture(const platform::Rect& place) {
    const qreal scale = Skin::screenScale();
    // The image is sized in device pixels, while the ratio set next lets painters work in screen
    // pixels: a 100 x 20 place at scale 1.5 gives 150 x 30 image pixels, still addressed as 100 x
    // 20.
    QImage image(QSize(place.width, place.height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(colour(WindowColours::kEditorBackground));
    return image;
}

QFont stripFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kStripFontSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// All boxes are filled before the first letter is drawn, so no box can cover a neighbour's letter.
// The count comes from the letters, and empty letters give plain background.
QImage LetterStrip(const platform::Rect& place, const SliderRow& row, std::string_view letters) {
    QImage image = stripPicture(place);
    QPainter g(&image);
    const int count = static_cast<int>(letters.size());
    for (int i = 0; i < count; ++i) g.fillRect(toQRect(row.LetterBox(i)), colour(kStripBoxColour));
    g.setFont(stripFont());
    g.setPen(colour(kStripTextColour));
    for (int i = 0; i < count; ++i) {
        // Each byte becomes one character, so letters must be Latin-1; a multi-byte UTF-8
        // character would be split into several.
        const QString letter(QChar::fromLatin1(letters[static_cast<std::size_t>(i)]));
        g.drawText(row.LetterX(i), kLetterBaseline, letter);
    }
    return image;
}

Widgets::ParameterANY* Strip::slider(int index) const {
    return index >= 0 && index < kSliders ? sliders[static_cast<std::size_t>(index)] : nullptr;
}

Strip makeStrip(QWidget* parent, const StripDesign& design, const std::function<void(int index, int value)>& moved) {
    Strip strip;
    for (int i = 0; i < kSliders; ++i) {
        Widgets::ParameterANY* s = makeSlider(parent, design.row, i, design.set);
        // Connected after makeSlider has run Init, so changes signalled during set-up do not reach
        // moved. Each lambda keeps its own copy of moved and its index, and moved must not be
        // empty, since it is called unchecked. Passing parent as context ends the connection when
        // parent is destroyed.
        QObject::connect(s, &Widgets::ParameterANY::ValueChanged, parent, [moved, i](int value) { moved(i, value); });
        strip.sliders[static_cast<std::size_t>(i)] = s;
    }
    QImage picture = LetterStrip(design.letterPlace, design.row, design.letters);
    strip.letters = new StripCanvas(parent, design.letterPlace, std::move(picture));
    strip.letters->setObjectName("CanH");
    return strip;
}

}  // namespace SliderStrip
