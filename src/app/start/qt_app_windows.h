#pragma once
// The program's windows as the menu commands and the start-up reach them: the main window, the
// all-data save, the web browser and the application's quit. A window or editor that is not built yet says so in the
// status line.

#include "app/shell/app_windows.h"

namespace app {

class QtAppWindows final : public AppWindows {
public:
    void Show(const std::string& window) override;
    void M_REC_ShowMe(int kind, int bank, int spare) override;
    void M_TRN_ShowMe(int kind, int bank) override;
    void WriteObj_ShowMe(int id, int kind, int target, const platform::ByteBuffer& data,
                         const std::string& name) override;
    void NRPNSliders_ShowMe(int mode) override;
    void WinCopyLayer_ShowMe(const std::string& mode, int channel, int layer) override;
    void Edit_Program(int channel, bool show) override;
    void Edit_Layer(int channel, int layer, bool show) override;
    void Edit_Setup(bool show) override;
    void Change_Mode(int mode) override;
    void FRM_Function(const std::string& letter) override;
    void Save_All_As(bool ask, const std::string& name) override;
    void OpenURL(const std::string& url) override;
    void Quit(int code) override;
};

}  // namespace app
