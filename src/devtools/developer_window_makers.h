#pragma once
// The makers of the developer windows, one per window and each in the file of its window; the
// registry (developer_windows.cpp) calls a maker the first time its window is asked for. A maker
// gives a new top-level window, hidden.

#include <string>

class QWidget;

namespace Devtools {

QWidget* makeDebug();        // the SysEx monitor (sysex_monitor_window.cpp)
QWidget* makeSOR();          // the SysEx request builder (request_builder_window.cpp)
QWidget* makeSORC();         // the SysEx command builder (command_builder_window.cpp)
QWidget* makeDebugIO();      // the object I/O debugger (object_io_window.cpp)
QWidget* makeDebMst();       // the master byte viewer (byte_viewer_windows.cpp)
QWidget* makeDebFX();        // the effect byte viewer (byte_viewer_windows.cpp)
QWidget* makeNRPNORAMA();    // the parameter message browser (nrpn_browser_window.cpp)
QWidget* makeTestQPN();      // the parameter send timing test (send_timing_window.cpp)
QWidget* makeNRPNSliders();  // the parameter test sliders (test_sliders_window.cpp)
QWidget* makeDebNRPN();      // the parameter message log (nrpn_log_window.cpp)

// A window titled `title` that only names its purpose.
QWidget* placeholderWindow(const std::string& title, const std::string& purpose);

}  // namespace Devtools
