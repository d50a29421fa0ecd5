#pragma once
// The open windows that show a program-common edit: the program common page, the organ-mode editor
// and the 16-channel mixer. Each window attaches its view to the change hub while it is open
// (changeHub().attach<Kind>(this)); with none attached, the edit is only stored and sent.

namespace ProgComm_Module {

// A window that redraws its control of one program-common parameter from the values it shows.
class CommonParameterView {
public:
    virtual ~CommonParameterView() = default;
    // Redraws the control of common parameter n, whichever panel holds it.
    virtual void Par_SetValueC(int n) = 0;
};

// The program common page (PrgCOMM).
class CommonPageView : public CommonParameterView {};

// The organ-mode editor (QH7Win).
class OrganEditorView : public CommonParameterView {};

// The mixer container of the 16-channel mixer window (MixerP.Mix).
class MixerView {
public:
    virtual ~MixerView() = default;
    // Shows a program-common value on the strip of `channel`; with `toPage` false it touches the
    // mixer only.
    virtual void xMIX_Parameter(int channel, int parameter, int value, bool toPage) = 0;
    // Stores `value` in cell `cell` of the strip's control values (dbt) without redrawing.
    virtual void Set_dbt(int channel, int cell, int value) = 0;
};

}  // namespace ProgComm_Module
