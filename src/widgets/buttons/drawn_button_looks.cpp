// The push button's faces. The gradient look is drawn row by row and line by line from the base
// colour (RC, GC, BC); the skin look places the three skin pieces of styles 100 and 101 and centres
// the caption on them. The gradient look paints straight onto the button. The skin look is painted
// into a fresh picture of the button's size and copied, so that a caption running over the skin's
// see-through corners blends with the skin first and only then with what lies under the button.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <string>

#include "widgets/buttons/drawn_button.h"
#include "widgets/drawing/bevel_face_cache.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"

namespace {

constexpr int kCaptionRows = 20;         // a caption button's gradient stops at this row
constexpr int kDefaultTextSize = 12;     // the size of a caption whose FontSize is 0
constexpr int kNotCenteredX = 6;
constexpr int kSkinEndWidth = 20;        // the skin's end pieces; the middle band starts here

// Saves a painter's state and gives it back when it goes, so that a face drawn on its owner's
// painter leaves its pen, font and hints as they were.
class KeptState {
public:
    explicit KeptState(QPainter& p) : p_(p) { p_.save(); }
    ~KeptState() { p_.restore(); }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    QPainter& p_;
};

}  // namespace

QImage Button_Class::newFace(const QPainter& g) const {
    const qreal scale = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    return Skin::Painters::blank(width(), height(), scale);
}

Widgets::BevelFaces::Base Button_Class::faceBase() const {
    return {RC, GC, BC};
}

void Button_Class::Draw_Normal_Up(QPainter& g) {
    if (rect().isEmpty()) return;
    const KeptState kept(g);
    const int lastRow = HasPicture ? height() : kCaptionRows;
    Widgets::BevelFaces::paint(g, rect(), faceBase(), Widgets::BevelFaces::raisedLook(lastRow));
    drawNormalContent(g, 0);
}

void Button_Class::Draw_Normal_Dn(QPainter& g) {
    if (rect().isEmpty()) return;
    const KeptState kept(g);
    Widgets::BevelFaces::paint(g, rect(), faceBase(), Widgets::BevelFaces::pressedLook(false));
    drawNormalContent(g, 1);
}

void Button_Class::Draw_Brisa_Up(QPainter& g) {
    drawBrisa(g, false);
}

void Button_Class::Draw_Brisa_Dn(QPainter& g) {
    drawBrisa(g, true);
}

// The picture or the caption of the gradient look, moved `shift` pixels right and down.
void Button_Class::drawNormalContent(QPainter& p, int shift) {
    if (HasPicture) {
        if (Image.isNull()) return;
        const QSizeF size = Image.deviceIndependentSize();
        p.drawImage(QPointF((width() - size.width()) / 2 + shift, (height() - size.height()) / 2 + shift), Image);
        return;
    }
    const int x = NotCentered ? kNotCenteredX : centredCaptionX(Bold);
    drawCaption(p, Bold, x + shift, FontSize + 2 + shift);
}

void Button_Class::drawBrisa(QPainter& g, bool pressed) {
    QImage face = newFace(g);
    if (face.isNull()) return;
    {
        QPainter p(&face);
        const char* set = Style == kBrisaStyle ? "brs_but_" : Style == kBrisaStyle + 1 ? "brs_b_but_" : nullptr;
        if (set) {
            const std::string suffix = pressed ? "_dn" : "";
            const auto piece = [&](const char* which) {
                return Skin::picture(set + std::string(which) + suffix, face.devicePixelRatio());
            };
            // Each piece replaces what lies under it, so the right end keeps its rounded corners
            // where it covers the end of the middle band.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPointF(0, 0), piece("L"));
            p.drawImage(QPointF(kSkinEndWidth, 0), piece("C"));
            p.drawImage(QPointF(width() - kSkinEndWidth, 0), piece("R"));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        drawCaption(p, false, centredCaptionX(false), FontSize + (pressed ? 5 : 4));
    }
    g.drawImage(QPointF(0, 0), face);
}

namespace {

// Sizes are the program's text sizes, drawn as that many pixels so captions keep their place on the
// buttons on every platform.
QFont captionFont(int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size > 0 ? size : kDefaultTextSize);
    font.setBold(bold);
    return font;
}

}  // namespace

void Button_Class::drawCaption(QPainter& p, bool bold, int x, int baseline) const {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(captionFont(FontSize, bold));
    p.setPen(TextColor);
    p.drawText(QPointF(x, baseline), Caption);
}

int Button_Class::centredCaptionX(bool bold) const {
    const int textWidth = QFontMetrics(captionFont(FontSize, bold)).horizontalAdvance(Caption);
    return static_cast<int>((width() - textWidth) / 2.0);
}
