#pragma once
// What the program common page's logic asks of the things around it, as interfaces:
//  - CommonPanelTargets: the two drawn parameter panels of the page (the FX routing panel and the
//    common-parameter panel), which the window implements;
//  - ProgramCommonCommands: the windows and menus the page's buttons open that belong to other
//    parts of the program (program menus, controls window, key-zone overview, layer mixer, layer
//    monitor, modulation-source editor, the per-layer actions). The application implements it and
//    attaches it to the change hub; with none attached the buttons do nothing.

namespace ProgramCommonPage {

class CommonPanelTargets {
public:
    virtual ~CommonPanelTargets() = default;
    // CMN_FX.Initialize(skinOn): builds the FX panel's picture.
    virtual void FxInitialize(bool /*skinOn*/) {}
    // CMN_FX.Par_SetValue(n) and CMN_Com.Par_SetValue(n): redraw one parameter's control.
    virtual void FxSetValue(int n) = 0;
    virtual void ComSetValue(int n) = 0;
    // CMN_Com.Par_SetVisible(n, visible): draws the control or clears its place.
    virtual void ComSetVisible(int n, bool visible) = 0;
};

class ProgramCommonCommands {
public:
    virtual ~ProgramCommonCommands() = default;
    // The program File and Edit menus at the screen point (x, y).
    virtual void PopProgComFile(int channel, int x, int y) = 0;
    virtual void PopProgComEdit(int channel, int x, int y) = 0;
    // SlidWin: the program controls window.
    virtual void ShowControls() = 0;
    // KeyZones.ShowMe("L"): the key-zone overview of the program's layers.
    virtual void ShowKeyZones() = 0;
    // LayMix.ShowMe(lastLayer): the layer mixer for layers 0..lastLayer.
    virtual void ShowLayerMixer(int lastLayer) = 0;
    // WhatPlay: the layer monitor.
    virtual void ShowLayerMonitor() = 0;
    // Closes the layer monitor, the key-zone overview and the layer mixer where they are open.
    virtual void CloseLayerTools() = 0;
    // ModEdit.ShowMe("VirDesc", 0, 0, width, height, 0): the modulation-source overlay over the page.
    virtual void ShowModEdit(int width, int height) = 0;
    // VinfoP.ShowMePrg(CUR_CHANNEL, the channel's program in edit), open or not, without closing it.
    virtual void ShowProgramInfo() {}
    // DrumPad: the drum pad window, shown in front.
    virtual void ShowDrumPads() {}
    // Layer_Menu_Module.HandlerPopUpOne(channel, layer, item): 5 removes the layer, 8 adds a new
    // default layer, 9 duplicates the layer.
    virtual void HandlerPopUpOne(int channel, int layer, int item) = 0;
    // Layer_Menu_Module.PopOneLayer(layer, x, y): the per-layer pop-up menu at the screen point.
    virtual void PopOneLayer(int /*layer*/, int /*x*/, int /*y*/) {}
};

}  // namespace ProgramCommonPage
