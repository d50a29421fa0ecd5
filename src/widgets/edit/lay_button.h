#pragma once
// The selection button of the paste-layer and paste-zone dialogs and the program loader: one per
// layer or zone. It draws the channel button's bevelled faces, pressed while it is selected
// (mValue, which only its owner sets through SetValue) or while the mouse is held on it. A click
// released inside it, or Return or Enter while it has the focus, raises Click; the owner learns the
// layer or zone from Index. On the focus it speaks iTalk, a blank and its caption.

#include <QColor>
#include <QWidget>

#include <functional>
#include <limits>
#include <string>

#include "platform/data/byte_buffer.h"
#include "widgets/edit/bevel_button_base.h"

class LayButtonClass : public Widgets::BevelButtonBase {
    Q_OBJECT

public:
    static constexpr int kSingleIndex = std::numeric_limits<int>::min();

    explicit LayButtonClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(LayButtonClass&)> Click;
    };
    Handlers handlers;

    int Index = kSingleIndex;   // the index in the owner's array: the layer or zone
    QColor TextColor;           // caption of both faces
    int FontSize = 0;           // caption size in pixels
    int CapLeft = 0;            // kept for the owner; the faces place the caption themselves
    bool NotCentered = false;   // kept for the owner
    int RC = 0;                 // base colour of the face
    int GC = 0;
    int BC = 0;
    bool mValue = false;        // selected: the pressed face shows
    int FondOffset = 0;         // added to the caption's baseline
    platform::ByteBuffer DATA;  // held for the owner
    std::string iTalk;          // spoken before the caption on the focus

    const std::string& Caption() const { return mCaption; }
    void setCaption(const std::string& caption);

    // Selects or deselects the button and asks for a repaint; raises no event.
    void SetValue(bool value);
    void InFocus() override;
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintFace(QPainter& g, bool pressed);
    void raiseClick() override;

    std::string mCaption = "Layer";
};
