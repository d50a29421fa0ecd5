#pragma once
// The editor window that was activated last (`Cur_Form`): each editor window stores itself here when
// it is activated, and the value picker of the virtual parameter control gives the activation back
// to it. The pointer is guarded: a window that has closed reads as none.

#include <QPointer>
#include <QWidget>

namespace New_ProgramModule {

QPointer<QWidget>& Cur_Form();

}  // namespace New_ProgramModule
