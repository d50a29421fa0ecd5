/*
 * Keeps the state behind the MIDI set-up window and writes each accepted choice through to the
 * shared transport and edit state. A handler checks its input, stores it, activates the port
 * concerned where there is one, and calls tell() so that the view can follow. DisplayDevices
 * rebuilds the port lists and finds the chosen rows again by saved name. The model also owns six
 * timers and lends two of them to the speech and piano modules for its lifetime.
 */
#include "ui/midi_setup_model.h"

#include <string>

#include "midi/ports/incoming_notes.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/port_search.h"
#include "midi/transport.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/speech_window_timer.h"
#include "ui/key_piano.h"

namespace MidiSetup {

namespace {

// The rows of a port list from a name table (cell k+1 names port k).
std::vector<PortRow> rowsOf(const MIDI_Module::PortNameTable& names, int count) {
    // Cell 0 is never read: a count of 2 gives the rows {1, names[1]} and {2, names[2]}, so the
    // table must hold at least count + 1 cells.
    std::vector<PortRow> rows;
    for (int k = 0; k < count; ++k) rows.push_back({k + 1, names[static_cast<std::size_t>(k) + 1]});
    return rows;
}

// The row whose port has the saved name; none for an empty name or a port no longer listed.
std::optional<int> rowNamed(const std::vector<PortRow>& rows, const std::string& saved) {
    if (saved.empty()) return std::nullopt;
    // If two ports share a name, the first row is taken.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].name == saved) return static_cast<int>(r);
    return std::nullopt;
}

// Sizes are compared as text. One that is not among the rows gives no row, and M_Activate then
// keeps the row it had.
std::optional<int> chunkRowOf(int size) {
    for (std::size_t r = 0; r < kChunkRows.size(); ++r)
        if (kChunkRows[r] == std::to_string(size)) return static_cast<int>(r);
    return std::nullopt;
}

// Sets GONOT for as long as the window fills or selects its lists.
class Filling {
public:
    // GONOT is a plain flag and not a counter: the end of an inner Filling would clear it for the
    // outer one too, so these scopes must not nest.
    Filling() { editState().GONOT = true; }
    ~Filling() { editState().GONOT = false; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;
};

// The common rule of the list handlers.
bool listChoiceCounts(std::optional<int> row) { return !editState().GONOT && row && *row >= 0; }

}  // namespace

// The timers are made before the body runs because it already uses three of them: timerConn_ is
// started, while speakTmr_ and timerNote_ are handed out as raw pointers that stay owned here.
MIDI_IO_Model::MIDI_IO_Model()
    : timerConn_(makeTimer(kTimerConnMs, &MIDI_IO_Model::TimerConn_Action)),
      searchForIF_(makeTimer(kSearchForIFMs, &MIDI_IO_Model::SearchForIF_Action)),
      timerNTO_(makeTimer(kTimerNTOMs, &MIDI_IO_Model::TimerNTO_Action)),
      timerNT_(makeTimer(kTimerNTMs, &MIDI_IO_Model::TimerNT_Action)),
      timerNote_(makeTimer(kTimerNoteMs, &MIDI_IO_Model::TimerNote_Action)),
      speakTmr_(makeTimer(kSpeakTmrMs, &MIDI_IO_Model::SpeakTmr_Action)) {
    StatC_Open();
    timerConn_->setMode(platform::Timer::Mode::Multiple);
    changeHub().attach<Identity_Module::ConnectionStatus>(this);
    changeHub().attach<ZR5_MIDI_Module::NoteLights>(this);
    Speech_Module::setSpeakTimer(speakTmr_.get());
    Key_Piano_Module::setReleaseTimer(timerNote_.get());
    M_Open();
    SetViews(0);
}

// Members are destroyed after this body, so the lent timers are withdrawn and the views detached
// while everything they refer to still exists.
MIDI_IO_Model::~MIDI_IO_Model() {
    Key_Piano_Module::setReleaseTimer(nullptr);
    Speech_Module::setSpeakTimer(nullptr);
    changeHub().detach<ZR5_MIDI_Module::NoteLights>(this);
    changeHub().detach<Identity_Module::ConnectionStatus>(this);
}

// The action captures this, so the timer must not outlive the model. The mode is left for the
// caller to set.
std::unique_ptr<platform::Timer> MIDI_IO_Model::makeTimer(int period, void (MIDI_IO_Model::*action)()) {
    auto timer = platform::makeTimer();
    timer->setPeriod(period);
    timer->setAction([this, action] { (this->*action)(); });
    return timer;
}

void MIDI_IO_Model::tell() const {
    if (changed) changed();
}

void MIDI_IO_Model::SetViews(int newPage) {
    page = newPage;  // a page other than 0, 1 and 2 shows none of the page controls
    tell();
}

void MIDI_IO_Model::StatC_Open() { StatC.text = kInterfaceHint; }

void MIDI_IO_Model::M_Open() {}

void MIDI_IO_Model::M_Activate() {
    {
        Filling filling;
        sliderVol = editState().MIDIVolume;
        LabVol = std::to_string(sliderVol);
        channel = editState().MIDI_CH;
        // Provisional: DisplayDevices sets ChKbd again from whether the saved name is really
        // listed.
        ChKbd = !transport().MIDI_KBD_STRING.empty();
        MIDI_Module::portSearch().MC_Enabled = ChKbd;
    }
    if (const auto row = chunkRowOf(transport().Chunk_Size_IN)) chunkInRow = row;
    if (const auto row = chunkRowOf(transport().Chunk_Size_OUT)) chunkOutRow = row;
    // Called after the Filling scope above has closed, because it opens its own.
    DisplayDevices();
}

void MIDI_IO_Model::DisplayDevices() {
    MIDI_OSX_Module::GetDeviceNamesOSX();
    Transport& t = transport();
    {
        Filling filling;
        cbi = rowsOf(t.MIDIPORT_IN_NAME, t.MIDIPORT_IN_COUNT);
        cbk = cbi;
        Cbo = rowsOf(t.MIDIPORT_OUT_NAME, t.MIDIPORT_OUT_COUNT);
        // The chosen ports are found by their names; a port that is not listed is not chosen here.
        cbiRow = rowNamed(cbi, t.MIDI_IN_STRING);
        // Port numbers are zero-based rows: a name found on the third row gives 2, an unlisted one
        // gives -1. The saved name is not touched, so a later refresh can find the port once it is
        // back.
        t.MIDI_IN_NUMBER = cbiRow.value_or(-1);
        cbkRow = rowNamed(cbk, t.MIDI_KBD_STRING);
        ChKbd = cbkRow.has_value();
        // Unlike the input and output numbers, this one keeps its old value when the name is not
        // listed.
        if (cbkRow) t.MIDI_KBD_NUMBER = *cbkRow;
        MIDI_Module::portSearch().MC_Enabled = ChKbd;
        CboRow = rowNamed(Cbo, t.MIDI_OUT_STRING);
        t.MIDI_OUT_NUMBER = CboRow.value_or(-1);
    }
    tell();
    MIDI_Module::POLL();
}

// Only the numbers of ports are compared, not their names, and without a client nothing counts as
// changed.
bool MIDI_IO_Model::DeviceList_Changed() const {
    const Transport& t = transport();
    if (!t.client) return false;
    return static_cast<int>(t.client->destinations().size()) != t.MIDIPORT_OUT_COUNT ||
           static_cast<int>(t.client->sources().size()) != t.MIDIPORT_IN_COUNT;
}

void MIDI_IO_Model::SetMIDIControlPort(std::optional<int> row) {
    Transport& t = transport();
    // The instrument's own source never feeds the controller port: what it plays would go back to it.
    const bool instrumentSource = row && *row == t.MIDI_IN_NUMBER;
    // Connecting needs the box on, a real row and a source other than the instrument's. Every
    // other case, nullopt included, goes on to the disconnect below.
    if (MIDI_Module::portSearch().MC_Enabled && row && *row >= 0 && !instrumentSource) {
        t.MIDI_KBD_NUMBER = *row;
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
        return;
    }
    // Disconnects the port and forgets its source and name; the chosen number stays.
    const int kept = t.MIDI_KBD_NUMBER;
    // The -1 stands only during the activation call: a kept number of 3 is 3 again afterwards.
    t.MIDI_KBD_NUMBER = -1;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    t.MIDI_KBD_NUMBER = kept;
}

void MIDI_IO_Model::SetOffLine() {
    StatC = {kNotConnected, true, true, kNotConnectedColour};
    // TimerConn_Action now runs repeatedly and picks its branch by the first letter of the status
    // text; SetOnLine turns it off.
    timerConn_->setMode(platform::Timer::Mode::Multiple);
    tell();
}

void MIDI_IO_Model::SetOnLine(const std::string& text) {
    StatC = {text, true, false, kWhite};
    timerConn_->setMode(platform::Timer::Mode::Off);
    tell();
}

void MIDI_IO_Model::cbi_Change(std::optional<int> row) {
    // Selections made while GONOT is set are dropped, so filling a list does not activate a port.
    if (!listChoiceCounts(row)) return;
    cbiRow = row;
    transport().MIDI_IN_NUMBER = *row;
    if (cbkRow == row && ChKbd) {
        // The controller port leaves the source the instrument now uses.
        ChKbd = false;
        MIDI_Module::portSearch().MC_Enabled = false;
        // With no row this takes the disconnect path, so the controller port lets go before the
        // instrument's input is activated on the same source.
        SetMIDIControlPort(std::nullopt);
    }
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    tell();
    MIDI_Module::POLL();
}

void MIDI_IO_Model::Cbo_Change(std::optional<int> row) {
    if (!listChoiceCounts(row)) return;
    CboRow = row;
    transport().MIDI_OUT_NUMBER = *row;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    tell();
    MIDI_Module::POLL();
}

void MIDI_IO_Model::cbk_Change(std::optional<int> row) {
    if (!listChoiceCounts(row)) return;
    cbkRow = row;
    tell();
    // The row is shown as chosen, but the controller port is not moved to a source the instrument
    // uses.
    if (row == cbiRow) return;
    SetMIDIControlPort(row);
}

void MIDI_IO_Model::cbi_Clicked(int row) {
    const Transport& t = transport();
    // A click on the row already chosen tries the activation again if the port is missing or not
    // connected. Clicks on other rows do nothing here.
    if (cbiRow == row && !(t.MIDIOSXPortIN && t.MIDIOSXPortIN->connected())) cbi_Change(row);
}

void MIDI_IO_Model::Cbo_Clicked(int row) {
    const Transport& t = transport();
    if (CboRow == row && !(t.outport && t.outport->connected())) Cbo_Change(row);
}

void MIDI_IO_Model::cbk_Clicked(int row) {
    const Transport& t = transport();
    // The row is unchanged, so the port is set directly without going through cbk_Change; with the
    // box off a click does nothing.
    if (cbkRow == row && ChKbd && !(t.MIDIOSXPortKbd && t.MIDIOSXPortKbd->connected())) SetMIDIControlPort(row);
}

void MIDI_IO_Model::ChKbd_Clicked(bool value) {
    ChKbd = value;
    MIDI_Module::portSearch().MC_Enabled = value;
    // SetMIDIControlPort reads MC_Enabled, so the flag must be set first. With the box off, or no
    // row chosen, the call disconnects.
    SetMIDIControlPort(cbkRow);
    tell();
}

void MIDI_IO_Model::ChunkIN_Change(std::optional<int> row) {
    if (!row || *row < 0 || *row >= static_cast<int>(kChunkRows.size())) return;
    chunkInRow = row;
    // The rows hold the sizes as text, so the number is parsed from the chosen row; chunkRowOf
    // goes the other way.
    transport().Chunk_Size_IN = std::stoi(kChunkRows[static_cast<std::size_t>(*row)]);
    tell();
}

void MIDI_IO_Model::ChunkOUT_Change(std::optional<int> row) {
    if (!row || *row < 0 || *row >= static_cast<int>(kChunkRows.size())) return;
    chunkOutRow = row;
    transport().Chunk_Size_OUT = std::stoi(kChunkRows[static_cast<std::size_t>(*row)]);
    tell();
}

void MIDI_IO_Model::MSButBuff_Changed() {
    // Going through the handlers keeps rows and transport sizes in step, at the price of two
    // tell() calls.
    ChunkIN_Change(kDefaultChunkRow);
    ChunkOUT_Change(kDefaultChunkRow);
}

void MIDI_IO_Model::SliderVol_ValueChanged(int value) {
    // A value outside 0 to 127 leaves the slider, the shared volume and the label as they were.
    if (value < 0 || value > 127) return;
    sliderVol = value;
    editState().MIDIVolume = value;
    LabVol = std::to_string(value);
    tell();
}

void MIDI_IO_Model::MChannel_Changed(int ch) {
    if (ch < 0 || ch > 15) return;
    channel = ch;
    editState().MIDI_CH = ch;
    tell();
}

}  // namespace MidiSetup
