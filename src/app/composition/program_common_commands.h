#pragma once
// What the program common page's buttons open beyond the page itself: the layer removal and the new
// layer run in the editing core; closing the page closes the layer tools it opened.

#include "editors/program/common/program_common_page_targets.h"

namespace app {

class ProgramCommonCommandsApp final : public ProgramCommonPage::ProgramCommonCommands {
public:
    void PopProgComFile(int channel, int x, int y) override;
    void PopProgComEdit(int channel, int x, int y) override;
    void ShowControls() override;
    void ShowKeyZones() override;
    void ShowLayerMixer(int lastLayer) override;
    void ShowLayerMonitor() override;
    void CloseLayerTools() override;
    void ShowModEdit(int width, int height) override;
    void ShowProgramInfo() override;  // info_window_openers.cpp
    void ShowDrumPads() override;
    void HandlerPopUpOne(int channel, int layer, int item) override;
    void PopOneLayer(int layer, int x, int y) override;
};

// The one instance, attached to the change hub when the application object is made.
void attachProgramCommonCommands();

}  // namespace app
