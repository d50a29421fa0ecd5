#pragma once
// The refresh requests of the spoken interface's engine that its list menu makes as it closes after
// a layer or zone command (RozClass::Poke_ProgCom, Poke_SetupWin). The run's engine
// (VIMS_Module::VIMC()) is attached to the change hub as this view from its making on.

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
