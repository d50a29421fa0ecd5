#pragma once
// The six drawn master panels, each a list of master controls on the shared master panel canvas:
// - CMN_MSTmidiCon, the MIDI Settings page (16 controls of group 30 under "MIDI Transmit" and
//   "MIDI Receive");
// - CMN_MSTtabCon, the Master Settings page (22 controls of group 31 under "Master Table"; "General
//   MIDI", 18, is listed but built hidden, so it is neither drawn nor hit); its single redraw
//   Par_SetValueMT leaves a hidden control alone;
// - CMN_MSTeqCon, the five-band EQ (189..217, odd) and CMN_MSTcompCon, the three-band compressor
//   (231..279, odd), with their band captions;
// - CMN_MSTeqBarCon, the strip with "Order" 282 and "Bypass" 283, and CMN_MSTfxallocCon, the row of
//   the 16 channels' effect allocation cells (3000..3015): plain panels on the editor colour.
// The four skinned panels paint the group skin (style 0, kolor 0).

#include "editors/master/master_panel_canvas.h"

namespace MasterPanels {

class CMN_MSTmidiCon : public MasterPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_MSTmidiCon(QWidget* parent = nullptr);

protected:
    std::span<const Caption> captions() const override { return kMidiCaptions; }
};

class CMN_MSTtabCon : public MasterPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_MSTtabCon(QWidget* parent = nullptr);

    // Par_SetValueM for a visible control; nothing for a hidden one.
    void Par_SetValueMT(int n);

protected:
    std::span<const Caption> captions() const override { return kTableCaptions; }
};

class CMN_MSTeqCon : public MasterPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_MSTeqCon(QWidget* parent = nullptr);

protected:
    std::span<const Caption> captions() const override { return kEqCaptions; }
};

class CMN_MSTcompCon : public MasterPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_MSTcompCon(QWidget* parent = nullptr);

protected:
    std::span<const Caption> captions() const override { return kCompressorCaptions; }
};

class CMN_MSTeqBarCon : public MasterPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_MSTeqBarCon(QWidget* parent = nullptr);
};

class CMN_MSTfxallocCon : public MasterPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_MSTfxallocCon(QWidget* parent = nullptr);
};

}  // namespace MasterPanels
