#pragma once
// The editor shut-down: the steps that save what must survive the run. Every step runs, also
// after another one has failed, and the user is told of all failures together in one message.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace EditorShutdown {

struct Step {
    std::string_view name;
    std::string (*run)();  // "" when all went well, otherwise what went wrong
};

// Closing MIDI (which writes the MIDI settings), writing the preferences, saving the data folder
// (only when it was loaded in this run) and saving the program library.
std::span<const Step> closeEditorSteps();

// Runs every step in order and answers what went wrong, in step order: what a step answered, the
// messages it showed meanwhile, and the error it threw. Questions a step asks reach the user.
std::vector<std::string> runSteps(std::span<const Step> steps);

// Runs the shut-down steps, brings the transport back to its start (the question standing about
// an unanswered request withdrawn, the exchanges' timers gone) and shows the steps' failures in
// one message.
void closeEditor();

}  // namespace EditorShutdown
