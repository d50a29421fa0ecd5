#pragma once
// The editor start-up: the ordered steps that build the editor's global state before any window
// opens. The object store exists before the data folder is loaded, the parameter tables exist before
// any editor window opens, and MIDI is opened last. The steps run one after another without giving
// the event loop a turn, so nothing sees the tables half built. The steps that wire the core's seams
// and handlers are the composition root's (composition_root.h); here they only take their place in
// the order.
//
// The first step that fails stops the start-up: the later steps do not run and the failure, naming
// the step, goes to the caller, which tells the user and ends the program.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace EditorStartup {

struct Step {
    int number;             // steps that share a number build one thing in several parts
    std::string_view name;  // what the step makes, for the user's message
    void (*run)();
};

// The steps of the editor start-up, in order.
std::span<const Step> openEditorSteps();

class StartupError : public std::runtime_error {
public:
    StartupError(const Step& step, const std::string& cause);
    int stepNumber;
    std::string stepName;
};

// Runs the steps in order. A step that throws stops the run, and a StartupError that names the
// step and the cause is thrown.
void runSteps(std::span<const Step> steps);

}  // namespace EditorStartup

namespace MacModule {

// Reads the recent-files list, then makes the pictures that the drawn controls share.
void StartMeUp();

}  // namespace MacModule
