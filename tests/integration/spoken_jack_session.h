#pragma once
// What the two programs of the JACK spoken interface test share: the editor's client name, the
// program in edit the simulated instrument holds (the three-layer program of the layer edit test),
// the layer parameter the user steps and the controller messages the step sends.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and opens the spoken interface by its menu command. From then on it uses the keyboard
// alone: F5 opens Program Mode, the arrow keys walk each list and Tab moves to the next one, through
// "Edit Program" (which asks for the program and its layer summary), "Layer 2 ...", "Edit Layer",
// "OUTPUT" and its first row "Pan 1" to the value list, where the Down key steps the pan by one. The
// step sends exactly its parameter change, the program in edit holds it, and the recording speaker
// hears the new value. The editor ends the instrument with MIDI Stop; the instrument program checks
// that the parameter change came byte for byte and that only layer 2's pan changed.

#include <cstdint>
#include <string>
#include <vector>

#include "layer_page_jack_session.h"

namespace spoken_jack {

inline constexpr const char* kEditorClient = "zr5-spoken-editor";

inline constexpr int kChannel = layer_page_jack::kChannel;
inline constexpr int kLayer = layer_page_jack::kLayer;  // layer 2 on screen

inline constexpr int kPan = 79;        // layer parameter "Pan 1", -64 to 64
inline constexpr int kPanByte = 221;   // the layer byte that holds it, signed
inline constexpr int kPanBefore = 10;  // of layer 2
inline constexpr int kPanAfter = 11;   // one row further down the value list

// The pan's parameter change: object 2 (layer), sub-object 1 (the layer), address (11, 0, 17),
// value + 8192 in two seven-bit parts: 11 is 8203 = 64 x 128 + 11.
inline const std::vector<sim::Bytes> kPanChange{
    {0xB0, 110, 2}, {0xB0, 111, 1}, {0xB0, 112, 11}, {0xB0, 113, 0}, {0xB0, 114, 17}, {0xB0, 118, 64}, {0xB0, 119, 11},
};

// The program in edit: the layer edit test's, with layer 2's pan set.
inline sim::ProgramMemory program() {
    sim::ProgramMemory memory = layer_page_jack::program();
    sim::Bytes layer = memory.layer(kLayer);
    layer.setU8(kPanByte, static_cast<std::uint8_t>(kPanBefore));
    static_cast<void>(memory.setLayer(kLayer, layer));
    return memory;
}

}  // namespace spoken_jack
