#pragma once
// The program's windows as the menu commands and the start-up reach them: the main window, the
// web browser and the application's quit. Windows that are not built yet are not answered.

#include "app/app_windows.h"

namespace app {

class QtAppWindows final : public AppWindows {
public:
    void Show(const std::string& window) override;
    void NRPNSliders_ShowMe(int mode) override;
    void OpenURL(const std::string& url) override;
    void Quit(int code) override;
};

}  // namespace app
