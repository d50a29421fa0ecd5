#pragma once
// CCSliders, the "Controller Sliders" window: nine vertical drawbar sliders A to I over the
// footages and letters of the organ's drawbars, and a channel read-out whose pop-up moves them to
// another channel (cc_sliders_model.h holds what they do). While it is open it is the incoming
// controllers' ControllerViews, so received controllers of its channel move its sliders and a
// closed window is never made by one. Keys land in a hidden one-character field: w and Escape
// close the window, printable keys play the computer-keyboard piano, control keys stay in the field.

#include <QImage>
#include <QWidget>

#include "editing/core/views/controller_slider_views.h"
#include "editing/core/views/window_keys.h"
#include "ui/play/cc_sliders_model.h"
#include "widgets/slider/slider_strip.h"

class QLabel;
class QLineEdit;

namespace CCSliders {

class CCSlidersWindow final : public QWidget,
                              public Win_Manage_Module::KeyWindow,
                              public ControllerSliderViews::ControllerViews {
    Q_OBJECT

public:
    CCSlidersWindow();
    ~CCSlidersWindow() override;

    // The title again, the sliders' range 0..127, and the window shown.
    void ShowMe();
    // The sliders show the table's values of the window's channel.
    void SetSliders();

    Widgets::ParameterANY* ParS(int index) const;
    QLabel* MIDIbox() const { return midiBox_; }
    QWidget* CanH() const { return strip_.letters; }
    QWidget* CanH1() const { return canH1_; }
    QLineEdit* CloseField() const { return closeField_; }
    CCSlidersModel& model() { return model_; }

    // ControllerViews
    bool SlidersOpen() const override { return open_; }
    int SlidersChannel() const override { return model_.ParS[0].Channel; }
    void UpdateSliders(int controller, int value) override { model_.UpdateSliders(controller, value); }

    // KeyWindow
    void Close() override { close(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    void ParS_ValueChanged(int index, int value);
    void MIDIbox_MouseDown();
    bool CloseField_KeyDown(QKeyEvent& event);
    void showModel();

    CCSlidersModel model_;
    SliderStrip::Strip strip_;
    QLabel* midiBox_ = nullptr;
    QWidget* canH1_ = nullptr;
    QLineEdit* closeField_ = nullptr;
    bool open_ = false;
    Subscription received_;  // while open: the controllers received
};

// The one instance, made and opened on first use; ShowMe shows it.
CCSlidersWindow& ShowCCSliders();
// CCSliders_Win: whether the window is open.
[[nodiscard]] bool CCSlidersOpen();
// Closes the window where it is open.
void CloseCCSliders();
// Deletes the window, open or closed, at once.
void releaseCCSliders();

// The two strips' pictures, of the strips' sizes.
QImage LetterStrip();
QImage FootageStrip();

}  // namespace CCSliders
