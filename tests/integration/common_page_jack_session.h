#pragma once
// What the two programs of the JACK program common page test share: the editor's client name, the
// program in edit the simulated instrument holds on the current channel, the page's two mouse
// edits and the parameter changes they send.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, opens the program common page with the main window's Edit menu command and waits until
// the page, once active, has asked for the program and shows its name and layers. It then drags
// "Pitch Bend Range Up" on the common panel and presses the "Monophonic" LED, checks that each
// sends exactly its parameter change and that Portamento appears, and ends the instrument with
// MIDI Stop. The instrument program checks the requests, the controller messages byte for byte,
// and that its program in edit holds both edits.

#include <array>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_samples.h"

namespace common_page_jack {

inline constexpr const char* kEditorClient = "zr5-common-page-editor";

inline constexpr int kChannel = 0;  // the current channel at start
inline const std::string kProgramName = "Page Strings";
inline const std::array<std::string, 3> kLayerNames{"Bowed Low", "Bowed High", "Pizzicato"};

inline constexpr int kBendUp = 37;  // "Pitch Bend Range Up": common byte 37
inline constexpr int kBendUpBefore = 2;
inline constexpr int kDragPixels = 7;  // a drag to the right adds one per pixel
inline constexpr int kBendUpAfter = kBendUpBefore + kDragPixels;
inline constexpr int kMonophonic = 102;  // bit 0 of common byte 36
inline constexpr int kPortamento = 104;  // bit 1 of common byte 36
inline constexpr int kPlayModeByte = 36;
inline constexpr int kPlayModeBefore = 0x02;  // monophonic off, portamento on

// The controller messages of a program-common change on the channel with its whole address:
// object 1, sub-object 0, address (1, 0, third), value + 8192 as high and low seven bits.
inline std::vector<sim::Bytes> commonChange(int third, int value) {
    const int status = 0xB0 + kChannel;
    const int sent = value + 8192;
    std::vector<sim::Bytes> messages;
    for (const auto [controller, byte] : std::array<std::array<int, 2>, 7>{
             {{110, 1}, {111, 0}, {112, 1}, {113, 0}, {114, third}, {118, sent / 128}, {119, sent % 128}}}) {
        sim::Bytes message;
        for (const int b : {status, controller, byte}) sim::put(message, b);
        messages.push_back(message);
    }
    return messages;
}
inline std::vector<sim::Bytes> bendUpChange() { return commonChange(3, kBendUpAfter); }
// Right after the bend range the object, sub-object and group are those already sent: only the
// third address part and the value follow.
inline std::vector<sim::Bytes> monophonicChange() {
    const std::vector<sim::Bytes> whole = commonChange(24, 1);
    return {whole.end() - 3, whole.end()};
}

// The program in edit on the channel: its name, three named layers, the values the edits start from.
inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(77, static_cast<int>(kLayerNames.size()));
    parts.name = kProgramName;
    parts.common.setU8(kBendUp, kBendUpBefore);
    parts.common.setU8(kPlayModeByte, kPlayModeBefore);
    return sim::ProgramMemory(parts);
}

// The layer summary of that program as the instrument answers it, and where it keeps it.
inline sim::Bytes layerSummary() { return jack_program::layerSummary({kLayerNames.begin(), kLayerNames.end()}); }
inline const sim::SectionKey kSummaryKey = jack_program::summaryKey(kChannel);

}  // namespace common_page_jack
