#pragma once
// The menu command table: which action of the application each menu item name runs. The table is
// installed once at start-up, after the application object exists; the menu bars only need to name
// their items accordingly (names match without regard to letter case). Each action answers true
// when it handled the command; only the Exit action answers false, after asking to quit.

#include <span>
#include <string_view>

namespace app {

struct MenuCommand {
    std::string_view name;
    bool (*action)();
};

// The 66 rows, in the order of their registration.
std::span<const MenuCommand> menuCommands();

// Registers every row with the application object, in table order; throws std::logic_error when
// there is no application object yet.
void ApplicationAddMenuHandlers();

// Asks "Quit the ZR5N Editor?" when the preferences say to ask before quitting; true when the
// program may quit (no question, or the user chose Quit). Exit and closing the main window ask it.
bool userAgreesToQuit();

// The web addresses of the maker's on-line help and user guide.
inline constexpr std::string_view kHelpOnLineAddress = "https://www.velmarin.example/zr5";
inline constexpr std::string_view kUsersGuideAddress = "https://www.velmarin.example/zr5/manual/";

}  // namespace app

namespace ShortCut_Module {

// Shows a tool window by kind: 1 the MIDI settings window, 2 the on-screen keyboard; any other
// kind shows nothing. a and b are not used.
void Editor(int kind, int a, int b);

}  // namespace ShortCut_Module
