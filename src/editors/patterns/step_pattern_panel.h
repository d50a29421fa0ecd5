#pragma once
// PattShiftControl: the step pattern panel the shift-pattern and velocity-pattern choosers embed. It
// lays out the tool bar, the length slider, field and readouts, the From and To sliders with the
// octave arrows, the value zoom and the five step strips (lights, up arrows, sliders, down arrows,
// value labels), shows StepPattern::Model through its View, and hands the controls' events to the
// model: slider edits, a light's click switching its step off, the arrows stepping a value with a
// 300 ms repeat while held, the typed length, the zoom and keys mode with its 3 s prompt.
//
// Only the vertical layout follows the panel's height: the sliders take the height less 101, the
// down arrows and the labels follow them. The panel paints no background of its own.
//
// The shift-pattern panel (SetPatType(163)) attaches itself as the router's step keys view, so
// that notes played on the instrument set the step under the mouse while keys mode is on.

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "editing/core/views/step_keys_view.h"
#include "editors/patterns/step_pattern_model.h"
#include "model/core/change_hub.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"

class Button_Class;
class LabelClass;
class StatClass;
class QLineEdit;
class QSlider;
class QToolButton;

namespace Widgets {
class SMSlidVClass;
class SliderGroupClass;
class PatGridClass;
class SlidButClass;
class SlidLabClass;
}  // namespace Widgets

namespace Patterns {

class PattShiftControl : public QWidget, private StepPattern::View, private PatternEditors::StepKeysView {
    Q_OBJECT

public:
    explicit PattShiftControl(QWidget* parent = nullptr);
    ~PattShiftControl() override;

    // The host's calls: the kind once when it opens, a stored pattern when the user picks one.
    void SetPatType(int kind);
    void SetPattern(int id, const platform::ByteBuffer& body, const std::string& name);

    StepPattern::Model& model() { return model_; }
    const StepPattern::Model& model() const { return model_; }

    Button_Class& ButF(int index) { return *ButF_[static_cast<std::size_t>(index)]; }
    Widgets::SliderGroupClass& PatSlid() { return *PatSlid_; }
    Widgets::PatGridClass& PatLed() { return *PatLed_; }
    Widgets::SlidButClass& ButUp() { return *ButUp_; }
    Widgets::SlidButClass& ButDn() { return *ButDn_; }
    Widgets::SlidLabClass& PatLab() { return *PatLab_; }
    Widgets::SMSlidVClass& ScrollL() { return *ScrollL_; }
    Widgets::SMSlidVClass& ScrollV() { return *ScrollV_; }
    LabelClass& StepsNum() { return *StepsNum_; }
    QLineEdit& EditLEN() { return *EditLEN_; }
    StatClass& StepVC() { return *StepVC_; }
    StatClass& StatN() { return *StatN_; }

    // The handlers the controls raise.
    void StepsNum_MouseUp();
    void EditLEN_TextChange();
    void ScrollV_Change(int value);
    void ButF_Click(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // StepPattern::View
    int SliderMin() const override;
    int SliderMax() const override;
    int RangeFrom() const override;
    int RangeTo() const override;
    void SetSliderValue(int step, int value) override;
    void IncrementSlider(int step, int delta) override;
    void SetDrawMode(int mode) override;
    void SetStepLight(int step, bool on) override;
    void SetStepLabel(int step, const std::string& text) override;
    void ShowStepNumber(const std::string& text) override;
    void ShowStepValue(const std::string& text) override;
    void SetColumns(int count) override;
    void ShowLength(const std::string& text) override;
    void SetRangeSliders(int maximum, int from, int to) override;
    void ShowVelocityToolBar() override;

    // PatternEditors::StepKeysView
    bool AcceptArpKey() const override;
    void SetByKey(int note) override;

    void buildToolBar();
    void buildReadouts();
    void buildRange();
    void buildStrips();
    void connectStrips();
    void stepArrow(int step, bool up);
    void repeatStep();
    void rangeChanged();
    void toggleKeys();
    void endPrompt();
    void showReadouts(bool shown);

    StepPattern::Model model_;
    std::array<Button_Class*, 6> ButF_{};
    Widgets::SMSlidVClass* ScrollL_ = nullptr;
    Widgets::SMSlidVClass* ScrollV_ = nullptr;
    StatClass* Lab_Len_ = nullptr;
    LabelClass* StepsNum_ = nullptr;
    QLineEdit* EditLEN_ = nullptr;
    StatClass* LabStep_ = nullptr;
    StatClass* StepNC_ = nullptr;
    StatClass* StepVC_ = nullptr;
    StatClass* Lab_From_ = nullptr;
    StatClass* Lab_toStep_ = nullptr;
    StatClass* Lab_To_ = nullptr;
    StatClass* StatN_ = nullptr;
    QSlider* S_From_ = nullptr;
    QSlider* S_To_ = nullptr;
    QToolButton* ArrowUp_ = nullptr;
    QToolButton* ArrowDown_ = nullptr;
    Widgets::PatGridClass* PatLed_ = nullptr;
    Widgets::SlidButClass* ButUp_ = nullptr;
    Widgets::SliderGroupClass* PatSlid_ = nullptr;
    Widgets::SlidButClass* ButDn_ = nullptr;
    Widgets::SlidLabClass* PatLab_ = nullptr;
    std::unique_ptr<platform::Timer> Timer1_;
    std::unique_ptr<platform::Timer> Timer2_;
    int Ort_ = 0;      // the running repeat: 1 down, 0 up
    int StepCur_ = 0;  // the step whose arrow was pressed last
    std::optional<Subscription> keysDoor_;
};

}  // namespace Patterns
