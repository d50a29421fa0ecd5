/*
 * Keeps the state of the MIDI set-up window and turns the user's choices into calls on
 * MidiPortChoices, PlaySettings and InstrumentLink. Handlers check their argument, store it, pass
 * it on and call tell(), through which the window redraws itself. Changes from elsewhere arrive
 * through three change-hub subscriptions, for the connection text, received notes and the MIDI
 * status. The lists are rebuilt from the current listing and matched to the chosen ports by name,
 * so a row index holds only until the next fill.
 */
#include "ui/midi_setup/midi_setup_model.h"

#include <string>

#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/instrument_link.h"
#include "editing/core/play_settings.h"
#include "editing/core/sends_held.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_window_timer.h"
#include "ui/midi_setup/key_piano.h"

namespace MidiSetup {

namespace {

// The rows of a port list from the listed names (entry k names port k).
std::vector<PortRow> rowsOf(const std::vector<std::string>& names) {
    std::vector<PortRow> rows;
    // The number shown is one more than the row index: names[0] becomes number 1 in row 0. The
    // rest of the model works with the zero-based index.
    for (std::size_t k = 0; k < names.size(); ++k) rows.push_back({static_cast<int>(k) + 1, names[k]});
    return rows;
}

// The row whose port has the saved name; none for an empty name or a port no longer listed.
std::optional<int> rowNamed(const std::vector<PortRow>& rows, const std::string& saved) {
    // Without this check an empty saved name would select a port that is listed with an empty
    // name.
    if (saved.empty()) return std::nullopt;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].name == saved) return static_cast<int>(r);
    return std::nullopt;
}

std::vector<std::string> namesOf(const std::vector<PortRow>& rows) {
    std::vector<std::string> names;
    for (const PortRow& row : rows) names.push_back(row.name);
    return names;
}

// Compares as text, so only an exact size has a row: 1024 gives row 3, 1000 gives none.
std::optional<int> chunkRowOf(int size) {
    for (std::size_t r = 0; r < kChunkRows.size(); ++r)
        if (kChunkRows[r] == std::to_string(size)) return static_cast<int>(r);
    return std::nullopt;
}

// The common rule of the list handlers.
bool listChoiceCounts(std::optional<int> row) { return !editState().GONOT && row && *row >= 0; }

}  // namespace

MIDI_IO_Model::MIDI_IO_Model()
    : timerConn_(makeTimer(kTimerConnMs, &MIDI_IO_Model::TimerConn_Action)),
      searchForIF_(makeTimer(kSearchForIFMs, &MIDI_IO_Model::SearchForIF_Action)),
      timerNTO_(makeTimer(kTimerNTOMs, &MIDI_IO_Model::TimerNTO_Action)),
      timerNT_(makeTimer(kTimerNTMs, &MIDI_IO_Model::TimerNT_Action)),
      timerNote_(makeTimer(kTimerNoteMs, &MIDI_IO_Model::TimerNote_Action)),
      speakTmr_(makeTimer(kSpeakTmrMs, &MIDI_IO_Model::SpeakTmr_Action)) {
    StatC_Open();
    // Blinking starts at once, since no connection text has been shown yet; the first SetOnLine
    // turns this timer off.
    timerConn_->setMode(platform::Timer::Mode::Multiple);
    connectionShown_ = changeHub().subscribe({Subject::Connection}, [this](const Change&) {
        const auto& text = InstrumentLink::ConnectionText();
        text ? SetOnLine(*text) : SetOffLine();
    });
    notesQueued_ = changeHub().subscribe({Subject::ReceivedNote}, [this](const Change&) { NoteQueued(); });
    statusShown_ = changeHub().subscribe({Subject::MidiStatus}, [this](const Change&) { followListing(); });
    // The speech and piano modules get plain pointers to timers this model owns, so the destructor
    // has to take them back.
    Speech_Module::setSpeakTimer(speakTmr_.get());
    Key_Piano_Module::setReleaseTimer(timerNote_.get());
    M_Open();
    SetViews(0);
}

MIDI_IO_Model::~MIDI_IO_Model() {
    // Runs before the members are destroyed, so neither module is left holding a pointer to a
    // deleted timer.
    Key_Piano_Module::setReleaseTimer(nullptr);
    Speech_Module::setSpeakTimer(nullptr);
}

std::unique_ptr<platform::Timer> MIDI_IO_Model::makeTimer(int period, void (MIDI_IO_Model::*action)()) {
    auto timer = platform::makeTimer();
    timer->setPeriod(period);
    // The action captures this, which holds because the timers are members and the model can be
    // neither copied nor assigned.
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
        // Lives to the end of this block only; the chunk rows and DisplayDevices below come after
        // it is gone.
        const InstrumentSends::SendsHeld filling;
        sliderVol = editState().MIDIVolume;
        LabVol = std::to_string(sliderVol);
        channel = editState().MIDI_CH;
        // A first value, taken from whether a keyboard name is saved. DisplayDevices below sets it
        // again by whether that port is really listed.
        ChKbd = !MidiPortChoices::ChosenPortNames().keyboard.empty();
        MidiPortChoices::EnableKeyboard(ChKbd);
    }
    // A size with no row of its own leaves the earlier selection as it was.
    if (const auto row = chunkRowOf(MidiPortChoices::ChunkSizeIn())) chunkInRow = row;
    if (const auto row = chunkRowOf(MidiPortChoices::ChunkSizeOut())) chunkOutRow = row;
    DisplayDevices();
}

void MIDI_IO_Model::DisplayDevices() {
    fillPortLists();
    InstrumentLink::AskIdentity();
}

void MIDI_IO_Model::followListing() {
    const MidiPortChoices::PortLists listed = MidiPortChoices::ListPorts();
    // Names are compared in order, so a status change that leaves the listing alone costs no
    // refill and no redraw. The instrument is not asked for its identity here, unlike in
    // DisplayDevices.
    if (namesOf(cbi) != listed.sources || namesOf(Cbo) != listed.destinations) fillPortLists();
}

void MIDI_IO_Model::fillPortLists() {
    const MidiPortChoices::PortLists listed = MidiPortChoices::ListPorts();
    const MidiPortChoices::ChosenNames chosen = MidiPortChoices::ChosenPortNames();
    {
        const InstrumentSends::SendsHeld filling;
        cbi = rowsOf(listed.sources);
        // The controller list offers the same sources as the instrument input, so equal row
        // numbers in cbi and cbk mean the same port. cbi_Change and cbk_Change rely on this.
        cbk = cbi;
        Cbo = rowsOf(listed.destinations);
        // The chosen ports are found by their names; a port that is not listed is not chosen here.
        cbiRow = rowNamed(cbi, chosen.input);
        cbkRow = rowNamed(cbk, chosen.keyboard);
        // The switch follows the listing: it goes off when the saved keyboard is missing and on
        // when it is found.
        ChKbd = cbkRow.has_value();
        MidiPortChoices::EnableKeyboard(ChKbd);
        CboRow = rowNamed(Cbo, chosen.output);
        // For input and output, -1 stands for no row; the keyboard row is passed as an optional.
        MidiPortChoices::MarkChosen(cbiRow.value_or(-1), cbkRow, CboRow.value_or(-1));
    }
    tell();
}

bool MIDI_IO_Model::DeviceList_Changed() const { return MidiPortChoices::PortListChanged(); }

// The instrument's own source never feeds the controller port: what it plays would go back to it.
void MIDI_IO_Model::SetMIDIControlPort(std::optional<int> row) { MidiPortChoices::ChooseKeyboard(row); }

void MIDI_IO_Model::SetOffLine() {
    StatC = {kNotConnected, true, true, kNotConnectedColour};
    // The blink timer runs only while the status reads as not connected; SetOnLine switches it
    // off.
    timerConn_->setMode(platform::Timer::Mode::Multiple);
    tell();
}

void MIDI_IO_Model::SetOnLine(const std::string& text) {
    StatC = {text, true, false, kWhite};
    timerConn_->setMode(platform::Timer::Mode::Off);
    tell();
}

void MIDI_IO_Model::cbi_Change(std::optional<int> row) {
    if (!listChoiceCounts(row)) return;
    cbiRow = row;
    // With both lists on row 2, say, the controller is switched off and its port released before
    // row 2 is chosen as input. cbkRow stays, so the controller list still shows the row.
    if (cbkRow == row && ChKbd) {
        // The controller port leaves the source the instrument now uses.
        ChKbd = false;
        MidiPortChoices::EnableKeyboard(false);
        SetMIDIControlPort(std::nullopt);
    }
    MidiPortChoices::ChooseInput(*row);
    tell();
    // Another input may lead to another instrument, so the identity is asked for after the port is
    // chosen.
    InstrumentLink::AskIdentity();
}

void MIDI_IO_Model::Cbo_Change(std::optional<int> row) {
    if (!listChoiceCounts(row)) return;
    CboRow = row;
    MidiPortChoices::ChooseOutput(*row);
    tell();
    InstrumentLink::AskIdentity();
}

void MIDI_IO_Model::cbk_Change(std::optional<int> row) {
    if (!listChoiceCounts(row)) return;
    cbkRow = row;
    tell();
    // The row is stored and shown even when it is the instrument's input, but then it is not
    // handed on as controller port.
    if (row == cbiRow) return;
    SetMIDIControlPort(row);
}

void MIDI_IO_Model::cbi_Clicked(int row) {
    // A click that moved the selection has already gone through cbi_Change, so cbiRow equals row
    // here too; the connection test keeps a connected port from being chosen twice.
    if (cbiRow == row && !MidiPortChoices::InputConnected()) cbi_Change(row);
}

void MIDI_IO_Model::Cbo_Clicked(int row) {
    if (CboRow == row && !MidiPortChoices::OutputConnected()) Cbo_Change(row);
}

void MIDI_IO_Model::cbk_Clicked(int row) {
    if (cbkRow == row && ChKbd && !MidiPortChoices::KeyboardConnected()) SetMIDIControlPort(row);
}

void MIDI_IO_Model::ChKbd_Clicked(bool value) {
    ChKbd = value;
    MidiPortChoices::EnableKeyboard(value);
    SetMIDIControlPort(cbkRow);
    tell();
}

void MIDI_IO_Model::ChunkIN_Change(std::optional<int> row) {
    // Guards the index into kChunkRows below; a row of -1 or one past the five sizes is ignored.
    if (!row || *row < 0 || *row >= static_cast<int>(kChunkRows.size())) return;
    chunkInRow = row;
    MidiPortChoices::SetChunkSizeIn(std::stoi(kChunkRows[static_cast<std::size_t>(*row)]));
    tell();
}

void MIDI_IO_Model::ChunkOUT_Change(std::optional<int> row) {
    if (!row || *row < 0 || *row >= static_cast<int>(kChunkRows.size())) return;
    chunkOutRow = row;
    MidiPortChoices::SetChunkSizeOut(std::stoi(kChunkRows[static_cast<std::size_t>(*row)]));
    tell();
}

// Row 3 puts both directions at 1024. Each call tells the window, so it is refreshed twice.
void MIDI_IO_Model::MSButBuff_Changed() {
    ChunkIN_Change(kDefaultChunkRow);
    ChunkOUT_Change(kDefaultChunkRow);
}

void MIDI_IO_Model::SliderVol_ValueChanged(int value) {
    // The range of a MIDI data byte; a value outside it changes neither the state nor the play
    // settings.
    if (value < 0 || value > 127) return;
    sliderVol = value;
    PlaySettings::SetVelocity(value);
    LabVol = std::to_string(value);
    tell();
}

void MIDI_IO_Model::MChannel_Changed(int ch) {
    // Channels are zero-based here: 0 is shown as "Channel 1" and 15 as "Channel 16".
    if (ch < 0 || ch > 15) return;
    channel = ch;
    PlaySettings::SetChannel(ch);
    tell();
}

}  // namespace MidiSetup
