#pragma once
// GrandPiano_Class: the drawn piano keyboard of the on-screen keyboard window. It paints the key
// pictures into an off-screen picture (BUFF) with a one-line status strip under the keys, turns
// presses and drags into key numbers (Key_ON), ends them on release (Key_OFF), and shows keys down
// or up on request. Its logic is GrandPianoModel; this is its Qt side.

#include <QImage>
#include <QWidget>

#include <array>

#include "widgets/keyboard/grand_piano_model.h"

namespace Widgets {

class GrandPiano_Class : public QWidget {
    Q_OBJECT

public:
    static constexpr unsigned kBackground = 0x0B131A;
    static constexpr unsigned kStatusColour = 0xFF9D3C;

    explicit GrandPiano_Class(QWidget* parent = nullptr);

    GrandPianoModel& model() { return model_; }
    const GrandPianoModel& model() const { return model_; }
    GrandPianoModel::Events& events() { return model_.events; }

    void Paint_KeyDN(int key) { model_.Paint_KeyDN(key); }
    void Paint_KeyUP(int key) { model_.Paint_KeyUP(key); }
    int PianoZone(int x, int y) const { return GrandPianoModel::PianoZone(x, y); }
    void InitializeMe();
    void Paint_KeyALL();
    void SetParamerStat(const QString& text);
    QString statusText() const { return status_; }
    void reDraw(bool erase);
    void reDrawRect(int x, int y, int width, int height, bool erase);

    const QImage& BUFF() const { return buff_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void makeBuffer();
    void drawKey(int key, bool down);
    void drawStatus();

    GrandPianoModel model_;
    std::array<QImage, 13> Key_DN;
    std::array<QImage, 13> Key_UP;
    QImage buff_;
    QString status_;
    bool taken_ = false;  // the press was taken: its drags and release follow
};

}  // namespace Widgets
