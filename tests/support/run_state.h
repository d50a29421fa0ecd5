#pragma once
// Fresh state for every test: the listener that test_main installs calls resetRunState() before
// each test and after it, so no test sees what an earlier one left behind.

namespace test_support {

// Brings every state object of the program back to its start, from the top layer down: the shell
// and its windows, editing, widgets, files, transport, parameters, the model and the codec. A new
// state object or registration adds its reset here.
void resetRunState();

// The parameter store started afresh, with every domain bound through the function the start-up
// binds them with (resetRunState ends with it).
void freshParameterStore();

}  // namespace test_support
