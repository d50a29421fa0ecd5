#pragma once
// ZoneSummaryClass: one line of the setup browser for one zone of a setup: the zone number, an LCD
// band with the bank and number, four-digit id, name and main category of the zone's program and
// the zone's channel, then the zone's key range lit on a small 128-key keyboard between the names
// of its two end keys. Notes played on the zone's channel are marked on that keyboard until
// ResetKeys. All drawing goes into the strip's own picture (IMG); a paint copies it. What the
// strip reads from the values lives in zone_summary_strip_model.h.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

#include "editors/setup/zone/zone_summary_strip_model.h"

class ZoneSummaryClass : public QWidget {
public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 18;

    explicit ZoneSummaryClass(QWidget* parent = nullptr, int index = 0);

    struct Handlers {
        std::function<void(ZoneSummaryClass&)> Click;
        std::function<void(ZoneSummaryClass&)> Pop;
    };
    Handlers handlers;

    int Index = 0;  // the strip's place in its host's array: zone Index + 1
    QImage IMG;   // the strip's picture; null until the strip first draws
    QImage LabP;  // the key names' frame, shared by every strip; null until the first zone is drawn
    int KeyL = 0;
    int KeyR = 0;
    int Chan = 0;
    QString mChan;
    QString mBnPr;
    QString mProgName;
    QString mCatM;

    void SetZone(const std::array<int, 5>& values);
    QImage SetKeyZone() const;
    void SetKeyNoteSm(int note, bool refresh);
    void ResetKeyNoteSm(int note);
    void ResetKeys();
    bool KeysOn(int note) const { return markers_.On(note); }
    void reDraw(bool erase);
    void reDrawRect(int x, int y, int width, int height, bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // IMG, made transparent on first use.
    QImage& picture();
    void drawTexts(const ZoneSummaryStrip::ZoneTexts& z);
    void line(QPainter& p, QRgb colour, int x1, int y1, int x2, int y2);

    ZoneSummaryStrip::KeyMarkers markers_;
    QImage keys_;                 // the keyboard SetZone drew, which a marker is taken off from
    QColor pen_{0x00, 0xFF, 0xFF};  // the picture's pen, kept between drawing steps
    bool pressed_ = false;
};
