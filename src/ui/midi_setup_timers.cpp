// The ticks of the six timers the MIDI set-up window hosts for the whole program.
#include <algorithm>
#include <cctype>
#include <string>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/dump_requests.h"
#include "midi/protocol/identity.h"
#include "midi/ports/port_search.h"
#include "midi/transport.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "platform/speech.h"
#include "ui/key_piano.h"
#include "ui/midi_setup_model.h"
#include "ui/received_note_views.h"

namespace MidiSetup {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A port the search takes: its name holds the wanted text. The program's own ports, whose names
// hold the instrument's, are never listed.
bool searchedPort(const std::string& name, const std::string& wanted) {
    return !wanted.empty() && lower(name).find(wanted) != std::string::npos;
}

template <class View>
void stripNote(int note) {
    if (auto* view = changeHub().view<View>()) view->set_Left(note);
}

template <class View>
void stripReset() {
    if (auto* view = changeHub().view<View>()) view->Reset();
}

}  // namespace

void MIDI_IO_Model::TimerConn_Action() {
    if (StatC.text.rfind('N', 0) == 0) {
        StatC.visible = !StatC.visible;
        tell();
        if (DeviceList_Changed()) DisplayDevices();
        return;
    }
    StatC.colour = kWhite;
    StatC.bold = false;
    StatC.visible = true;
    timerConn_->setMode(platform::Timer::Mode::Off);
    tell();
}

void MIDI_IO_Model::SearchForIF_Action() {
    Transport& t = transport();
    if (editState().offline) return;  // the instrument has answered already
    const std::string wanted = lower(MIDI_Module::portSearch().USBIF_NAME);
    for (int k = 1; k <= t.MIDIPORT_IN_COUNT; ++k) {
        if (!searchedPort(t.MIDIPORT_IN_NAME[static_cast<std::size_t>(k)], wanted)) continue;
        t.MIDI_IN_NUMBER = k - 1;
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    }
    for (int k = 1; k <= t.MIDIPORT_OUT_COUNT; ++k) {
        if (!searchedPort(t.MIDIPORT_OUT_NAME[static_cast<std::size_t>(k)], wanted)) continue;
        t.MIDI_OUT_NUMBER = k - 1;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_Module::POLL();
        (void)DumpReq_Module::ASK_MASTER_MIDI();  // sent at once; the frame is only for a repeat
        return;
    }
}

void MIDI_IO_Model::TimerNTO_Action() {
    ColClass& queue = transport().PRMC;
    while (queue.Count > 0) {
        const int ch = queue.A[0];
        const int note = queue.B[0];
        queue.Remove();
        switch (transport().Accept_Note) {
            case 1:
                if (ch == editState().CUR_CHANNEL) {
                    stripNote<ZR5_MIDI_Module::LayerSummaryNotes>(note);
                    timerNT_->setMode(platform::Timer::Mode::Single);
                }
                break;
            case 2:
                stripNote<ZR5_MIDI_Module::ZonePanelNotes>(note);
                timerNT_->setMode(platform::Timer::Mode::Single);
                break;
            case 3:
                if (auto* strips = changeHub().view<ZR5_MIDI_Module::ZoneSummaryNotes>())
                    for (int zone = 0; zone < 16; ++zone)
                        if (strips->Chan(zone) == ch) strips->SetKeyNoteSm(zone, note, true);
                timerNT_->setMode(platform::Timer::Mode::Single);
                break;
            default:
                break;
        }
        if (auto* played = changeHub().view<ZR5_MIDI_Module::PlayedNoteView>()) played->SetKeyNoteSm(ch, note);
    }
}

void MIDI_IO_Model::TimerNT_Action() {
    switch (transport().Accept_Note) {
        case 1: stripReset<ZR5_MIDI_Module::LayerSummaryNotes>(); break;
        case 2: stripReset<ZR5_MIDI_Module::ZonePanelNotes>(); break;
        case 3:
            if (auto* strips = changeHub().view<ZR5_MIDI_Module::ZoneSummaryNotes>())
                for (int zone = 0; zone < 16; ++zone) strips->ResetKeys(zone);
            break;
        default: break;
    }
}

void MIDI_IO_Model::TimerNote_Action() {
    bool anyHeld = false;
    for (int code = 0; code <= kLastReleaseKey; ++code) {
        if (Key_Piano_Module::KeyHeld(code)) {
            anyHeld = true;
        } else if (Key_Piano_Module::keyPiano().notes_key[static_cast<std::size_t>(code)]) {
            Key_Piano_Module::Trigger_Note_OFF(code);
        }
    }
    if (!anyHeld) timerNote_->setMode(platform::Timer::Mode::Off);
}

void MIDI_IO_Model::SpeakTmr_Action() {
    const std::string& text = editState().SpeakText;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    platform::speech().speak(text);
}

}  // namespace MidiSetup
