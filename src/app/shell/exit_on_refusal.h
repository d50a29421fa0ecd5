#include "editing/core/instrument/midi_port_choices.h"
#include "model/views/application_quit.h"
#pragma once
// What the application does when the instrument on the other end is a refused model: it tells the
// user the refusal, once, in a message box, then ends the program with exit code 0.


namespace app {

class ExitOnRefusal : public ApplicationQuit {
public:
    void QuitApplication(const platform::Problem& refusal) override;
};

}  // namespace app
