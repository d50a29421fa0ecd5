#pragma once
// A drawn parameter panel's screen as it was last painted, against what a paint would show now. A
// paint of the panel shows the part of its picture the paint covers; that part is kept here as it
// was then. What a paint would show now is the panel grabbed, which draws every visible control
// from the value its key holds. A control whose picture the screen shows otherwise than now was
// not painted again after its value changed: the panel (or its window) keeps what it drew.

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <cstdlib>
#include <optional>

#include "params/control/parameter_control.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/panels/drawn_panel_model.h"

namespace model_check {

class PaintedPanel final : public QObject {
public:
    void follow(ProgramCommonPanels::CommonPanelCanvas& panel) {
        if (panel_ != nullptr) panel_->removeEventFilter(this);
        panel_ = &panel;
        screen_ = QImage();
        panel.installEventFilter(this);
        panel.update();
    }
    void forget() {
        if (panel_ != nullptr) panel_->removeEventFilter(this);
        panel_ = nullptr;
    }
    bool shown() const { return panel_ != nullptr && panel_->isVisible(); }

    // The first visible control of the panel's list whose place the screen shows otherwise than a
    // paint now would; nothing when the screen is what the panel shows now.
    std::optional<ProgramCommonPanels::PanelEntry> staleControl() {
        if (!shown()) return std::nullopt;
        grabbing_ = true;
        const QImage now = panel_->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        grabbing_ = false;
        const qreal scale = now.devicePixelRatio();
        for (const ProgramCommonPanels::PanelEntry& entry : panel_->model().entries()) {
            const StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
            if (d == nullptr || !d->Visible) continue;
            const QRect place = QRect(d->Left, d->Top, d->width, d->Height).intersected(panel_->rect());
            if (!place.isEmpty() && differs(now, QRect((place.topLeft() * scale), place.size() * scale))) return entry;
        }
        return std::nullopt;
    }

protected:
    // The panel paints first; then the part of its picture that paint covered is what the screen
    // shows there.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_ || event->type() != QEvent::Paint || grabbing_) return false;
        static_cast<QObject*>(panel_)->event(event);
        keepPainted(static_cast<QPaintEvent&>(*event).region());
        return true;
    }

private:
    void keepPainted(const QRegion& region) {
        const QRect area = region.boundingRect();
        const QImage& picture = panel_->buffer();
        const qreal scale = picture.devicePixelRatio();
        const QSize size = panel_->size() * scale;
        if (screen_.size() != size) {
            screen_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
            screen_.setDevicePixelRatio(scale);
            screen_.fill(Qt::transparent);
        }
        QPainter p(&screen_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRegion(region);
        p.drawImage(QRectF(area), picture, QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale));
    }
    // Two pixels of a picture drawn twice for one value may differ by a little where a knob's
    // indicator is drawn over its face again; a value drawn otherwise differs by much more.
    static bool apart(QRgb a, QRgb b) {
        constexpr int kDrawnAgain = 64;
        return std::abs(qRed(a) - qRed(b)) > kDrawnAgain || std::abs(qGreen(a) - qGreen(b)) > kDrawnAgain ||
               std::abs(qBlue(a) - qBlue(b)) > kDrawnAgain || std::abs(qAlpha(a) - qAlpha(b)) > kDrawnAgain;
    }
    bool differs(const QImage& now, const QRect& pixels) const {
        if (screen_.size() != now.size()) return true;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (apart(screen_.pixel(x, y), now.pixel(x, y))) return true;
        return false;
    }

    QPointer<ProgramCommonPanels::CommonPanelCanvas> panel_;
    QImage screen_;
    bool grabbing_ = false;
};

}  // namespace model_check
