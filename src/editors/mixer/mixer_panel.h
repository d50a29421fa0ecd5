#pragma once
// MixerZR5Class, the mixer panel (986 x 682, drawn on a dark ground): the sixteen channel strips
// with their program buttons, channel-number tabs and category captions, the toolbar, the progress
// marker and the three function buttons, built from the layout table (mixer_panel_layout.h) in its
// creation order, which is also the tab order. The panel paints its background (the logo, the guide
// lines, two rounded frames) and the tabs' faces; while a tab is held every tab shows its down face.
//
// The strips, program buttons, toolbar buttons and category captions are plain widgets of their
// place and size until their own classes take them; the window and the mixer's commands reach
// every control through the accessors, which answer nullptr for an index without a control.

#include <QWidget>

#include <functional>
#include <vector>

#include "editors/mixer/mixer_panel_layout.h"

class Button_Class;
class QPainter;

namespace Widgets {
class PBarClass;
}

class MixerZR5Class : public QWidget {
    Q_OBJECT

public:
    explicit MixerZR5Class(QWidget* parent = nullptr);

    // What the panel's events do; an event without a handler does nothing beyond its look.
    struct Handlers {
        std::function<void(int channel)> ButCH_MouseUp;  // a held tab let go
        std::function<void()> ButFX_Click;
        std::function<void()> ButEQ_Click;
        std::function<void()> ButCN_Click;
    };
    Handlers handlers;

    bool Down = false;  // a channel-number tab is held

    QWidget* ChnV(int index) const;
    QWidget* ChanBut(int index) const;
    QWidget* ToolB(int index) const;
    QWidget* ButCH(int index) const;
    QWidget* MixCat(int index) const;
    Widgets::PBarClass* pbAR() const { return pbAR_; }
    Button_Class* ButFX() const { return butFX_; }
    Button_Class* ButEQ() const { return butEQ_; }
    Button_Class* ButCN() const { return butCN_; }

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
    void CreateControls();
    QWidget* make(const MixerPanelLayout::Control& control);
    Button_Class* makeFunctionButton(MixerPanelLayout::Kind kind);
    QWidget* member(const std::vector<QWidget*>& set, int index, int first = 0) const;

    std::vector<QWidget*> created_;
    std::vector<QWidget*> chnV_, chanBut_, toolB_, butCH_, mixCat_;
    Widgets::PBarClass* pbAR_ = nullptr;
    Button_Class* butFX_ = nullptr;
    Button_Class* butEQ_ = nullptr;
    Button_Class* butCN_ = nullptr;
};
