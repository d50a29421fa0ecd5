/*
 * Opens the librarian with a set of callbacks that pass its requests on to the application's
 * windows.
 */
#include "app/start/program_librarian_opener.h"

#include <string>

#include "app/main_window/menu_commands.h"
#include "app/shell/app_windows.h"
#include "library/program_librarian_window.h"

namespace app {

void ShowProgramLibrarian() {
    Librarian::LibrarianCalls calls;
    // Each callback asks windows() when it runs, so it reaches the windows object in use at that
    // moment.
    calls.Show = [](const std::string& window) { windows().Show(window); };
    calls.M_REC_ShowMe = [](int kind, int bank) { windows().M_REC_ShowMe(kind, bank, 0); };
    calls.M_TRN_ShowMe = [](int kind, int bank) { windows().M_TRN_ShowMe(kind, bank); };
    calls.HelpOnLine = [] { windows().OpenURL(std::string(kHelpOnLineAddress)); };
    Librarian::ShowPrg_LIB(std::move(calls));
}

}  // namespace app
