/*
 * Turns one-character key strings into key piano calls, adding the key's semitone to the octave
 * base; strings of any other length are ignored.
 */
#include "app/computer_key_piano.h"

#include <string_view>

#include "app/shell_state.h"
#include "editing/core/instrument_sends.h"
#include "model/edit_state.h"
#include "ui/key_piano.h"

namespace {

// The position in the string is the semitone: "z" is 0, "v" is 5, "m" is 11. With an Octave of 60,
// "v" plays note 65.
constexpr std::string_view kNoteKeys = "zsxdcvgbhnjm";
constexpr int kController = 0xB0;
constexpr int kAllNotesOff = 123;
constexpr int kReleaseVelocity = 0;

// Going through unsigned char keeps the code from turning negative where char is signed.
int keyCode(char key) { return static_cast<unsigned char>(key); }

}  // namespace

void ComputerKeyPiano::PlayNoteON(const std::string& key) {
    if (key.size() != 1) return;
    if (key[0] == ' ') {
        // The mask keeps the status byte within 0xB0 to 0xBF: channel 2 gives 0xB2.
        MIDI_Module::Send_CC(true, kController + (editState().MIDI_CH & 0x0F), kAllNotesOff, 0);
        // The record of sounding notes is emptied along with the message that ends them, so the
        // two stay in step.
        Key_Piano_Module::keyPiano().notes_key.fill(false);
        return;
    }
    const auto semitone = kNoteKeys.find(key[0]);
    if (semitone == std::string_view::npos) return;
    Key_Piano_Module::KeyPressed(keyCode(key[0]));
    Key_Piano_Module::Trigger_Note_ON(keyCode(key[0]), shellState().Octave + static_cast<int>(semitone));
}

void ComputerKeyPiano::PlayNoteOFF(const std::string& key) {
    if (key.size() != 1) return;
    Key_Piano_Module::KeyReleased(keyCode(key[0]));
    Key_Piano_Module::Trigger_Note_OFF(keyCode(key[0]), kReleaseVelocity);
}
