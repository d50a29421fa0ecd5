#include "access/spoken_windows.h"

#include <array>
#include <cstddef>

#include "model/objects/edit_state.h"

namespace VIMS_Module {

namespace {

// The windows' answers, by SpokenWindow; code, not run state, so no reset forgets them.
std::array<bool (*)(), 2>& askers() {
    static std::array<bool (*)(), 2> told{};
    return told;
}

}  // namespace

void AskSpokenWindowWith(SpokenWindow window, bool (*isOpen)()) { askers()[static_cast<std::size_t>(window)] = isOpen; }

void FollowSpokenWindows() {
    bool open = false;
    for (bool (*isOpen)() : askers()) open = open || (isOpen != nullptr && isOpen());
    editState().V_M = open;
}

}  // namespace VIMS_Module
