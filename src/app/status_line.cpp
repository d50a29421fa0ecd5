/*
 * Turns a window's short name into a sentence for the user and delivers such texts to the attached
 * view, or to the platform's notices when no view is attached.
 */
#include "app/status_line.h"

#include <string_view>
#include <utility>

#include "model/change_hub.h"
#include "platform/notices.h"

namespace app {

namespace {

// Names are matched whole and case-sensitively. The words open a sentence, hence the capital.
constexpr std::pair<std::string_view, std::string_view> kWindowWords[] = {
    {"MasterTab", "The master table window"},
    {"MasterMid", "The master MIDI window"},
    {"Master_AFX", "The master effects window"},
    {"MasterEQCOMP", "The master EQ and compressor window"},
    {"MixerP", "The mixer"},
    {"MIDI_IO", "The MIDI settings window"},
    {"VPiano", "The on-screen keyboard"},
    {"CCSliders", "The controller sliders window"},
    {"ZR5_Loader", "The all-data loader"},
    {"VIMS", "The spoken list window"},
    {"TKit", "The template kit"},
    {"AboutWin", "The about window"},
    {"Write_Program", "The Write Program dialog"},
    {"WriteSTP", "The Write Multi dialog"},
    {"Start_Request_Mixer", "Reading all channels into the mixer"},
};

}  // namespace

void showStatus(const std::string& text) {
    if (StatusLine* line = changeHub().view<StatusLine>()) return line->ShowStatus(text);
    platform::notices().add(text);
}

std::string notThereYet(const std::string& window) {
    for (const auto& [name, words] : kWindowWords) {
        // "MixerP" gives "The mixer is not there yet."
        if (name == window) return std::string(words) + " is not there yet.";
    }
    // "mixerp" matches no entry, so it comes back in quotes as the caller spelled it.
    return "The window \"" + window + "\" is not there yet.";
}

}  // namespace app
