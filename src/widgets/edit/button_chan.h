#pragma once
// The MIDI channel button of the main window's channel bar: sixteen of them in one array, the
// array index being the channel 0..15. It shows the channel number and the bank, number and name of
// the program current on that channel. The button of the current channel (Bold) shows pressed with
// a bold caption. A click released inside the button, or Return or Enter while it has the focus,
// raises Click; the owner learns the channel from Index. On the focus it speaks its caption.
//
// The button opens once, when its window first polishes it, or earlier through Event_Open: it marks
// itself Bold when it is the current channel's, makes its caption and sets its caption colours.
// The owner afterwards sets RC, GC, BC, Selected and Bold and calls reDraw.

#include <QColor>
#include <QWidget>

#include <functional>
#include <limits>
#include <string>

#include "widgets/drawing/bevel_faces.h"
#include "widgets/edit/bevel_button_base.h"

class ButtonChanClass : public Widgets::BevelButtonBase {
    Q_OBJECT

public:
    // The index of a button placed on its own, not in an array.
    static constexpr int kSingleIndex = std::numeric_limits<int>::min();

    explicit ButtonChanClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(ButtonChanClass&)> Click;
    };
    Handlers handlers;

    int Index = kSingleIndex;   // the index in the channel bar's array: the MIDI channel
    QColor Text_Color;          // caption of the raised face when not selected
    bool Bold = false;          // the current channel: pressed face, bold caption
    int FontSize = 0;           // caption size in pixels; also places the baseline
    int CapLeft = 0;            // x of the caption's start, set by setCaption
    bool NotCentered = false;   // caption at x 6 instead of centred
    int RC = 0;                 // base colour of the face
    int GC = 0;
    int BC = 0;
    bool Selected = false;      // the raised face draws its caption in Text_Color_Sel
    QColor Text_Color_Sel;      // caption of the pressed face and of a selected raised face

    const std::string& Caption() const { return mCaption; }
    // Stores the caption, places it (CapLeft) and asks for a repaint.
    void setCaption(const std::string& caption);

    void Event_Open();
    bool isOpen() const { return opened_; }

    // The raised face (the pressed one while Bold), and the pressed face, painted into `g`.
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);
    // Speaks the caption.
    void InFocus() override;
    // Asks for a later repaint of the whole button; Qt repaints what lies under it itself, so
    // `erase` changes nothing.
    void reDraw(bool erase);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFace(QPainter& g, bool held);
    void raiseClick() override;

    std::string mCaption;
    bool opened_ = false;
};
