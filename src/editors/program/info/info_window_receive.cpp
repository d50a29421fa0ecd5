#include "editors/program/info/info_window_receive.h"

#include "editing/core/state/editing_state.h"
#include "editors/program/info/info_window_model.h"

namespace VinfoP_Module {

// The receive side shows a common section of an edit buffer, or announces one of a stored program,
// just before it hands the section to the info window.
void InfoWindowReceive::Display_Common(int channel) {
    source_ = Source::EditBuffer;
    number_ = channel;
    ProgramReceiveDisplay::Display_Common(channel);
}

void InfoWindowReceive::Receive_ROM_Prog_Comm_Cur(int id, const platform::ByteBuffer& section) {
    source_ = Source::Stored;
    number_ = id;
    ProgramReceiveDisplay::Receive_ROM_Prog_Comm_Cur(id, section);
}

bool InfoWindowReceive::InfoPagesOpen() const { return editingState().VinfoP_Win == 1; }

void InfoWindowReceive::InfoPagesTakeCommon(const platform::ByteBuffer& section) {
    if (source_ == Source::EditBuffer) model_.CommonFromEditBuffer(number_, section);
    if (source_ == Source::Stored) model_.CommonFromStored(number_, section);
    source_ = Source::None;
}

void InfoWindowReceive::InfoPagesShowInfo(int channel) { model_.InfoFromEditBuffer(channel); }

void InfoWindowReceive::InfoPagesShowVPT(int channel) { model_.TableFromEditBuffer(channel); }

void InfoWindowReceive::InfoPagesTakeInfo(const platform::ByteBuffer& section) { model_.InfoFromStored(section); }

void InfoWindowReceive::InfoPagesTakeVPT(const platform::ByteBuffer& section) { model_.TableFromStored(section); }

}  // namespace VinfoP_Module
