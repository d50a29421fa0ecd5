#pragma once
// The two small drawn controls of the MIDI set-up window: the channel selector, which shows
// "Channel n" and offers the 16 channels in a pop-up menu, and the LED check box.

#include <QWidget>

#include <functional>

namespace MidiSetup {

class MChannelClass : public QWidget {
    Q_OBJECT

public:
    explicit MChannelClass(QWidget* parent = nullptr);
    void SetChannel(int ch);  // 0..15
    int channel() const { return channel_; }
    std::function<void(int)> Changed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int channel_ = 0;
};

class msCheckClass : public QWidget {
    Q_OBJECT

public:
    explicit msCheckClass(QWidget* parent = nullptr);
    bool mValue = false;
    void SetValue(bool value);  // repaints; raises nothing
    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace MidiSetup
