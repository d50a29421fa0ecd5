#pragma once
// VPiano, "Piano": the on-screen keyboard window. The keyboard GrandP plays notes on the play tools'
// channel; the pitch wheel SlidWh and the modulation wheel SlidMd send pitch bend and controller 1;
// the channel, velocity and octave read-outs open the pop-up slider Slid; SUSTAIN sends controller
// 64. While the window is shown it is the router's keyboard view: notes received on its channel
// light its keys, and controller 1 and pitch bend move its wheels without sending anything back.
// Closing only hides it (until the program quits); hiding ends every note its keys started.

#include <QWidget>

#include <optional>

#include "editing/core/views/keyboard_view.h"
#include "ui/midi_setup/key_piano.h"
#include "ui/play/virtual_piano_layout.h"
#include "ui/play/virtual_piano_model.h"

class Button_Class;
class LabelClass;
class QLabel;
class QSlider;

namespace Widgets {
class GrandPiano_Class;
class ParameterP;
}  // namespace Widgets

namespace VirtualPiano {

class VirtualPianoWindow : public QWidget, private KeyboardView, public Key_Piano_Module::SustainButton {
    Q_OBJECT

public:
    VirtualPianoWindow();
    ~VirtualPianoWindow() override;

    // Shows the window and brings it to the front.
    void ShowMe();

    // Received notes: the key of the note shown down or up; nothing is sent.
    void NoteON(int note) override;
    void NoteOFF(int note) override;
    // Lays the controls out for the window's width.
    void ResizeMe();

    Model& model() { return model_; }
    Widgets::GrandPiano_Class* GrandP() const { return GrandP_; }
    Widgets::ParameterP* SlidWh() const { return SlidWh_; }
    Widgets::ParameterP* SlidMd() const { return SlidMd_; }
    Button_Class* SusBut() const { return SusBut_; }
    QLabel* MIDIbox() const { return MIDIbox_; }
    QLabel* LabVol() const { return LabVol_; }
    QLabel* LabOct() const { return LabOct_; }
    QLabel* LabChor1() const { return LabChor1_; }
    LabelClass* LabChord() const { return LabChord_; }
    QWidget* CTrans() const { return CTrans_; }
    QSlider* Slid() const { return Slid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // KeyboardView
    int MIDI_CH() const override;
    void SetModWheel(int value) override;
    void SetPitchWheel(int value) override;
    // SustainButton: the computer keyboard's sustain key changed the sustain state.
    void SetValue(bool on) override;

    void makeControls();
    void place(const Places& places);
    void GrandP_Key_ON(int key);
    void GrandP_Key_OFF(int key);
    void SlidMd_ValueChanged();
    void SlidWh_ValueChanged();
    void SlidWh_MouseUp();
    void SusBut_Click();
    void LabChord_Click();
    void CTrans_MouseDown();
    void openSlider(Model::Adjust what);
    void Slid_ValueChanged(int value);
    void Slid_MouseExit();
    void MIDIbox_MouseWheel(int deltaY);
    void showReadOuts();
    void attachView();
    void detachView();

    Model model_;
    Places places_ = kOpening;
    int laidWidth_ = kWidth;  // the width the controls were last laid out for
    Widgets::GrandPiano_Class* GrandP_ = nullptr;
    Widgets::ParameterP* SlidWh_ = nullptr;
    Widgets::ParameterP* SlidMd_ = nullptr;
    Button_Class* SusBut_ = nullptr;
    QLabel* MIDIbox_ = nullptr;
    QLabel* LabVol_ = nullptr;
    QLabel* LabOct_ = nullptr;
    QLabel* LabChor1_ = nullptr;
    LabelClass* LabChord_ = nullptr;
    QWidget* CTrans_ = nullptr;
    QSlider* Slid_ = nullptr;
    std::optional<KeyboardListening> keyboardShown_;  // while shown: what the router hears played
};

// The window's single instance, made on first use.
VirtualPianoWindow& VPiano();
// The instance when it exists, else nullptr (reaching VPiano() would make it).
VirtualPianoWindow* existingVPiano();
// Shows the single instance (Options > Mouse Piano).
void ShowVPiano();
// Destroys the instance, if any (a fresh run state).
void releaseVPiano();

}  // namespace VirtualPiano
