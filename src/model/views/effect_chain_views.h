#pragma once
// The effect windows a received chain reaches while they are open: the modulation window and the
// effect chain editor's display. Each listens (Listen) while it is open; with none listening
// nothing is shown.

#include "model/core/change_hub.h"
#include <string>

// The effect modulation window while it is open.
class ModulationWindow {
public:
    virtual ~ModulationWindow() = default;
    // Shows the modulation rows of the chain in edit.
    virtual void UpdateMeFM() {}
};
// Listens while the window is open (Subject::EffectChainModulation).
[[nodiscard]] Subscription Listen(ModulationWindow& window);

// The display of the effect chain editor while the editor is open.
class ChainEditorDisplay {
public:
    virtual ~ChainEditorDisplay() = default;
    // Caption -1 is the name caption; caption 0 is label 0 (which repaints).
    virtual void SetCaption(int /*index*/, const std::string& /*text*/) {}
};
// Listens while the editor is open (Subject::EffectChainName).
[[nodiscard]] Subscription Listen(ChainEditorDisplay& display);
