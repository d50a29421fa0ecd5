#include "access/vim_menu_window.h"

namespace VIMmenu {

void ShowMenu(const std::string& /*kind*/, int /*number*/) {}

}  // namespace VIMmenu
