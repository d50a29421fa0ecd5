#pragma once
// The MIDI set-up window "MIDI Setup" (619 x 297): three pages (port connections, controller
// keyboard, SysEx chunk sizes) over the controls every page shows. Its model (midi_setup_model.h)
// holds what it shows and the six timers the program runs through it; the model lives for the run
// (MIDI_IO_model(), made on first use), so the timers run whether the window is open or not. One
// window for the run: MIDI_IO() makes it hidden on first use; closing it destroys it, and the next
// use makes a fresh one over the same model, opened as a new one is.

#include <QWidget>

#include <array>
#include <memory>

#include "ui/midi_setup/midi_setup_model.h"
#include "ui/midi_setup/port_list.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace MidiSetup {

class MChannelClass;
class MSButton;
class msCheckClass;

class MidiSetupWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 619;
    static constexpr int kHeight = 297;

    MidiSetupWindow();
    ~MidiSetupWindow() override;

    MIDI_IO_Model& model() { return model_; }
    void showMe();

    // The controls, by their names.
    QPushButton* Welcl = nullptr;
    QSlider* SliderVol = nullptr;
    QLabel* Caption6 = nullptr;
    QLabel* LabVol = nullptr;
    PortList* cbk = nullptr;
    PortList* cbi = nullptr;
    PortList* Cbo = nullptr;
    MChannelClass* MChannel = nullptr;
    QLabel* mSChanCap = nullptr;
    std::array<MidiSetup::MSButton*, 3> MSButton{};
    QComboBox* ChunkIN = nullptr;
    QComboBox* ChunkOUT = nullptr;
    QLabel* BUFF_Cap_in = nullptr;
    QLabel* BUFF_Cap_out = nullptr;
    MidiSetup::MSButton* MSButBuff = nullptr;
    QLabel* ChKbd_LB = nullptr;
    msCheckClass* ChKbd = nullptr;
    QLabel* StatC = nullptr;
    QLabel* cbi_LB = nullptr;
    QLabel* cbo_LB = nullptr;
    QLabel* cbk_LB = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // The controls' handlers: "Done" closes the window, the three page buttons show their page, and
    // the two buffer-size boxes get their rows.
    void Welcl_Action();
    void MSButton1_Changed();
    void MSButton2_Changed();
    void MSButton3_Changed();
    void ChunkIN_Open();
    void ChunkOUT_Open();
    void addChunkRows(QComboBox* box);
    void refresh();  // shows the model's state
    void fillList(QTableWidget* list, const std::vector<PortRow>& rows, std::optional<int> selected);

    MIDI_IO_Model& model_;  // the run's, MIDI_IO_model()
    bool refreshing_ = false;
};

// The single instance, made hidden on first use.
MidiSetupWindow& MIDI_IO();
// The window's model and the program's six timers, made on first use and kept for the run.
MIDI_IO_Model& MIDI_IO_model();
// Closes the single instance when there is one, and ends the model (tests; shut-down).
void releaseMIDI_IO();

}  // namespace MidiSetup
