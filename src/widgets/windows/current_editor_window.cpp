/*
 * Keeps one guarded pointer, null until a window is stored.
 */
#include "widgets/windows/current_editor_window.h"

namespace New_ProgramModule {

QPointer<QWidget>& Cur_Form() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace New_ProgramModule
