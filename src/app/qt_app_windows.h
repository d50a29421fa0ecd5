#pragma once
// The program's windows as the menu commands and the start-up reach them: the main window, the
// web browser and the application's quit. A window that is not built yet is named in the main
// window's status line as not there yet.

#include "app/app_windows.h"

namespace app {

class QtAppWindows final : public AppWindows {
public:
    void Show(const std::string& window) override;
    void Change_Mode(int mode) override;
    void Select_ProgramChannel(int channel) override;
    void OpenURL(const std::string& url) override;
    void Quit(int code) override;
};

}  // namespace app
