#pragma once
// KeyZoneClass: the canvas of the keyboard range editor. It hands its mouse and wheel to its
// KeyZoneModel, paints the keyboard and the rows from the model, and raises the model's events
// together with itself.

#include <QWidget>

#include <cstdint>
#include <functional>

#include "widgets/keyboard/keyboard_range_editor_model.h"

namespace Widgets {

class KeyZoneClass : public QWidget {
    Q_OBJECT

public:
    // `rows` is the design-time ChannelCount.
    explicit KeyZoneClass(QWidget* parent = nullptr, int rows = 1);

    std::function<void(KeyZoneClass&, int row)> ValueChangedL;
    std::function<void(KeyZoneClass&, int row)> ValueChangedR;
    std::function<void(KeyZoneClass&, bool shown, int x)> ZonePointer;

    KeyZoneModel& zones() { return model_; }
    const KeyZoneModel& zones() const { return model_; }

    // Sets ChannelCount; the window calls Initialize after it.
    void setChannelCount(int rows) { model_.ChannelCount = rows; }
    void Initialize();
    void SetValueL(int index, std::int64_t key) { model_.SetValueL(index, key); }
    void SetValueR(int index, std::int64_t key) { model_.SetValueR(index, key); }
    void SetValueLR(int index, std::int64_t high, std::int64_t low) { model_.SetValueLR(index, high, low); }
    std::int64_t ValueL(int index) const;
    std::int64_t ValueR(int index) const;
    void Increment(bool low, bool high, int index, int step) { model_.Increment(low, high, index, step); }
    void reDraw(bool erase);

    void Repaint(QPainter& g);
    void PaintPiano(QPainter& g);
    void PaintRange(QPainter& g, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    KeyZoneModel model_;
    bool dragging_ = false;
};

}  // namespace Widgets
