#include "support/run_state.h"

#include "app/app_object.h"
#include "app/editor_objects.h"
#include "app/first_window.h"
#include "app/menu_bar_model.h"
#include "app/shell_state.h"
#include "app/splash_window.h"
#include "codec/codec_state.h"
#include "editing/dsp_dispatch.h"
#include "editing/editing_state.h"
#include "editing/effect_modulation_editing.h"
#include "editing/layer_dispatch.h"
#include "editing/preferences_file.h"
#include "files/file_state.h"
#include "midi/protocol/identity.h"
#include "midi/protocol/receive_hooks.h"
#include "midi/transport.h"
#include "model/edit_state.h"
#include "model/effect_chain_model.h"
#include "model/resource_texts.h"
#include "params/effects/effect_value_menus.h"
#include "params/effects/effect_views.h"
#include "params/effects/fx_definitions.h"
#include "params/parameter_state.h"
#include "params/tables/parameter_domains.h"
#include "widgets/widget_state.h"

namespace test_support {

void resetRunState() {
    app::resetSplashWindow();
    app::releaseVMAIN();
    app::resetApp();
    app::resetMenuBars();
    resetShellState();
    ZR5_Program_Setup_Module::resetEditorObjects();

    Alg_Fun_Module::resetDspDispatch();
    Layer_Module::resetLayerDispatch();
    resetEditingState();

    resetWidgetState();
    resetFileState();

    resetTransport();  // closes the ports; also resets the codec state
    Identity_Module::reset();
    ReceiveHooks::reset();

    ParameterDomains::reset();
    EffectViews::reset();
    EffectValueMenus::reset();
    FX_Module::resetDefinitions();
    resetParameterState();

    EffectChainViews::resetViews();
    Resource_Texts::reset();
    resetEditState();
    resetCodecState();
}

}  // namespace test_support
