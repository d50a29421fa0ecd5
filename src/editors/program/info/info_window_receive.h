#pragma once
// What the open info window listens to on the receive side: the display steps of program sections
// (it tells the window which channel or stored id a common section came from, then the window takes
// the sections it asked for). The window's model attaches it while the window is open.

#include "editing/program/display/program_display.h"

namespace VinfoP_Module {

class VinfoPModel;

class InfoWindowReceive final : public ProgramDisplay::ProgramReceiveDisplay {
public:
    explicit InfoWindowReceive(VinfoPModel& model) : model_(model) {}

    void Display_Common(int channel) override;
    void Receive_ROM_Prog_Comm_Cur(int id, const platform::ByteBuffer& section) override;
    bool InfoPagesOpen() const override;
    void InfoPagesTakeCommon(const platform::ByteBuffer& section) override;
    void InfoPagesShowInfo(int channel) override;
    void InfoPagesShowVPT(int channel) override;
    void InfoPagesTakeInfo(const platform::ByteBuffer& section) override;
    void InfoPagesTakeVPT(const platform::ByteBuffer& section) override;

private:
    enum class Source { None, EditBuffer, Stored };
    VinfoPModel& model_;
    Source source_ = Source::None;  // where the common section about to be taken came from
    int number_ = 0;                // its channel or stored id
};

}  // namespace VinfoP_Module
