#pragma once
// The computer-keyboard piano of the run (ui/midi_setup/key_piano.h), as the windows reach it through the change
// hub: the keys no control takes play it (Key_Piano_Module::KeyPiano), and its texts go to the
// transient status window (Key_Piano_Module::StatusText).
//
// Not every window hands on its key releases, and a release typed while another program has the
// keyboard never reaches this one. So the piano also watches the whole application: every key
// release anywhere in it lets that key go, and when the application loses the keyboard (it is no
// longer the active one) every sounding key ends.

#include <memory>
#include <string>

#include "editing/core/views/window_keys.h"
#include "ui/midi_setup/key_piano.h"

class QObject;

class ComputerKeyPiano final : public Key_Piano_Module::KeyPiano, public Key_Piano_Module::StatusText {
public:
    ComputerKeyPiano();
    ~ComputerKeyPiano() override;
    ComputerKeyPiano(const ComputerKeyPiano&) = delete;
    ComputerKeyPiano& operator=(const ComputerKeyPiano&) = delete;

    void PlayNoteON(const std::string& key) override;
    void PlayNoteOFF(const std::string& key) override;
    void ShowStatus(const std::string& text) override;

    // Attaches the piano and its status window to the change hub, and starts watching the
    // application's keys (when there is one).
    void attach();
    void detach();

private:
    std::unique_ptr<QObject> watcher_;
};
