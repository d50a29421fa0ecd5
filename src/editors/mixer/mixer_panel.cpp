/*
 * Builds the mixer window from the layout table and keeps its strips, channel buttons and category
 * captions in step with the channel model. The constructor creates the widgets, gives them their
 * looks and then subscribes to the change hub. From there values flow two ways: user actions leave
 * through the optional callbacks in handlers, and edits with send true through the model, while
 * announcements come back and are drawn by xMIX_Parameter and showProgram. The channel tabs share
 * one Down flag and paint from it.
 */
#include "editors/mixer/mixer_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include <optional>

#include "editors/mixer/mixer_channel_model.h"
#include "editors/mixer/mixer_commands_model.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/mixer/channel_button.h"
#include "widgets/mixer/mix_comp.h"
#include "widgets/mixer/status_button.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/skin/skin.h"

namespace {

using MixerPanelLayout::Kind;
using Widgets::Mixer::ChanButClass;
using Widgets::Mixer::MixComp;
using Widgets::Mixer::StsBut;

// The member `index` of a control set whose first index is `first`; nullptr outside it.
template <class T>
T* member(const std::vector<T*>& set, int index, int first = 0) {
    // With first = 5 and three entries, index 7 gives slot 2, while 4 and 8 give nullptr.
    const int slot = index - first;
    if (slot < 0 || slot >= static_cast<int>(set.size())) return nullptr;
    return set[static_cast<std::size_t>(slot)];
}

template <class T>
T* placeIn(std::vector<T*>& set, T* w, int index, int first = 0) {
    // The index must not be below first, because the slot is unsigned. The set grows to fit, so
    // the layout may list controls in any index order; gaps hold nullptr until they are filled.
    const std::size_t slot = static_cast<std::size_t>(index - first);
    if (set.size() <= slot) set.resize(slot + 1, nullptr);
    set[slot] = w;
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

// The colour is read as 0xRRGGBB and comes out opaque, since fromRgb ignores the alpha byte:
// 0x00E1E1 is (0, 225, 225).
QColor rgb(unsigned colour) { return QColor::fromRgb(static_cast<QRgb>(colour)); }

// The channel buttons' text: "Arial" 11, not bold, a pale cyan.
constexpr unsigned kChannelButtonText = 0xDDF8F8;  // (221, 248, 248)

// The toolbar buttons' face: fill while off and while held, text, light and dark edge; style 0.
struct ToolbarLook {
    unsigned backOff = 0x464646;   // (70, 70, 70)
    unsigned backDown = 0x202020;  // (32, 32, 32)
    unsigned text = 0xFFC200;      // (255, 194, 0)
    unsigned upFrame = 0x737373;   // (115, 115, 115)
    unsigned downFrame = 0x000000;
};
constexpr ToolbarLook kToolbarLook{};
constexpr int kCaptionGap = 2;  // between the strips' foot and the category captions

void paintFace(QPainter& g, const MixerPanelLayout::TabFace& face) {
    g.fillRect(0, 0, MixerPanelLayout::kTabWidth, MixerPanelLayout::kTabHeight, rgb(face.fill));
    for (const MixerPanelLayout::Line& l : face.bevel) {
        g.setPen(rgb(l.colour));
        g.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(face.fontSize);
    g.setFont(font);
    g.setPen(rgb(face.textColour));
    // The y given here is the text's baseline, not its top, so the font size must be set before
    // and fit the layout's baseline.
    g.drawText(face.textLeft, face.baseline, QString::fromStdString(face.text));
}

// A channel-number tab: a canvas that paints its face from the panel's Down flag and tells the
// panel of its press and release.
class ChannelTab final : public QWidget {
public:
    ChannelTab(MixerZR5Class& panel, int index) : QWidget(&panel), panel_(panel), index_(index) {
        // The tab has no background of its own, so the panel shows through wherever the face
        // leaves pixels unpainted.
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter g(this);
        if (panel_.Down) {
            MixerZR5Class::Paint_Dn(g, index_);
        } else {
            MixerZR5Class::Paint_UP(g, index_);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) panel_.tabPressed(index_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that took the press, so it arrives here even when the
        // pointer has left the tab, and the shared Down flag is cleared.
        if (event->button() == Qt::LeftButton) panel_.tabReleased(index_);
    }

private:
    MixerZR5Class& panel_;
    int index_;
};

}  // namespace

MixerZR5Class::MixerZR5Class(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Mix"));
    setGeometry(32, 32, MixerPanelLayout::kPanelWidth, MixerPanelLayout::kPanelHeight);
    setFocusPolicy(Qt::NoFocus);
    // The order matters: Event_Open dereferences the controls without a null check, so they must
    // exist by then, and the subscriptions start only once there are strips to show values on.
    CreateControls();
    Event_Open();
    listen();
}

void MixerZR5Class::Event_Open() {
    for (int c = 0; c < MixerPanelLayout::kChannels; ++c) {
        ChnV(c)->strip().ChanNo = c;
        ChanButClass& button = *ChanBut(c);
        button.button().ChanNo = c;
        button.InitializeMe("", "Arial", 11, kChannelButtonText, false, 0);
    }
    int index = MixerPanelLayout::kFirstToolButton;
    for (const Mix_Module::ToolbarButton& t : Mix_Module::kToolbar) {
        // Walks the tool buttons and kToolbar in parallel, so the layout must hold a tool button
        // for each of the six entries, numbered without gaps from kFirstToolButton.
        StsBut& button = *ToolB(index++);
        button.Initialize(t.caption, t.code, kToolbarLook.backOff, kToolbarLook.backDown, kToolbarLook.text,
                          kToolbarLook.upFrame, kToolbarLook.downFrame, Widgets::Mixer::kStatusStyleText);
        button.SetJustific(36, 11);
        button.button().leftOffset = t.leftOffset;
    }
    // The captions hang below the real strip, whatever height it took: a strip with top 40 and
    // height 300 puts them at 342. Only their y changes; x stays as the layout set it.
    const QRect strip = ChnV(0)->geometry();
    const int top = strip.top() + strip.height() + kCaptionGap;
    for (MixCatClass* caption : mixCat_) caption->move(caption->x(), top);
}

// The program-common values of a channel reach its strip here, whoever changed them: the store
// announces the key, and the strip shows the value at its place (a send type in its cell).
void MixerZR5Class::listen() {
    values_ = changeHub().subscribe({Subject::ProgramCommon}, [this](const Change& change) {
        // Send must be false here: the value is already stored, and sending it again would make a
        // new edit, and so a new announcement, out of each announcement.
        xMIX_Parameter(change.channel, change.parameter, change.value, false);
    });
    // A program shown again (a common block taken, whose name may be another) is named anew.
    programs_ = changeHub().subscribe({Subject::ProgramShown}, [this](const Change& change) {
        const MixerChannels::ChannelProgram program = MixerChannels::programOnChannel(change.channel);
        showProgram(change.channel, program.id, program.caption.name, program.caption.category);
    });
}

void MixerZR5Class::xMIX_Parameter(int channel, int parameter, int value, bool send) {
    // An edit does not touch the strip directly. An accepted value returns through the
    // ProgramCommon subscription with send false, and a refused one leaves the strip as it was.
    if (send) {
        (void)MixerChannels::applyValue(channel, parameter, value);
        return;
    }
    MixComp* strip = ChnV(channel);
    if (strip == nullptr) return;
    // Parameter 58, for example, is control 11 and goes through ValueChanged, while 176 is only
    // stored in cell 4 of dbt.
    const MixerChannels::StripPlace place = MixerChannels::placeOf(parameter);
    switch (place.where) {
        case MixerChannels::StripPlace::Where::Control: strip->ValueChanged(place.index, value); break;
        case MixerChannels::StripPlace::Where::Cell:
            strip->strip().dbt[static_cast<std::size_t>(place.index)] = value;
            break;
        case MixerChannels::StripPlace::Where::Nowhere: break;
    }
}

void MixerZR5Class::UpChannel(int channel) {
    // The marker moves before the channel is known to have a program in edit, so progress goes on
    // even when nothing can be shown. Channel 14 sets it to 15; channel 15 only repaints it.
    if (const std::optional<int> step = MixerChannels::markerAfter(channel)) {
        pbAR_->SetValue(*step);
    } else {
        pbAR_->Reset();
    }
    const std::optional<MixerChannels::ChannelShown> shown = MixerChannels::refreshChannel(channel);
    if (!shown) return;
    showProgram(channel, shown->programId, shown->caption.name, shown->caption.category);
    // An answer from refreshChannel means that the channel is within 0..15, so the strip is used
    // without the null check of xMIX_Parameter.
    MixComp& strip = *ChnV(channel);
    // The send types are stored here because the refresh values do not include 176 and 177; the
    // loop below would leave the old types in the cells.
    strip.strip().dbt[Widgets::Mixer::kAux1Send] = shown->aux1SendType;
    strip.strip().dbt[Widgets::Mixer::kAux2Send] = shown->aux2SendType;
    // Every control redraws, also one whose value is the one it showed before.
    strip.strip().Par_mValue.fill(Widgets::Mixer::kForceRedraw);
    for (const MixerChannels::ShownValue& v : shown->values) xMIX_Parameter(channel, v.parameter, v.value, false);
}

// Only the button and the caption change: the program held by the channel is neither assigned nor
// edited here.
void MixerZR5Class::SetPrgChannel(int channel, int id) {
    const MixerChannels::ProgramCaption caption = MixerChannels::programCaption(channel, id);
    showProgram(channel, id, caption.name, caption.category);
}

void MixerZR5Class::UpdateVolp() {
    for (int c = 0; c < MixerPanelLayout::kChannels; ++c) {
        const MixerChannels::ChannelProgram program = MixerChannels::programOnChannel(c);
        showProgram(c, program.id, program.caption.name, program.caption.category);
    }
}

void MixerZR5Class::showProgram(int channel, int id, const std::string& name, const std::string& category) {
    ChanButClass* button = ChanBut(channel);
    MixCatClass* caption = MixCat(channel);
    // Both widgets are looked up before either is changed, so a button never shows a new program
    // beside the category of the old one.
    if (button == nullptr || caption == nullptr) return;
    button->SetCaptions(id, name);
    caption->SetCatCap(QString::fromStdString(category));
}

void MixerZR5Class::CreateControls() {
    for (const MixerPanelLayout::Control& c : MixerPanelLayout::Controls()) {
        QWidget* w = make(c);
        w->setObjectName(QString::fromLatin1(MixerPanelLayout::nameOf(c.kind)) +
                         (MixerPanelLayout::isSingle(c.kind) ? QString() : QString::number(c.index)));
        w->setGeometry(c.place.left, c.place.top, c.place.width, c.place.height);
        // Each control follows the one created before it, so the order of the layout table is also
        // the keyboard's tab order.
        if (!created_.empty()) QWidget::setTabOrder(created_.back(), w);
        created_.push_back(w);
    }
}

// Creates the widget for one layout entry and files it under its index. The callbacks capture the
// index by value and look at handlers only when they fire, so handlers may be set or replaced
// after the panel is built.
QWidget* MixerZR5Class::make(const MixerPanelLayout::Control& c) {
    const int i = c.index;
    switch (c.kind) {
        case Kind::ChnV: {
            auto* strip = placeIn(chnV_, new MixComp(this, i), i);
            // The strip reports its user actions to the panel itself, which passes them on in
            // StsMixCompAct.
            strip->strip().setActions(this);
            return strip;
        }
        case Kind::ChanBut: {
            auto* button = placeIn(chanBut_, new ChanButClass(this, i), i);
            button->showPRBanks = [this, i](ChanButClass&) {
                if (handlers.ChanBut_showPRBanks) handlers.ChanBut_showPRBanks(i);
            };
            button->showEdit = [this, i](ChanButClass&) {
                if (handlers.ChanBut_showEdit) handlers.ChanBut_showEdit(i);
            };
            return button;
        }
        case Kind::ToolB: {
            // Tool buttons are numbered from kFirstToolButton, so this offset must match the one
            // in ToolB(), or lookups would find the wrong button. The callback still reports the
            // layout's number.
            auto* button = placeIn(toolB_, new StsBut(this), i, MixerPanelLayout::kFirstToolButton);
            button->StsButAct = [this, i](StsBut&, int command, int x, int y) {
                if (handlers.ToolB_StsButAct) handlers.ToolB_StsButAct(i, command, x, y);
            };
            return button;
        }
        // The cast lets the template deduce QWidget, the element type of butCH_, because
        // ChannelTab is known only inside this source.
        case Kind::ButCH: return placeIn(butCH_, static_cast<QWidget*>(new ChannelTab(*this, i)), i);
        case Kind::MixCat: return placeIn(mixCat_, new MixCatClass(this), i);
        case Kind::pbAR:
            pbAR_ = new Widgets::PBarClass(this);
            pbAR_->setMultip(6);
            pbAR_->Forecolor = rgb(0x00E1E1);
            pbAR_->BAckColor = rgb(0x0080C0);
            pbAR_->setFocusPolicy(Qt::NoFocus);
            return pbAR_;
        case Kind::ButFX: return butFX_ = makeFunctionButton(c.kind);
        case Kind::ButEQ: return butEQ_ = makeFunctionButton(c.kind);
        case Kind::ButCN: return butCN_ = makeFunctionButton(c.kind);
    }
    return nullptr;
}

void MixerZR5Class::StsMixCompAct(Widgets::Mixer::MixCompModel& strip) {
    if (handlers.ChnV_StsMixCompAct) handlers.ChnV_StsMixCompAct(strip);
}

// The three function buttons take the keyboard focus; their style's colour set replaces the
// colours given here when they open.
Button_Class* MixerZR5Class::makeFunctionButton(Kind kind) {
    auto* b = new Button_Class(this);
    b->Caption = QString::fromLatin1(MixerPanelLayout::functionCaption(kind));
    b->Style = 3;
    b->FontSize = 10;
    b->Bold = false;
    b->TextColor = rgb(0xE5E5E5);
    b->RC = 21;
    b->GC = 32;
    b->BC = 33;
    b->setFocusPolicy(Qt::StrongFocus);
    b->handlers.Click = [this, kind](Button_Class&) {
        // The handler is chosen at the click, not at creation, and an unset one is skipped.
        const std::function<void()>& h = kind == Kind::ButFX   ? handlers.ButFX_Click
                                         : kind == Kind::ButEQ ? handlers.ButEQ_Click
                                                               : handlers.ButCN_Click;
        if (h) h();
    };
    return b;
}

// These lookups answer nullptr for an index outside their set, so callers with an unchecked
// channel must test the result.
MixComp* MixerZR5Class::ChnV(int index) const { return member(chnV_, index); }
ChanButClass* MixerZR5Class::ChanBut(int index) const { return member(chanBut_, index); }
StsBut* MixerZR5Class::ToolB(int index) const { return member(toolB_, index, MixerPanelLayout::kFirstToolButton); }
QWidget* MixerZR5Class::ButCH(int index) const { return member(butCH_, index); }
MixCatClass* MixerZR5Class::MixCat(int index) const { return member(mixCat_, index); }

void MixerZR5Class::Paint_UP(QPainter& g, int index) { paintFace(g, MixerPanelLayout::Paint_UP(index)); }

void MixerZR5Class::Paint_Dn(QPainter& g, int index) { paintFace(g, MixerPanelLayout::Paint_Dn(index)); }

// One flag for the panel: every tab shows the down face while any one is held.
void MixerZR5Class::tabPressed(int /*index*/) {
    Down = true;
    // Updating the panel also repaints the tabs lying on it, which is how all of them pick up the
    // changed flag.
    update();
}

void MixerZR5Class::tabReleased(int index) {
    // The handler runs before the flag is cleared, so it still sees Down as true, and the tabs
    // return to their up face afterwards.
    if (handlers.ButCH_MouseUp) handlers.ButCH_MouseUp(index);
    Down = false;
    update();
}

void MixerZR5Class::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    // The background must come first, since it covers the whole panel; logo, guide lines and
    // frames are then laid over it in that order.
    g.fillRect(rect(), rgb(MixerPanelLayout::kBackgroundColour));
    const QImage& logo = Skin::picture("velmlogoM", devicePixelRatioF());
    // A missing picture is left out and the rest of the panel still paints.
    if (!logo.isNull()) g.drawImage(MixerPanelLayout::kLogoLeft, MixerPanelLayout::kLogoTop, logo);
    for (const MixerPanelLayout::Line& l : MixerPanelLayout::GuideLines()) {
        g.setPen(rgb(l.colour));
        g.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
    g.setPen(rgb(MixerPanelLayout::kFrameColour));
    // Without a brush only the outlines are drawn; a filled frame would cover the logo and the
    // lines painted before it.
    g.setBrush(Qt::NoBrush);
    for (const MixerPanelLayout::Rect& r : MixerPanelLayout::Frames()) {
        // drawRoundedRect takes radii, while kFrameCorner is the full width of the corner's
        // ellipse, hence the halves: a corner of 10 gives a radius of 5.
        g.drawRoundedRect(QRectF(r.left, r.top, r.width, r.height), MixerPanelLayout::kFrameCorner / 2.0,
                          MixerPanelLayout::kFrameCorner / 2.0);
    }
}
