#pragma once
// Showing a channel's program in edit wherever it appears: the channel button of the main window,
// the spoken list interface, the channel's value arrays, the program common page, the organ-mode
// editor, the Write Program dialog and the mixer. Called after a section of the program arrived
// or after a stored program was copied into it; the displays change no block of the program.
//
// The windows listen to the changes announced here and read what they show from the model; the
// common page and the organ-mode editor also attach an interface below while open, through which
// they are closed. The one window opened here is the organ-mode editor in place of the common page;
// a display sends no edit to the instrument: the only messages are the requests an organ-mode
// program needs.

#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

#include "model/objects/programs_in_edit/layer_object.h"
#include "model/views/receive_display.h"

class ZR5ProgClass;

namespace ProgramDisplay {

// Captions of an LCD-style label: its name caption and its caption lines 0, 1, ...
struct LcdCaptions {
    std::string nameCap;
    std::vector<std::string> lines;
    bool operator==(const LcdCaptions&) const = default;
};

// The channel's button in the main window's channel bar reads "nn:  " (channel + 1 in two digits)
// and `title`: recorded in editState().ChanCaption and announced as a Subject::ChannelCaption change.
void SetChannelCaption(int channel, const std::string& title);

// The spoken list interface's program title of a channel (ChanName): recorded in
// editState().ChanTitle and announced as a Subject::SpokenChannel change.
void ChanName(int channel, const std::string& title);

// The program common page, while open. It shows the program of a Subject::ProgramShown change when
// CommonPageShows(channel): its LCD (ProgramLcd) and its common controls. The core only closes it.
// Its layer summary is LayerSummary::View (model/objects/programs_in_edit/layer_summary_view.h).
class CommonPage {
public:
    virtual ~CommonPage() = default;
    virtual void Close() = 0;
};

// The organ-mode editor, while open. It shows the program of a Subject::ProgramShown change when
// OrganEditorShows(channel): its LCD (ProgramLcd) and its common controls (its DisplayCOM); on a
// Subject::OrganLayerShown change it shows layer 0's values and its organ controls (DisplayLayer,
// then DisplayKB). The core only closes it.
class OrganEditor {
public:
    virtual ~OrganEditor() = default;
    virtual void Close() = 0;
};

// Whether the channel's program in edit is a standard program on the current channel (the common
// page shows it), or an organ-mode program on the current channel (the organ-mode editor shows it).
bool CommonPageShows(int channel);
bool OrganEditorShows(int channel);

// The LCD of the channel's program in edit: its name and CommonCaptions, with the layer count for
// a standard program and without it for an organ-mode program; empty without a program in edit.
LcdCaptions ProgramLcd(int channel);

// The program in edit of the current channel, nullptr when it has none (the Write Program dialog
// shows its name and main category whichever channel's program was shown).
const ZR5ProgClass* CurrentProgramInEdit();

// The caption lines of the common page and the organ-mode editor: name, main and sub category,
// "Layers:n" (only when `layers` is given), and an empty line.
std::vector<std::string> CommonCaptions(const std::string& name, int mainCategory, int subCategory, int layers = -1);

// The common part of the program of `channel` (0..15): the channel button caption (channel + 1 in
// two digits, ":  ", the bank and number text of the channel's program and its name), the spoken
// title, the channel's organ-mode flag and value array; an organ-mode program closes the common
// and layer pages and asks the instrument for its organ-mode section, and on the current channel
// the organ-mode editor opens in place of an open common page; a standard program closes the
// organ-mode editor and sets the common page's layer summary rows (current channel only). Then it is
// announced as a Subject::ProgramShown change: the common page or the organ-mode editor shows the
// current channel's program, the Write Program dialog shows it again; last, the open mixer
// refreshes the channel's strip (MixerView::UpChannel). A channel outside 0..15 or without a
// program in edit shows nothing.
void Display_Common(int channel);
// A common section the editor gives the program in edit itself (the info window sends the program
// it shows into the channel's edit buffer): the program takes it as a received one, the values
// follow it, the store announces each common value that changed (as a block taken whole, nothing
// sent), the channel's title follows the name, and the program is announced as shown
// (Subject::ProgramShown). Nothing is asked of the instrument and no window opens or closes.
// A section the program refuses changes nothing and is answered; a channel without a program in
// edit takes nothing.
platform::Outcome TakeCommonSection(int channel, const platform::ByteBuffer& section);
// The organ-mode block of the program; on the current channel, asks for layer 0 of the channel.
void Display_QH7(int channel);
// An organ-mode program takes its parameter table and is announced as a Subject::OrganLayerShown
// change (the organ-mode editor shows it on the current channel). A standard program shows nothing.
void Display_VPT(int channel);
// Only while no instrument is on line (MIDI_Module::OnLine() false), and only for a program that
// holds a common block (10 bytes or more): the common
// display, then the organ-mode display and layer 0 for an organ-mode program, else every layer.
void Bring_Program(int channel);

// The channel block of the master has been taken: each channel 0..15 shows the program the block
// put on it (editState().CUR_Prg) in the main window's channel bar (two digits of channel + 1,
// ":  ", the bank and number text and the name of that program, ProgramOnChannel: the channel's
// program in edit where it was shown for that id, else the store's copy) and in the spoken list
// interface (the bank and number text and the name). A program known to neither has no name.
void Display_Channels();

// The common block of stored program `id` has arrived; it serves as a signal only. The program grid
// repaints; when `id` is the current channel's program, the program browser's display (the main
// window's VMAIN.BANKSPRG.LCD, told by Subject::ProgramBrowserShown) and the current channel's
// button show the program on the channel (ProgramOnChannel): the bank and number text with the
// name, the main and sub category, and "Layers: " with the layer count, or "-QH7-" for an
// organ-mode program (whose button caption ends in "     -QH7-"). A program known to neither the
// program in edit nor the store shows nothing more.
void Receive_ROM_Prog_Comm_Cur(int id);

// The receive side's display steps of the programs in edit, bound to the displays above (and to
// Display_Layer, editing/program/display/layer_display.h). The application attaches one to the change hub
// for the whole run; the other display steps keep their defaults.
class ProgramReceiveDisplay : public ReceiveDisplay {
public:
    void Display_Common(int channel) override;
    void Display_Layer(int channel, int layer) override;
    void Display_QH7(int channel) override;
    void Display_VPT(int channel) override;
    // The channel's holder decodes the received info pages or table (a block it cannot read whole
    // is reported on the notice channel); a channel outside 0..15 or without a holder keeps nothing.
    void Decode_IP(int channel, const platform::ByteBuffer& block) override;
    void Decode_VP(int channel, const platform::ByteBuffer& block) override;
    // The master sections are decoded into the master values and shown in the open master windows;
    // the channel block's programs also show in the channel bar (Display_Channels) and then on the
    // open mixer's program buttons (MixerView::UpdateVolp).
    void Master_MIDI_Taken() override;
    void Master_FX_Taken() override;
    void Master_VOLP_Taken() override;
    // A program-common reply of channel n has been applied: the mixer's 16-channel read goes on
    // with channel n + 1 (Mix_Module::Request_Mixer, which takes only the channel it waits for).
    void Request_Mixer(int channel) override;
    void Receive_ROM_Prog_Comm_Cur(int id, const platform::ByteBuffer& section) override;
};

}  // namespace ProgramDisplay
