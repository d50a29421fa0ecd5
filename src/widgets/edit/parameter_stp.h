#pragma once
// The setup parameter control of the setup editors, as far as the value picker needs it: a picker
// target (value, value text, range, PutValue; its formatter code `Param` in its details) that opens
// the picker `CntCnt` over itself with kind "STP" and its index in its control array. The control
// itself is built with the setup editors.

#include <QWidget>

#include "widgets/pickers/picker_windows.h"

class ParameterSTP : public PickerTarget {
public:
    virtual QWidget* controlWidget() = 0;
    virtual int CntType() const = 0;
    virtual int ValueLabWidth() const = 0;
    virtual int Index() const = 0;  // index in its control array

    // Opens the picker over the control inside `host`; false where no picker opens.
    bool PopCnt(QWidget* host) {
        return CntCnt::PopCnt(controlWidget(), *this, PickerOpener::SetupControl, CntType(), ValueLabWidth(), Index(),
                              host);
    }
};
