#pragma once
// The canvas the drawn program-common, layer, organ-mode and setup panels are built on: the
// off-screen picture of the whole panel (`BUFF`) and its size, the shared hit-test model, and the
// event plumbing that hands every press, drag, release, move and wheel turn to the model. A press
// that the descriptor declines gets no drag and no release. The picture is painted by the panel
// (paintBuffer) and the part of it a paint asks for is copied. A control whose value changed may be
// drawn into it later (showValueLater): at the next paint, or before anything else reads or draws
// into the picture. A panel that names the picture its controls lie on (pictureUnderControls) has
// such a control's place composed anew from it: the picture is then the one a whole composition
// makes.

#include <QImage>
#include <QWidget>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "widgets/panels/drawn_panel_model.h"

class QPainter;
class StSVirPRGCont;

namespace ProgramCommonPanels {

class CommonPanelCanvas : public QWidget {
    Q_OBJECT

public:
    explicit CommonPanelCanvas(QWidget* parent = nullptr);
    ~CommonPanelCanvas() override;
    CommonPanelCanvas(const CommonPanelCanvas&) = delete;
    CommonPanelCanvas& operator=(const CommonPanelCanvas&) = delete;

    const CommonPanelModel& model() const { return model_; }
    // The picture, with the controls whose value changed drawn in.
    const QImage& buffer() const;

    // Invalidates the rectangle for the next update; `erase` is kept for the callers' sake (the
    // buffer covers the whole panel, so nothing is ever erased first).
    void reDrawRect(int x, int y, int w, int h, bool erase);

    // How many control pictures have been drawn into the picture so far: the number a test reads
    // before and after an edit to count the panel's redraws, which the repaints Qt joins cannot show.
    long controlsDrawn() const { return controlsDrawn_; }
    // The value and the layer (a setup page: the zone) a control's picture was last drawn into the
    // picture with; nothing before its first drawing. A test reads it as the panel paints to know
    // what the screen shows, which the descriptor's own value (shared, and set by other drawings)
    // cannot tell.
    struct DrawnValue {
        int value = 0;
        int layer = 0;
    };
    std::optional<DrawnValue> drawnValueOf(ProgramCommonPanels::PanelEntry entry) const;

protected:
    // Makes BUFF w x h, 32-bit, filled with the panel colour.
    void makeBuffer(int w, int h);
    // A transparent w x h picture (at least 1 x 1) with the screen's pixels: the panel's buffer and
    // pictures are as sharp as the screen at any scale.
    QImage panelPicture(int w, int h) const;
    // Makes BUFF anew at the panel's size when that differs from the size it was made for.
    void remakeBufferOnResize();
    // Draws the picture `ImageX` gives the descriptor of the entry into BUFF at its place; answers
    // the picture's size (empty when there is no such descriptor or no buffer).
    QSize drawControl(ProgramCommonPanels::PanelEntry entry);
    // The same with a painter already open on BUFF.
    QSize drawControl(QPainter& bgh, ProgramCommonPanels::PanelEntry entry);
    // Draws every visible listed control, in list order.
    void drawVisibleControls();
    // Draws `background` over the whole of BUFF, then every visible listed control.
    void composeBuffer(const QImage& background);
    // Redraws the entry's control into BUFF and invalidates its rectangle; nothing for a hidden one.
    void redrawValue(ProgramCommonPanels::PanelEntry entry);
    // The same, with the drawing left to the next paint (or to the next reading of the buffer): a
    // value edited many times between two paints is drawn once, and a panel that is not painted
    // draws nothing.
    void showValueLater(ProgramCommonPanels::PanelEntry entry);
    // Draws the entry's control (shown) or puts back the same rectangle of `under` (hidden; the
    // panel colour where `under` is null) into BUFF, and repaints that rectangle at once. The caller
    // has set the descriptor's Visible flag.
    void drawOrBlank(ProgramCommonPanels::PanelEntry entry, bool visible, const QImage& under);

    virtual void paintBuffer() = 0;
    // While paintBuffer runs: whether the paint asks for the whole panel (it is shown, uncovered or
    // grabbed) rather than for the places of changed controls.
    bool paintsWhole() const { return paintsWhole_; }
    // The picture under the controls that the panel gives composeBuffer, when it composes BUFF of
    // one; none by default (a changed control is then drawn over what BUFF holds).
    virtual const QImage* pictureUnderControls() const { return nullptr; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The panel takes the platform's focus by a click, a wheel turn or Tab; its controls take it
    // in turn (the one pressed or turned, or by Tab the first, then each next one). The control in
    // focus keeps it while another window or a menu is in front and while the panel's window has
    // the focus (the window hands the keys to the control they step); the control that holds the
    // keys takes it when the focus comes back to the panel or its window by other means than a
    // click or Tab (the window active again, a menu gone).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // A step key for one of the panel's controls (the one under the pointer) gives it the focus;
    // the key goes on to the window, which steps it.
    void keyPressEvent(QKeyEvent* event) override;

    CommonPanelModel model_;
    QImage BUFF;
    int gWidth = 0;  // the size BUFF was made for by a paint; 0 until the first
    int gHeight = 0;

private:
    // Draws the controls showValueLater left into BUFF.
    void drawPendingValues();
    // Puts `area` of `under` back into BUFF and draws over it, in list order and inside the area,
    // every visible listed control that reaches into it.
    void composeArea(const QRect& area, const QImage& under);

    // Brings the frame to the control in focus, when it is not the one the picture shows framed:
    // redraws the control framed before and the one in focus now. The panel's pixels under the
    // control in focus are kept when it takes the focus and put back when it loses it, so that its
    // focus frame goes with it whatever lies behind the control.
    void showFocus();
    // Follows the platform's focus coming to the panel's window or leaving it (see focusInEvent).
    void followWindowFocus(const QWidget* before, const QWidget* now);

    bool pressTaken_ = false;
    long controlsDrawn_ = 0;
    std::map<std::pair<ProgramCommonPanels::PanelEntry::Table, int>, DrawnValue> drawnValues_;  // by entry
    bool paintsWhole_ = true;
    std::vector<ProgramCommonPanels::PanelEntry> pendingValues_;
    QMetaObject::Connection windowFocus_;
    std::optional<ProgramCommonPanels::PanelEntry> framed_;  // the control the picture shows framed
    QRect focusArea_;
    QImage underFocus_;
};

}  // namespace ProgramCommonPanels
