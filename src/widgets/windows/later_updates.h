#pragma once
// Repaint requests gathered while an edit runs and handed to the widgets on return to the event
// loop. An edit that several windows show asks each of them for a repaint; Qt posts an event (and
// wakes the event loop with a system call) for the first request of every window. Gathered here,
// the edit posts one event; its handling asks each widget for its area (QWidget::update) and has
// each window that was asked repaint at once, as that window's own request would have, so nothing
// waits for a further turn of the loop.
//
// A widget destroyed before the requests are handed on is passed over; a widget not shown asks for
// nothing, as with QWidget::update (it is painted whole once shown).

class QRect;
class QWidget;

namespace Widgets {

// Asks for `area` (the widget's coordinates) of `widget` to be repainted on return to the event
// loop; the same area asked twice is handed on once.
void updateLater(QWidget& widget, const QRect& area);

// Hands the gathered requests on now (otherwise the posted event does it).
void sendLaterUpdates();

}  // namespace Widgets
