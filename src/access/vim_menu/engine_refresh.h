#pragma once
// The refresh requests of the spoken interface's engine that its list menu makes as it closes after
// a layer or zone command (RozClass::Poke_ProgCom, Poke_SetupWin). The run's engine
// (VIMS_Module::VIMC()) is this view from its making until its reset: it says when it is made and
// when it goes (WindowViews<RozClass>), and the composition root attaches it
// (app/composition/open_window_views.cpp).

namespace VIMmenu {

class EngineRefresh {
public:
    virtual ~EngineRefresh() = default;
    // The current channel's program (its common block and layer summary) asked for again.
    virtual void Poke_ProgCom() = 0;
    // The setup in edit (its base and current zone) asked for again.
    virtual void Poke_SetupWin() = 0;
};

}  // namespace VIMmenu
