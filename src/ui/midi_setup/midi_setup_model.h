#pragma once
// What the MIDI set-up window shows and what its controls do, without Qt: the three port lists
// (instrument input, instrument output, controller keyboard) with the platform's ports by name,
// the controller switch, the chunk sizes, the note velocity and channel, the open page, the
// connection status, and the six timers the window hosts for the whole program (connection blink
// and port watch, instrument search, received-note display and its clearing, release of
// computer-keyboard notes, delayed speech). The Qt window shows this state and hands it the user's
// choices; tests drive it directly.
//
// Ports are chosen by name: a listing finds the chosen ports again by their saved display names,
// and a saved port that is no longer listed leaves its list without a selection (never another
// port in its place).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/state/received_notes.h"
#include "model/core/change_hub.h"
#include "platform/events/timer.h"

namespace MidiSetup {

inline const std::string kNotConnected = "Not Connected";
inline const std::string kInterfaceHint =
    "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup";
// What an empty port list says in place of rows: that no port is there, and what brings one.
inline const std::string kNoInputPorts =
    "No MIDI input ports found. Connect the instrument and start its MIDI service.";
inline const std::string kNoOutputPorts =
    "No MIDI output ports found. Connect the instrument and start its MIDI service.";
// The controller keyboard's list: its ports are inputs too, of another device.
inline const std::string kNoKeyboardPorts =
    "No MIDI input ports found. Connect the controller keyboard and start its MIDI service.";
inline const std::vector<std::string> kChunkRows{"128", "256", "512", "1024", "2048"};
inline constexpr int kDefaultChunkRow = 3;  // "1024"

inline constexpr int kTimerConnMs = 500;
inline constexpr int kSearchForIFMs = 1000;
inline constexpr int kTimerNTOMs = 10;
inline constexpr int kTimerNTMs = 1000;
inline constexpr int kTimerNoteMs = 10;
inline constexpr int kSpeakTmrMs = 10;

// The highest key code whose held state keeps the note-release timer running.
inline constexpr int kLastReleaseKey = 50;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kNotConnectedColour{255, 89, 89};
inline constexpr Rgb kLayoutStatusColour{0, 0, 128};

struct StatusField {
    std::string text = "-";
    bool visible = true;
    bool bold = true;
    Rgb colour = kLayoutStatusColour;
};

// One row of a port list: the 1-based port number and the port's display name.
struct PortRow {
    int number = 0;
    std::string name;
};

class MIDI_IO_Model {
public:
    // Creates the timers with their start settings (TimerConn running), shows the interface hint
    // in the status and opens page 0. While it lives the model shows the connection text as it
    // changes and lights queued notes (a queued note arms TimerNTO), and its speech timer is the
    // program's.
    MIDI_IO_Model();
    ~MIDI_IO_Model();
    // A note on was queued: TimerNTO (re)starts and shows it when it fires.
    void NoteQueued() { timerNTO_->setMode(platform::Timer::Mode::Single); }
    MIDI_IO_Model(const MIDI_IO_Model&) = delete;
    MIDI_IO_Model& operator=(const MIDI_IO_Model&) = delete;

    // Told after every change of what the window shows.
    std::function<void()> changed;

    // What the window shows.
    std::vector<PortRow> cbi, Cbo, cbk;  // instrument input, instrument output, controller input
    std::optional<int> cbiRow, CboRow, cbkRow;
    bool ChKbd = false;
    std::optional<int> chunkInRow, chunkOutRow;
    int sliderVol = 0;
    std::string LabVol = "-";
    int channel = 0;
    int page = 0;  // the page shown: 0 ports, 1 controller keyboard, 2 chunk sizes, other: none
    StatusField StatC;

    // The window's methods.
    void SetViews(int newPage);
    void M_Open();  // the first step of opening; does nothing
    void StatC_Open();  // the status line starts with the interface hint
    void M_Activate();
    // Fills the port lists and asks the instrument who it is.
    void DisplayDevices();
    [[nodiscard]] bool DeviceList_Changed() const;
    void SetMIDIControlPort(std::optional<int> row);
    // The connection text: "Not Connected" blinking, or the instrument's status text steady.
    void SetOffLine();
    void SetOnLine(const std::string& text);

    // The controls' handlers; a list handler takes the row now selected (none: nothing).
    void cbi_Change(std::optional<int> row);
    void Cbo_Change(std::optional<int> row);
    void cbk_Change(std::optional<int> row);
    // A click on a row. A click that changes the selection is handled above; a click on the row
    // already chosen whose port is not connected (it went away and came back) chooses it again,
    // which connects it.
    void cbi_Clicked(int row);
    void Cbo_Clicked(int row);
    void cbk_Clicked(int row);
    void ChKbd_Clicked(bool value);
    void ChunkIN_Change(std::optional<int> row);
    void ChunkOUT_Change(std::optional<int> row);
    void MSButBuff_Changed();
    void SliderVol_ValueChanged(int value);
    void MChannel_Changed(int ch);

    // The timers and their ticks.
    platform::Timer& TimerConn() { return *timerConn_; }
    platform::Timer& SearchForIF() { return *searchForIF_; }
    platform::Timer& TimerNTO() { return *timerNTO_; }
    platform::Timer& TimerNT() { return *timerNT_; }
    platform::Timer& TimerNote() { return *timerNote_; }
    platform::Timer& SpeakTmr() { return *speakTmr_; }
    void TimerConn_Action();
    void SearchForIF_Action();
    void TimerNTO_Action();
    void TimerNT_Action();
    void TimerNote_Action();
    void SpeakTmr_Action();

private:
    void tell() const;
    // Fills the port lists from what is listed now, the chosen ports' rows selected.
    void fillPortLists();
    // On a change of the MIDI status (a port or the service went away or came back): the lists
    // are filled again when what is listed now differs from what they show.
    void followListing();
    std::unique_ptr<platform::Timer> makeTimer(int period, void (MIDI_IO_Model::*action)());

    std::unique_ptr<platform::Timer> timerConn_, searchForIF_, timerNTO_, timerNT_, timerNote_, speakTmr_;
    Subscription connectionShown_;  // the connection text
    Subscription notesQueued_;      // a received note queued for the note lights
    Subscription statusShown_;      // the MIDI status: the lists follow ports and a service that came back
};

}  // namespace MidiSetup
