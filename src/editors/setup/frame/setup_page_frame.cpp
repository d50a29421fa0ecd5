/*
 * Keeps the picture of a setup page in an off-screen buffer and redraws single controls in it as
 * their values change. The page's form picks the path at each paint: Composed composes from a
 * separate background picture, Kept draws the visible controls anew over its background, and Blit
 * repaints only after a build or a change of size. The buffer is made on first need, so drawing
 * code either calls ensureBuilt first or stops while BUFF is null. Edits arrive through the change
 * hub and are passed on only for the zone the page shows.
 */
#include "editors/setup/frame/setup_page_frame.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/panels/panel_skin.h"

namespace SetupPages {

using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::PanelEntry;
using ProgramCommonPanels::setupEntry;

// The form is held by reference, so it must outlive the page.
SetupPageFrame::SetupPageFrame(const FrameForm& form, QWidget* parent) : CommonPanelCanvas(parent), form_(form) {
    resize(form.width, form.height);
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = false;
    // Goes through the virtual Zone() whenever the model asks, so a page's override takes effect
    // and a new current zone is picked up without a notice.
    model_.setupZone = [this] { return Zone(); };
}

void SetupPageFrame::Initilize(std::span<const int> numbers) {
    std::vector<PanelEntry> entries;
    entries.reserve(numbers.size());
    for (const int n : numbers) entries.push_back(setupEntry(n));
    model_.setEntries(std::move(entries));
}

int SetupPageFrame::Zone() const { return editState().CUR_Zone; }

bool SetupPageFrame::ensureBuilt() {
    if (!BUFF.isNull()) return false;
    makeBuffer(width(), height());
    // rebuildOnResize compares the page with this size; recording it here keeps a buffer just
    // built from being made again in the same paint.
    gWidth = width();
    gHeight = height();
    if (form_.buffer == FrameBuffer::Composed) {
        // Punch draws into Pic, so the picture must exist at the page's size first.
        Pic = panelPicture(width(), height());
        Punch(width(), height());
    } else {
        QPainter bgh(&BUFF);
        PaintBack(bgh);
    }
    return true;
}

void SetupPageFrame::repaintBack() {
    if (ensureBuilt()) return;  // a first build has just painted everything
    QPainter bgh(&BUFF);
    PaintBack(bgh);
}

void SetupPageFrame::followZoneEdits() {
    followZoneEdits([this](int n) { Par_SetValueS(n); });
}

void SetupPageFrame::followZoneEdits(std::function<void(int)> edited) {
    zoneEdits_ = changeHub().subscribe({Subject::SetupInEditZoneValue},
                                       [this, edited = std::move(edited)](const Change& c) {
                                           // Zone() is read at each change, not at subscription:
                                           // while the page shows zone 3, an edit with layer 5 is
                                           // dropped, and it passes once the page shows zone 5.
                                           if (c.layer == Zone()) edited(c.parameter);
                                       });
}

// The page owns the bar as its Qt parent. All four actions must be set, since calling an empty
// std::function throws when the signal arrives.
ZoneKeyClass* SetupPageFrame::addKeyBar(const char* name, const QRect& place, KeyBarActions actions) {
    auto* bar = new ZoneKeyClass(this);
    bar->setObjectName(name);
    bar->setGeometry(place);
    connect(bar, &ZoneKeyClass::ValueChangedL, this, std::move(actions.lowEdited));
    connect(bar, &ZoneKeyClass::ValueChangedR, this, std::move(actions.highEdited));
    connect(bar, &ZoneKeyClass::MoveL, this, [touched = std::move(actions.lowTouched)](int, int) { touched(); });
    connect(bar, &ZoneKeyClass::MoveR, this, [touched = std::move(actions.highTouched)](int, int) { touched(); });
    return bar;
}

// An empty list counts as built.
bool SetupPageFrame::controlsBuilt(std::span<const int> numbers) {
    for (const int n : numbers) {
        if (New_SetupModule::describedSetupControl(n) == nullptr) return false;
    }
    return true;
}

// When a control is still missing nothing is placed and nothing is queued, so a later call has to
// do it.
void SetupPageFrame::placeWhenBuilt(New_SetupModule::SetupPage page, std::span<const int> numbers) {
    if (controlsBuilt(numbers)) New_SetupModule::Show_Setup_Page(page);
}

void SetupPageFrame::useFont(QPainter& g, int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    g.setFont(font);
}

void SetupPageFrame::Punch(int /*w*/, int /*h*/) {
    Graphics_Module::PunchGroupSkin(Pic, 0, 0);
    AddGlass();
}

void SetupPageFrame::AddGlass() {
    for (const PanelEntry& e : model_.entries()) {
        // Entries whose control does not exist are skipped. Visible is read as it stands when the
        // picture is built.
        StSVirPRGCont* d = controlOf(e);
        if (d && d->Visible) Global_Module::SetParamGlass(Pic, *d);
    }
}

void SetupPageFrame::PaintBack(QPainter& /*bgh*/) {}

void SetupPageFrame::PaintSlots(QPainter& bgh) {
    Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
    // An image can have only one active painter, so bgh lets go of BUFF while the controls are
    // drawn into it. The begin() below resets pen, brush and font, so a caller must set them again
    // before drawing on.
    bgh.end();
    drawVisibleControls();
    bgh.begin(&BUFF);
}

bool SetupPageFrame::moveTakenBefore(int /*x*/, int /*y*/) { return false; }

// Repaints through PaintBack alone: a Blit page draws its controls there, while a Kept page gets
// them from the drawVisibleControls that follows in paintBuffer.
void SetupPageFrame::rebuildOnResize() {
    if (width() == gWidth && height() == gHeight) return;
    remakeBufferOnResize();
    QPainter bgh(&BUFF);
    PaintBack(bgh);
}

void SetupPageFrame::paintBuffer() {
    const bool built = ensureBuilt();
    switch (form_.buffer) {
        case FrameBuffer::Composed: return composeBuffer(Pic);
        case FrameBuffer::Kept:
            rebuildOnResize();
            return drawVisibleControls();
        case FrameBuffer::Blit:
            // A buffer built in this very call already has the right size and the full picture, so
            // only an older one is checked.
            if (!built) rebuildOnResize();
            return;
    }
}

// The rectangle to repaint takes its size from what drawControl reports as drawn: a control at
// left 40, top 60 drawn 30 by 20 invalidates just that area, and an empty size invalidates
// nothing.
void SetupPageFrame::Par_SetValueS(int n) {
    const StSVirPRGCont* d = controlOf(setupEntry(n));
    if (!d) return;
    if (form_.single == SingleRedraw::ListedVisible && (!d->Visible || !model_.lists(setupEntry(n)))) return;
    ensureBuilt();
    const QSize size = drawControl(setupEntry(n));
    if (!size.isEmpty()) reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
}

void SetupPageFrame::Par_SetVisibleS(int n, bool visible) {
    if (!model_.lists(setupEntry(n))) return;
    StSVirPRGCont* d = controlOf(setupEntry(n));
    if (d == nullptr) return;
    d->Visible = visible;
    // Without a buffer the flag alone is enough, as later drawing of the visible controls goes by
    // it.
    if (BUFF.isNull()) return;
    drawOrBlank(setupEntry(n), visible, QImage());
}

void SetupPageFrame::RestoreMe() {
    if (form_.restored) {
        const SetupEditor::Rect& r = *form_.restored;
        // The place is set before the page is shown, so it does not appear at its parked position
        // first.
        setGeometry(r.left, r.top, r.width, r.height);
    }
    setVisible(true);
}

void SetupPageFrame::HideMe() {
    if (!form_.hidden) return;
    // Hidden before it is moved, so the shrunken page is not seen or repainted on its way out.
    setVisible(false);
    const SetupEditor::Rect& r = *form_.hidden;
    setGeometry(r.left, r.top, r.width, r.height);
}

void SetupPageFrame::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The page's own test is asked only with no button held, so a drag that crosses its area still
    // reaches the pressed control.
    if (event->buttons() == Qt::NoButton && moveTakenBefore(at.x(), at.y())) {
        model_.msX = at.x();
        model_.msY = at.y();
        return;
    }
    CommonPanelCanvas::mouseMoveEvent(event);
}

}  // namespace SetupPages
