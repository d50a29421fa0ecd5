#pragma once
// The one-strip summary of one zone of a Multi: an LCD band with the number, name and main
// category of the zone's program and the zone's MIDI channel, and under it a keyboard of the notes
// 0 to 127 with the zone's key range lit and the names of its lowest and highest key in a bevelled
// box at each end. SetZone renders it all into a picture once; a paint only copies that picture,
// with a pressed frame over it while the mouse is held on the summary.
//
// A program id outside the object store's range (a foreign or damaged Multi, a pasted zone) names
// no program: the band shows "---" for the name and no category.

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "widgets/panels/key_range_strip_columns.h"

class ZoneSumClass : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 336;
    static constexpr int kHeight = 38;
    static constexpr int kStripWidth = KeyRangeStrip::kWidth;
    static constexpr int kStripHeight = KeyRangeStrip::kHeight;

    explicit ZoneSumClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(ZoneSumClass&)> Click;
        std::function<void(ZoneSumClass&)> Pop;
    };
    Handlers handlers;

    QImage IMG;   // the rendered summary
    QImage LabP;  // the bevelled box under each key name, 32 x 14
    int KeyL = 0;
    int KeyR = 0;
    QString mProgName;
    QString mCatM;
    QString mChan;
    QString idText;
    bool mDown = false;

    // Makes LabP and an empty IMG; runs once, on the first SetZone or when the summary is first shown.
    void Event_Open();
    // Renders the zone given by its summary values: program id high and low byte, lowest key,
    // highest key, channel. Missing elements count as 0.
    void SetZone(const std::vector<int>& values);
    void reDraw(bool erase);

    // The columns [first, end) of the keyboard strip that the key range lights; none when the range
    // lights nothing (lowest key above the highest).
    static std::optional<std::pair<int, int>> litColumns(int keyL, int keyR);
    // The strip of the current key range: the unlit keyboard with the lit columns over it.
    QImage SetKeyZone() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void readProgram(int id);
    void drawBand(QPainter& p) const;
    void drawKeys(QPainter& p) const;

    bool opened_ = false;
};
