#pragma once
// The editor shut-down: the steps that save what must survive the run, then the teardown. Every
// saving step runs, also after another one has failed, and the user is told of all failures together
// in one message.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace EditorShutdown {

struct Step {
    std::string_view name;
    std::string (*run)();  // "" when all went well, otherwise what went wrong
};

// The saving steps: writing the MIDI settings, writing the preferences, saving the data folder
// (only when it was loaded in this run) and saving the program library. None tears anything down.
std::span<const Step> closeEditorSteps();

// Runs every step in order and answers what went wrong, in step order: what a step answered, the
// messages it showed meanwhile, and the error it threw. Questions a step asks reach the user.
std::vector<std::string> runSteps(std::span<const Step> steps);

// The saving steps, run at the moment the quit is decided, while every window and engine is still
// as the user left it, and before the event loops end (code under a nested loop goes on once its
// loop ends, and a fault there can no longer cost the session's work). Their failures wait for
// closeEditor's report. Run again, it does nothing until closeEditor has run.
void saveBeforeQuit();

// Ends the run with `code`: while the main loop runs, the saving steps run first (saveBeforeQuit),
// then every event loop ends. A quit during the start-up, before the main loop, saves at the
// shut-down, once the start-up has read what the saves write over.
void quit(int code);

// The shut-down: the saving steps unless saveBeforeQuit ran them, then the teardown (the MIDI
// ports closed, the transport back to its start: the question standing about an unanswered
// request withdrawn, the exchanges' timers gone), and the failures of the saves in one message.
void closeEditor();

}  // namespace EditorShutdown
