/*
 * Keeps the run's ShellState; a reset assigns a fresh one over it, which also drops a held
 * modeSwitchPause.
 */
#include "app/shell/shell_state.h"

ShellState& shellState() {
    static ShellState state;
    return state;
}

void resetShellState() { shellState() = ShellState{}; }
