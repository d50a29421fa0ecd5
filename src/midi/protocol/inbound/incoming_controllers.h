#pragma once
// Controller and program-change messages, received or sent by the program itself: the last value
// of each controller per channel, the bank and program per channel, and the windows that follow
// them (the controller sliders, the organ-mode drawbars, the program shown as selected).

#include <optional>

#include "model/core/change_hub.h"
#include "model/setup_fields/master_parameter_description.h"
#include "model/views/played_input_views.h"
#include "platform/data/byte_buffer.h"

namespace ZR5_MIDI_Module {

constexpr int kBankSelectMsb = 0;
constexpr int kBankSelectLsb = 32;

using ControllerViews = PlayedInput::ControllerViews;

// A control change: bytes 0, 1, 2 are status, controller and value.
void Accept_CC(const platform::ByteBuffer& message);
// A program change: bytes 0 and 1 are status and program.
void Accept_PC(const platform::ByteBuffer& message);
// Keeps a controller's value and tells the windows that follow that channel.
void UpdateCCcontrols(int channel, int controller, int value);

// The organ-mode parameter (a drawbar, 72..80) that a controller moves; nothing for the others.
std::optional<int> DrawbarOf(int controller);
// A drawbar controller of the current channel: the drawbar (72..80) takes the value as it is while
// Steps (organ parameter 8) is 0, its position 0..8 while Steps is 1, nothing for another Steps. The
// store takes it as the organ domain's value (ParameterStore::take: the editor's values and the
// program's organ block) and announces the organ key (Subject::OrganParameter), which the organ-mode
// editor follows; nothing is sent back. Only while the channel holds an organ-mode program.
void UpdateQH7win(int controller, int value);
void UpdateQH7DrawBar(int parameter, int value);

}  // namespace ZR5_MIDI_Module
