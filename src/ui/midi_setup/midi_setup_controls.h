#pragma once
// The two small drawn controls of the MIDI set-up window: the channel selector, which shows
// "Channel n" and offers the 16 channels in a pop-up menu, and the LED check box.

#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace MidiSetup {

class MChannelClass : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 110;
    static constexpr int kHeight = 18;

    explicit MChannelClass(QWidget* parent = nullptr);
    QString Cap;  // the text shown; empty until SetChannel

    // Shows "Channel " and ch + 1; raises nothing and takes any number as it comes.
    void SetChannel(int ch);
    // Offers "Channel 1" .. "Channel 16" (tags 100 .. 115); a choice raises Changed(0 .. 15) and
    // then shows the channel.
    void PopChan();
    // The small down arrow, its top-left corner at (x, y), in the painter's pen.
    static void DrawArrDown(QPainter& g, int x, int y);

    std::function<void(int)> Changed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class msCheckClass : public QWidget {
    Q_OBJECT

public:
    explicit msCheckClass(QWidget* parent = nullptr);
    bool mValue = false;  // lit
    void SetValue(bool value);  // repaints; raises nothing
    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace MidiSetup
