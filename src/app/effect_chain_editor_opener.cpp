/*
 * Opens the effect chain editor with a value left beforehand by a separate call, since the opener
 * itself takes no argument.
 */
#include "app/effect_chain_editor_opener.h"

#include "editors/effects/effect_chain_editor_window.h"

namespace app {

namespace {

int& pendingValue() {
    static int value = 0;
    return value;
}

}  // namespace

void setEffectChainEditorValue(int value) { pendingValue() = value; }

void showEffectChainEditor() {
    const int value = pendingValue();
    // The value serves one opening: after setting 5, the first show passes 5 and the next passes
    // 0.
    pendingValue() = 0;
    FXWin().ShowMe(value);
}

}  // namespace app
