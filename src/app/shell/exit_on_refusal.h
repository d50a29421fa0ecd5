#include "editing/core/instrument/midi_port_choices.h"
#include "model/core/window_openers.h"
#pragma once
// What the application does when the instrument on the other end is a refused model: it tells the
// user the refusal, once, in a message box, then ends the program with exit code 0.


namespace app {

class ExitOnRefusal : public WindowOpeners {
public:
    void QuitApplication(const platform::Problem& refusal) override;
};

}  // namespace app
