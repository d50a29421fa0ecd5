#pragma once
// Controller and program-change messages, received or sent by the program itself: the last value
// of each controller per channel, the bank and program per channel, and the windows that follow
// them (the controller sliders, the organ-mode drawbars, the program shown as selected).

#include "model/master_parameter_description.h"
#include "platform/byte_buffer.h"

namespace ZR5_MIDI_Module {

constexpr int kBankSelectMsb = 0;
constexpr int kBankSelectLsb = 32;
constexpr int kGeneralMidiParameter = master_parameters::kGeneralMidi;

// The windows that show controller values. They attach to the change hub while open; with none
// attached nothing is shown.
class ControllerViews {
public:
    virtual ~ControllerViews() = default;
    // The controller-sliders window: whether it is open, the channel of its first slider, and the
    // slider step (the window moves the slider of the controller, if it has one).
    virtual bool SlidersOpen() const { return false; }
    virtual int SlidersChannel() const { return 0; }
    virtual void UpdateSliders(int /*controller*/, int /*value*/) {}
    // The organ-mode editor: whether it is open, and its drawbar step for a controller.
    virtual bool OrganEditorOpen() const { return false; }
    virtual void UpdateQH7win(int /*controller*/, int /*value*/) {}
};

// A control change: bytes 0, 1, 2 are status, controller and value.
void Accept_CC(const platform::ByteBuffer& message);
// A program change: bytes 0 and 1 are status and program.
void Accept_PC(const platform::ByteBuffer& message);
// Keeps a controller's value and tells the windows that follow that channel.
void UpdateCCcontrols(int channel, int controller, int value);

}  // namespace ZR5_MIDI_Module
