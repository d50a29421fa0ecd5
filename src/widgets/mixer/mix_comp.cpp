/*
 * Paints a mixer strip into BUFF and copies BUFF to the widget, while mouse events go to model_,
 * which answers through the MixCompDrawing overrides. An ordinary paint event first redraws the
 * whole buffer from the model's state. A pressed look exists in BUFF alone, so it is shown through
 * refreshNow, which makes the paint skip that redraw. Captions are composed in two small shared
 * pictures and then copied into BUFF, and one painter on BUFF must end before the next begins.
 */
#include "platform/data/array_index.h"
#include "widgets/mixer/mix_comp.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/mixer/mixer_pictures.h"
#include "widgets/skin/skin.h"

namespace Widgets::Mixer {

namespace {

constexpr int kLabelWidth = 54;
constexpr int kLabelHeight = 11;

// Takes the size in unscaled units and allocates screen pixels: 54 by 11 at scale 2 becomes 108 by
// 22. The device pixel ratio lets callers keep drawing in unscaled coordinates.
QImage newPicture(int w, int h) {
    const qreal scale = Skin::screenScale();
    QImage image(static_cast<int>(w * scale), static_cast<int>(h * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QFont arial(int points) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(points);  // the strip's text sizes are screen pixels
    return font;
}

QRect rectOf(const QPoint& at, const QImage& picture) {
    return {at, Skin::naturalSize(picture)};
}

using platform::at;

}  // namespace

MixComp::MixComp(QWidget* parent, int channel) : QWidget(parent) {
    model_.ChanNo = channel;
    // The model keeps a pointer to this widget for its redraw calls; being a member, it does not
    // outlive the widget.
    model_.setDrawing(this);
    setFixedSize(kStripWidth, kStripHeight);
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
    // area from BUFF.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ValPic = newPicture(kLabelWidth, kLabelHeight);
    const QSize field = Skin::naturalSize(mixerPicture("MixChanFX"));
    ValFxPic = newPicture(field.width(), field.height());
}

// Records the size the buffer was made for, which paintEvent compares with the widget's to decide
// on a new one. The black bottom rows are filled here, once per buffer.
void MixComp::makeBuffer() {
    BUFF = newPicture(width(), height());
    gWidth = width();
    gHeight = height();
    QPainter g(&BUFF);
    g.fillRect(0, height() - 10, width(), 10, Qt::black);
}

QPoint MixComp::pictureSpot(int index) const {
    // The pictures of the Aux 2 pre/post button sit one pixel left of its hit box.
    if (index == kAux2PrePost) return {36, model_.Par_Top[at(index)]};
    return {model_.Par_Left[at(index)], model_.Par_Top[at(index)]};
}

// Names the picture of a button or the LED. Chain fields, knobs and the slider have none and get
// an empty name, so callers deal with those kinds first. The output buttons have a pressed picture
// for each state; on the others the pressed picture is the same for both.
std::string MixComp::pictureOf(int index, bool pressed) const {
    const bool set = model_.Par_Value[at(index)] != 0;
    switch (index) {
    case kGlobalsLed: return pressed ? "IledR2m" : set ? "ILedR1m" : "IledR0m";
    case kInsertOutput:
    case kAux1Output:
    case kAux2Output:
        if (pressed) return set ? "MixerOUTSdn" : "MixerOUTMdn";
        return set ? "MixerOUTSup" : "MixerOUTMup";
    case kAux1PrePost:
    case kAux2PrePost: return pressed ? "MixerOUTP2" : set ? "MixerOUTP1" : "MixerOUTP0";
    default: return {};
    }
}

void MixComp::drawKnob(QPainter& g, int index) {
    const QImage& film = mixerPicture(model_.KnobType[at(index)] == 2 ? "Knob_V_Pan_film" : "Knob_V_film");
    const QRect target(model_.Par_Left[at(index)], model_.Par_Top[at(index)], 50, 50);
    // Frames are 51 units apart and 50 wide, so frame 10 starts at 510. The source rectangle is in
    // image pixels, and at a film ratio of 2 that becomes 1020.
    const QRect source = knobFrameSource(model_.KnobIndex[at(index)]);
    const qreal s = film.devicePixelRatio();
    g.drawImage(QRectF(target), film,
                QRectF(source.x() * s, source.y() * s, source.width() * s, source.height() * s));
}

void MixComp::drawSlider(QPainter& g) {
    const int left = model_.Par_Left[kGainSlider];
    const int top = model_.Par_Top[kGainSlider];
    g.drawImage(QPoint(left, top), mixerPicture("Suv_Area"));
    // For the slider KnobIndex is the thumb's distance in pixels from the track's top, not a film
    // frame as it is for knobs. The thumb is drawn second so that it lies over the track.
    g.drawImage(QPoint(left, top + model_.KnobIndex[kGainSlider]), mixerPicture("Suv_Thumb"));
}

void MixComp::PaintMe_ZR5() {
    {
        // This painter is confined to a block because the caption methods open their own on BUFF,
        // and a picture takes one painter at a time.
        QPainter g(&BUFF);
        g.drawImage(QPoint(0, 0), mixerPicture("MixChan"));
        g.drawImage(pictureSpot(kGlobalsLed), mixerPicture(pictureOf(kGlobalsLed, false)));
        for (const int i : {kInsertOutput, kAux1Output, kAux2Output, kAux2PrePost, kAux1PrePost})
            g.drawImage(pictureSpot(i), mixerPicture(pictureOf(i, false)));
        for (const int i : {kAux1Send, kAux2Send, kPanKnob}) drawKnob(g, i);
        drawSlider(g);
    }
    // Captions are drawn with refresh off: the running paint event copies BUFF anyway, and an
    // update from here would queue another paint each time.
    for (const int i : {kAux1Send, kAux2Send, kPanKnob})
        ValueCaption(2, model_.Par_Top[at(i)] + 46, model_.Caption[at(i)], false);
    ValueCaption(2, model_.Par_Top[kGainSlider] + model_.SliderZone + 1, model_.Caption[kGainSlider], false);
    for (const int i : {kInsertChain, kAux1Chain, kAux2Chain})
        ValueFXCaption(model_.Par_Left[at(i)], model_.Par_Top[at(i)], model_.Caption[at(i)], false);
    // Notes the value each control has just been drawn with, for drawnValueOf.
    for (int i = 0; i < kStripControls; ++i) drawn(i);
}

std::optional<int> MixComp::drawnValueOf(int index) const {
    if (index < 0 || index >= kStripControls) return std::nullopt;
    return drawnValues_[at(index)];
}

// The chain, knob and slider tests must come before the last line, since pictureOf has no picture
// for those. An index out of range gives an empty rectangle.
QRect MixComp::placeOf(int index) const {
    if (index < 0 || index >= kStripControls) return {};
    const QPoint spot(model_.Par_Left[at(index)], model_.Par_Top[at(index)]);
    if (model_.isChainField(index)) return {spot, Skin::naturalSize(ValFxPic)};
    if (model_.CntType[at(index)] == kKindKnob) return {spot, QSize(50, 50)};
    if (model_.CntType[at(index)] == kKindSlider) return rectOf(spot, mixerPicture("Suv_Area"));
    return rectOf(pictureSpot(index), mixerPicture(pictureOf(index, false)));
}

void MixComp::ValueCaption(int x, int y, const std::string& text, bool refresh) {
    {
        QPainter g(&ValPic);
        // ValPic is shared by all the value captions, so the fill has to remove the previous text.
        g.fillRect(0, 0, kLabelWidth, kLabelHeight, QColor(0x0F1417));
        g.setFont(arial(10));
        g.setPen(QColor(0xEEEEEE));
        const QString shown = QString::fromStdString(text);
        const int w = QFontMetrics(g.font()).horizontalAdvance(shown);
        // Centres the text: one 20 wide starts at (54 - 20) / 2 = 17. One wider than the label
        // starts left of 0 and is cut at both ends.
        g.drawText(QPoint((kLabelWidth - w) / 2, 11), shown);
    }
    // BUFF is null until the first paint. The temporary painter ends with this statement, which
    // leaves BUFF free for the next one.
    if (!BUFF.isNull()) QPainter(&BUFF).drawImage(QPoint(x, y), ValPic);
    if (refresh) reDrawRect(x, y, kLabelWidth, kLabelHeight, false);
}

void MixComp::ValueFXCaption(int x, int y, const std::string& text, bool refresh) {
    {
        QPainter g(&ValFxPic);
        // Source mode replaces the pixels, alpha included, so the last text goes even where the
        // field picture is transparent. The new text then needs normal blending again.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(QPoint(0, 0), mixerPicture("MixChanFX"));
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
        g.setFont(arial(8));
        g.setPen(Qt::black);
        g.drawText(QPoint(3, 9), QString::fromStdString(text));
    }
    if (!BUFF.isNull()) QPainter(&BUFF).drawImage(QPoint(x, y), ValFxPic);
    const QSize size = Skin::naturalSize(ValFxPic);
    if (refresh) reDrawRect(x, y, size.width(), size.height(), false);
}

void MixComp::reDrawRect(int x, int y, int width, int height, bool /*erase*/) {
    update(QRect(x, y, width, height));
}

void MixComp::RedrawControl(int index) {
    if (BUFF.isNull()) return;  // the first paint draws everything
    // Noted before the branches, because each kind of control returns on its own path.
    drawn(index);
    if (model_.isChainField(index)) {
        ValueFXCaption(model_.Par_Left[at(index)], model_.Par_Top[at(index)], model_.Caption[at(index)], true);
        return;
    }
    if (model_.CntType[at(index)] == kKindKnob) {
        {
            QPainter g(&BUFF);
            drawKnob(g, index);
        }
        const QRect knob = placeOf(index);
        reDrawRect(knob.x(), knob.y(), knob.width(), knob.height(), false);
        // The caption must follow the knob. The first knob's picture covers rows 91 to 140 and its
        // caption starts at 91 + 46 = 137, so drawing them the other way round would cover the
        // caption's top.
        ValueCaption(2, model_.Par_Top[at(index)] + 46, model_.Caption[at(index)], true);
        return;
    }
    if (model_.CntType[at(index)] == kKindSlider) {
        {
            QPainter g(&BUFF);
            drawSlider(g);
        }
        const int left = model_.Par_Left[at(index)];
        const int top = model_.Par_Top[at(index)];
        const QRect track = placeOf(index);
        const QRect thumb = rectOf({left, top + model_.KnobIndex[at(index)]}, mixerPicture("Suv_Thumb"));
        // The track and the thumb are requested separately, so the thumb is repainted even where
        // it reaches past the track.
        reDrawRect(track.x(), track.y(), track.width(), track.height(), false);
        reDrawRect(thumb.x(), thumb.y(), thumb.width(), thumb.height(), false);
        ValueCaption(2, top + model_.SliderZone + 1, model_.Caption[at(index)], true);
        return;
    }
    QPainter(&BUFF).drawImage(pictureSpot(index), mixerPicture(pictureOf(index, false)));
    const QRect area = placeOf(index);
    reDrawRect(area.x(), area.y(), area.width(), area.height(), false);
}

// Draws the pressed look into BUFF and shows it at once. The model's value is unchanged, so the
// next ordinary paint brings the normal look back.
void MixComp::DrawPressed(int index) {
    if (BUFF.isNull()) return;
    if (model_.isChainField(index)) {
        const int l = model_.Par_Left[at(index)];
        const int t = model_.Par_Top[at(index)];
        const int w = model_.Par_Width[at(index)];
        const int h = model_.Par_Height[at(index)];
        {
            // A chain field has no pressed picture; a sunken frame, dark above and left and light
            // below and right, is drawn along its bounds instead.
            QPainter g(&BUFF);
            g.setPen(Qt::black);
            g.drawLine(l + 1, t, l + w - 1, t);
            g.drawLine(l, t + 1, l, t + h - 1);
            g.setPen(QColor(0xCCCCCC));
            g.drawLine(l + 1, t + h - 1, l + w - 1, t + h - 1);
            g.drawLine(l + w - 1, t + 1, l + w - 1, t + h);
        }
        // The painter has to be closed by now, as the refresh runs paintEvent immediately and that
        // reads BUFF.
        refreshNow(QRect(l, t, w, h));
        return;
    }
    const QImage& picture = mixerPicture(pictureOf(index, true));
    QPainter(&BUFF).drawImage(pictureSpot(index), picture);
    refreshNow(rectOf(pictureSpot(index), picture));
}

// Unlike refreshNow this leaves bufferOnly_ off, so the paint redraws the strip from the model and
// the pressed look disappears from BUFF.
void MixComp::RefreshBounds(int index) {
    repaint(QRect(model_.Par_Left[at(index)], model_.Par_Top[at(index)], model_.Par_Width[at(index)],
                  model_.Par_Height[at(index)]));
}

void MixComp::refreshNow(const QRect& area) {
    // The flag works because repaint() paints before it returns. With update() the paint would
    // come after the flag was cleared, and the pressed look would be drawn over.
    bufferOnly_ = true;
    repaint(area);
    bufferOnly_ = false;
}

void MixComp::paintEvent(QPaintEvent* /*event*/) {
    if (width() != gWidth || height() != gHeight || BUFF.isNull()) makeBuffer();
    if (!bufferOnly_) PaintMe_ZR5();
    QPainter(this).drawImage(QPoint(0, 0), BUFF);
}

void MixComp::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    pressTaken_ = model_.MouseDown(p.x(), p.y());
    // A press beside the controls is passed on to the parent widget, and pressTaken_ then keeps
    // its moves and release from the model.
    if (!pressTaken_) event->ignore();
}

void MixComp::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button, so the held ones are tested with buttons().
    if (!pressTaken_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint p = event->position().toPoint();
    model_.MouseDrag(p.x(), p.y());
}

void MixComp::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressTaken_) return;
    // Cleared first because MouseUp can raise an action, and the press should already be over
    // while that runs.
    pressTaken_ = false;
    const QPoint p = event->position().toPoint();
    model_.MouseUp(p.x(), p.y());
}

}  // namespace Widgets::Mixer
