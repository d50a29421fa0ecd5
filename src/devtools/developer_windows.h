#pragma once
// The developer windows of the Debug menu, each a single instance made on first use and shown by
// its name: DebFX, DebNRPN, NRPNSliders, NRPNORAMA, SOR, SORC, Debug, DebMst, DebugIO, TestQPN.
// For now each is a window of its own that names what it will hold; its tools come with it.

#include <QWidget>

#include <string>

namespace Devtools {

// Whether the name is that of a developer window.
bool isDeveloperWindow(const std::string& name);

// The single instance of the developer window of that name, made on first use; nullptr for a name
// that is no developer window.
QWidget* developerWindow(const std::string& name);

// Shows the window of that name (brought to the front when it is shown already).
void showDeveloperWindow(const std::string& name);

// NRPNSliders.ShowMe: records the mode (SliderMode), titles the window "NRPN Sliders" and shows it.
void NRPNSliders_ShowMe(int mode);
int NRPNSliders_SliderMode();

// Closes and drops every developer window (tests).
void resetDeveloperWindows();

}  // namespace Devtools
