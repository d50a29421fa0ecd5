#pragma once
// The editor side of a JACK test that runs the core without Qt: a manual event loop, timers on a
// manual clock advanced by wall-clock time, and scripted dialogs, installed for the session's life.

#include <chrono>
#include <functional>

#include "manual_loop.h"
#include "platform/dialogs/dialogs.h"

namespace jack_editor {

class ManualLoopSession {
public:
    explicit ManualLoopSession(std::chrono::seconds patience) : patience_(patience) {
        platform::setDialogs(&dialogs_);
    }

    // Runs the event loop, with the editor's timers on wall-clock time, until done() holds; false
    // when the patience runs out first. Between turns it waits for work to come (ManualLoop).
    bool runUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            loop_.turn();
            const auto now = std::chrono::steady_clock::now();
            if (done()) return true;
            if (now - start > patience_) return false;
            loop_.waitForWork();
        }
    }

    ManualLoop& loop() { return loop_; }
    platform::ScriptedDialogs& dialogs() { return dialogs_; }

private:
    std::chrono::seconds patience_;
    ManualLoop loop_;
    platform::ScriptedDialogs dialogs_;
};

}  // namespace jack_editor
