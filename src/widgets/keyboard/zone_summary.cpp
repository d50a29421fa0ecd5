/*
 * Renders a zone into IMG when SetZone is called, so that a paint copies a finished picture.
 * SetZone decodes the value list, looks the program up in the object store and then draws the band
 * before the keyboard. The drawing methods read the member fields, so these must be filled first,
 * and Event_Open must have made IMG and LabP. A held mouse button is kept in mDown and shown as a
 * frame drawn on the widget, not into IMG.
 */
#include "widgets/keyboard/zone_summary.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "params/text/key_names.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/keyboard/key_range_strip.h"
#include "widgets/panels/key_range_strip_columns.h"
#include "widgets/panels/screen_picture.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/skin.h"

namespace {

// One text of the band. The pointer to member lets a constant table name strings that belong to
// each instance; drawBand resolves it with this->*.
struct Text {
    int x;
    QString ZoneSumClass::*text;
    int size;
    bool bold;
    QRgb colour;
};

constexpr Text kBandTexts[] = {
    {90, &ZoneSumClass::mProgName, 11, true, 0xEAEAEA},
    {55, &ZoneSumClass::idText, 11, false, 0xEAEAEA},
    {294, &ZoneSumClass::mChan, 10, false, 0xEAEAEA},
    {210, &ZoneSumClass::mCatM, 10, false, 0xD3D3D3},
};

// The y coordinate is the text's baseline, not its top. QColor ignores the alpha byte of a QRgb,
// so 0xEAEAEA comes out opaque.
void drawText(QPainter& p, int x, int baseline, int size, bool bold, QRgb colour, const QString& text) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(size);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(QColor(colour));
    p.drawText(QPoint(x, baseline), text);
}

}  // namespace

ZoneSumClass::ZoneSumClass(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kWidth, kHeight);
}

void ZoneSumClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    LabP = Visual_Par_Module::DrawBevelGlobal(32, 14, Skin::screenScale());
    IMG = Widgets::transparentScreenPicture(kWidth, kHeight);
}

bool ZoneSumClass::event(QEvent* e) {
    // Qt polishes a widget before it is first shown, so a summary shown before any SetZone already
    // has its pictures. The event still goes on to QWidget.
    if (e->type() == QEvent::Polish) Event_Open();
    return QWidget::event(e);
}

void ZoneSumClass::reDraw(bool /*erase*/) {
    update();
}

std::optional<std::pair<int, int>> ZoneSumClass::litColumns(int keyL, int keyR) {
    const auto lit = KeyRangeStrip::litColumns(keyL, keyR);
    if (!lit) return std::nullopt;
    return std::pair{lit->first, lit->end};
}

QImage ZoneSumClass::SetKeyZone() const {
    return KeyRangeStrip::picture(KeyL, KeyR);
}

// The name and category of the program at `id`, read from the store only when the id is one of its.
void ZoneSumClass::readProgram(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // A missing store is treated like an unknown id. Both paths set both strings, so nothing of
    // the previous zone's program stays on the band.
    if (!store || !store->Program.contains(id)) {
        mProgName = QStringLiteral("---");
        mCatM.clear();
        return;
    }
    const ObjProgramClass& program = store->Program[id];
    mProgName = QString::fromStdString(ShownName::of(program.Name()));
    mCatM = QString::fromStdString(Program_Banks_Module::CategoryPrg_M(program.CatM()));
}

void ZoneSumClass::SetZone(const std::vector<int>& values) {
    Event_Open();
    const auto value = [&values](std::size_t i) { return i < values.size() ? values[i] : 0; };
    // The high byte comes first: the values 2 and 5 give 2 * 256 + 5 = 517.
    const int id = value(0) * 256 + value(1);
    readProgram(id);
    idText = QString::number(id);
    mChan = QStringLiteral("Chn: ") + QString::number(value(4));
    KeyL = value(2);
    KeyR = value(3);

    // IMG is reused from zone to zone, so the old picture is wiped before the new one is drawn.
    IMG.fill(Qt::transparent);
    QPainter p(&IMG);
    p.fillRect(QRect(0, 0, kWidth, 40), QColor(0x191A1C));
    drawBand(p);
    drawKeys(p);
    // The painter p is still open on IMG here. This works because update() queues the paint, which
    // runs after p has ended; an immediate repaint would read IMG too early.
    reDraw(false);
}

void ZoneSumClass::drawBand(QPainter& p) const {
    const QImage& panel = Skin::picture("LCD_pic", Skin::screenScale());
    const qreal r = panel.devicePixelRatio();
    // The source rectangle is in image pixels, hence the factor r: at a ratio of 2 it reads 320 by
    // 76 pixels and fits them into 334 by 18.
    p.drawImage(QRectF(1, 0, 334, 18), panel, QRectF(0, 0, 160 * r, 38 * r));
    p.setPen(QColor(0xD3D3D3));
    p.drawLine(333, 2, 333, 14);
    p.drawLine(2, 16, 332, 16);
    p.setPen(QColor(Qt::black));
    p.drawLine(0, 1, 0, 16);
    p.drawLine(335, 1, 335, 16);
    p.drawLine(1, 0, 334, 0);
    p.drawLine(1, 17, 334, 17);
    for (const Text& t : kBandTexts) drawText(p, t.x, 13, t.size, t.bold, t.colour, this->*t.text);
}

void ZoneSumClass::drawKeys(QPainter& p) const {
    p.drawImage(33, 19, SetKeyZone());
    // The boxes are 32 wide, so the right one at 304 ends exactly at kWidth, 336. The key names
    // come last because the boxes would cover them.
    p.drawImage(0, 19, LabP);
    p.drawImage(304, 19, LabP);
    const auto name = [](int key) { return QString::fromStdString(Key_Piano_Module::KEYLIST(key)); };
    drawText(p, 3, 30, 11, false, 0xFFFFF0, name(KeyL));
    drawText(p, 307, 30, 11, false, 0xFFFFF0, name(KeyR));
}

void ZoneSumClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    if (!IMG.isNull()) g.drawImage(0, 0, IMG);
    if (!mDown) return;
    const int w = width();
    const int h = height();
    // Grey above and left with a lighter line below and right makes the summary look sunken.
    g.setPen(QColor(0x808080));
    g.drawLine(1, 0, w - 1, 0);
    g.drawLine(0, 1, 0, h - 1);
    g.setPen(QColor(0xCCCCCC));
    g.drawLine(1, h - 1, w - 1, h - 1);
    g.drawLine(w - 1, 1, w - 1, h);
}

void ZoneSumClass::mousePressEvent(QMouseEvent* event) {
    if (Widgets::isContextualClick(*event)) {
        // Ignoring the event lets Qt offer it to the parent widget. mDown is not set, so a
        // contextual press by itself does not lead to Click on release.
        event->ignore();
        if (handlers.Pop) handlers.Pop(*this);
        return;
    }
    mDown = true;
    repaint();
}

void ZoneSumClass::mouseReleaseEvent(QMouseEvent* event) {
    if (!mDown) return;
    // Cleared before Click runs, so a paint during the handler shows no frame. The widget must
    // outlive the handler, since repaint() follows it.
    mDown = false;
    const QPoint at = event->position().toPoint();
    if (at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height() && handlers.Click) handlers.Click(*this);
    repaint();
}
