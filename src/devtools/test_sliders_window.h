#pragma once
// The parameter test sliders window NRPNSliders: nine ParameterANY vertical sliders A to I over a
// letter strip, and the structure and parameter group that ShowMe shows, over TestSlidersModel
// (test_sliders_model.h). It sends no MIDI message.

#include <QWidget>

#include <array>

#include "devtools/test_sliders_model.h"

class QLabel;
class QSlider;

namespace Widgets {
class ParameterANY;
}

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
    QWidget* Canvas1() const { return canvas1_; }
    QWidget* CanH() const { return canH_; }
    QSlider* Slider1() const { return slider1_; }
    QSlider* Slider2() const { return slider2_; }
    QLabel* StaticText1() const { return staticText1_; }
    QLabel* StaticText2() const { return staticText2_; }
    QLabel* StaticText4() const { return staticText4_; }
    QLabel* StaticText5() const { return staticText5_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    void makeGroup();
    void Slider1_ValueChanged(int value);
    void Slider2_ValueChanged(int value);
    void ParS_ValueChanged(int index, int value);
    void showLabels();

    TestSlidersModel model_;
    std::array<Widgets::ParameterANY*, kSliders> parS_{};
    QWidget* canvas1_ = nullptr;
    QWidget* canH_ = nullptr;
    QSlider* slider1_ = nullptr;
    QSlider* slider2_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QLabel* staticText4_ = nullptr;
    QLabel* staticText5_ = nullptr;
};

// The letter strip under the sliders, of the strip's size.
QImage HeaderStrip();

}  // namespace TestSliders
