#pragma once
// MixerZR5Class, the mixer panel (986 x 682, drawn on a dark ground): the sixteen channel strips
// with their program buttons, channel-number tabs and category captions, the toolbar, the progress
// marker and the three function buttons, built from the layout table (mixer_panel_layout.h) in its
// creation order, which is also the tab order. The panel paints its background (the logo, the guide
// lines, two rounded frames) and the tabs' faces; while a tab is held every tab shows its down face.
//
// Opening (Event_Open, once, right after the controls are made) sets up the channel strips and
// buttons, the six toolbar buttons with their captions, codes and colours, and puts the category
// captions right under the strips. The panel shows what the channel model (mixer_channel_model.h)
// says a channel shows; it keeps no values of its own. While it exists it hears the store's
// announcement of each program-common value (Subject::ProgramCommon) and shows it on the channel's
// strip where the strip has a place for it; and each program shown again (Subject::ProgramShown),
// whose channel's program button and category caption it names anew.
//
// The window and the mixer's commands reach every control through the accessors, which answer
// nullptr for an index without a control, and every event of a control set reaches one handler
// with the index of the member that raised it.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "editors/mixer/mixer_panel_layout.h"
#include "model/core/change_hub.h"
#include "widgets/mixer/mix_comp_model.h"

class Button_Class;
class MixCatClass;
class QPainter;

namespace Widgets {
class PBarClass;
namespace Mixer {
class ChanButClass;
class MixComp;
class StsBut;
}  // namespace Mixer
}  // namespace Widgets

class MixerZR5Class : public QWidget, private Widgets::Mixer::MixCompActions {
    Q_OBJECT

public:
    explicit MixerZR5Class(QWidget* parent = nullptr);

    // What the panel's events do; an event without a handler does nothing beyond its look.
    struct Handlers {
        std::function<void(Widgets::Mixer::MixCompModel& strip)> ChnV_StsMixCompAct;
        std::function<void(int channel)> ChanBut_showPRBanks;
        std::function<void(int channel)> ChanBut_showEdit;
        std::function<void(int index, int command, int x, int y)> ToolB_StsButAct;
        std::function<void(int channel)> ButCH_MouseUp;  // a held tab let go
        std::function<void()> ButFX_Click;
        std::function<void()> ButEQ_Click;
        std::function<void()> ButCN_Click;
    };
    Handlers handlers;

    bool Down = false;  // a channel-number tab is held

    Widgets::Mixer::MixComp* ChnV(int index) const;
    Widgets::Mixer::ChanButClass* ChanBut(int index) const;
    Widgets::Mixer::StsBut* ToolB(int index) const;
    QWidget* ButCH(int index) const;
    MixCatClass* MixCat(int index) const;
    Widgets::PBarClass* pbAR() const { return pbAR_; }
    Button_Class* ButFX() const { return butFX_; }
    Button_Class* ButEQ() const { return butEQ_; }
    Button_Class* ButCN() const { return butCN_; }

    // Shows program-common `value` of `parameter` on the strip of `channel` (a send type goes into
    // its cell without a redraw). With `send`, the value is applied through the parameter's control
    // instead and shows only by the echo of an accepted edit: a value the control refuses is
    // neither shown nor sent.
    void xMIX_Parameter(int channel, int parameter, int value, bool send);
    // Refreshes the strip, program button and category caption of `channel` from its program in
    // edit, redrawing every strip control, and moves the progress marker on.
    void UpChannel(int channel);
    // Shows stored program `id` on the program button and category caption of `channel`.
    void SetPrgChannel(int channel, int id);
    // Shows on every program button and category caption the stored program on its channel.
    void UpdateVolp();

    // The controls in creation order (the tab order).
    const std::vector<QWidget*>& controls() const { return created_; }

    // The tab faces, painted into a tab's graphics.
    static void Paint_UP(QPainter& g, int index);
    static void Paint_Dn(QPainter& g, int index);

    // Tab presses (the tabs call these).
    void tabPressed(int index);
    void tabReleased(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StsMixCompAct(Widgets::Mixer::MixCompModel& strip) override;
    void CreateControls();
    void Event_Open();
    void listen();
    void showProgram(int channel, int id, const std::string& name, const std::string& category);
    QWidget* make(const MixerPanelLayout::Control& control);
    Button_Class* makeFunctionButton(MixerPanelLayout::Kind kind);

    std::vector<QWidget*> created_;
    std::vector<Widgets::Mixer::MixComp*> chnV_;
    std::vector<Widgets::Mixer::ChanButClass*> chanBut_;
    std::vector<Widgets::Mixer::StsBut*> toolB_;
    std::vector<QWidget*> butCH_;
    std::vector<MixCatClass*> mixCat_;
    Widgets::PBarClass* pbAR_ = nullptr;
    Button_Class* butFX_ = nullptr;
    Button_Class* butEQ_ = nullptr;
    Button_Class* butCN_ = nullptr;
    Subscription values_;
    Subscription programs_;
};
