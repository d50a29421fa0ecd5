#pragma once
// The parameter test sliders window NRPNSliders: nine ParameterANY vertical sliders A to I over a
// letter strip, and the structure and parameter group that ShowMe shows, over TestSlidersModel
// (test_sliders_model.h). It sends no MIDI message.

#include <QWidget>

#include "devtools/test_sliders_model.h"
#include "widgets/slider/slider_strip.h"

class QLabel;
class QSlider;

namespace TestSliders {

class TestSlidersWindow final : public QWidget {
    Q_OBJECT

public:
    TestSlidersWindow();

    // Shows the group, titles the window "NRPN Sliders", widens the sliders to 0..255 and shows the
    // window (in front when it is shown already).
    void ShowMe(int mode);

    TestSlidersModel& model() { return model_; }
    Widgets::ParameterANY* ParS(int index) const;
    QWidget* Canvas1() const { return group_.canvas; }
    QWidget* CanH() const { return strip_.letters; }
    QSlider* Slider1() const { return group_.slider1; }
    QSlider* Slider2() const { return group_.slider2; }
    QLabel* StaticText1() const { return group_.staticText1; }
    QLabel* StaticText2() const { return group_.staticText2; }
    QLabel* StaticText4() const { return group_.staticText4; }
    QLabel* StaticText5() const { return group_.staticText5; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The structure and parameter group: its canvas Canvas1, hidden until ShowMe, and what is on it.
    struct Group {
        QWidget* canvas = nullptr;
        QSlider* slider1 = nullptr;
        QSlider* slider2 = nullptr;
        QLabel* staticText1 = nullptr;
        QLabel* staticText2 = nullptr;
        QLabel* staticText4 = nullptr;
        QLabel* staticText5 = nullptr;
    };

    void Event_Open();
    void makeGroup();
    void Slider1_ValueChanged(int value);
    void Slider2_ValueChanged(int value);
    void ParS_ValueChanged(int index, int value);
    void showLabels();

    TestSlidersModel model_;
    SliderStrip::Strip strip_;
    Group group_;
};

// The letter strip under the sliders, of the strip's size.
QImage HeaderStrip();

}  // namespace TestSliders
