#include "widgets/windows/later_updates.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class LaterUpdates final : public QObject {
public:
    void add(QWidget& widget, const QRect& area) {
        // The address is compared first: a request's guard is read only for the widget asking.
        const auto same = [&](const Request& each) {
            return each.address == &widget && each.area == area && each.widget;
        };
        if (std::any_of(requests_.begin(), requests_.end(), same)) return;
        requests_.push_back({&widget, QPointer<QWidget>(&widget), area});
        if (posted_) return;
        posted_ = true;
        QCoreApplication::postEvent(this, new QEvent(eventType()));
    }

    void send() {
        std::swap(sending_, requests_);
        for (const Request& each : sending_) {
            if (each.widget) each.widget->update(each.area);
        }
        std::vector<QPointer<QWidget>> windows;  // its own: a paint may hand on requests again
        for (const Request& each : sending_) {
            QWidget* window = each.widget ? each.widget->window() : nullptr;
            if (window == nullptr || !window->isVisible()) continue;
            if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.emplace_back(window);
        }
        sending_.clear();
        // The windows repaint what was asked now, as their own posted requests would (those find
        // nothing left to do).
        for (const QPointer<QWidget>& window : windows) {
            if (!window) continue;  // gone while another window painted
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != eventType()) return QObject::event(event);
        posted_ = false;
        send();
        return true;
    }

private:
    struct Request {
        const QWidget* address;  // compared only, never followed (the widget may have gone)
        QPointer<QWidget> widget;
        QRect area;
    };

    static QEvent::Type eventType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::vector<Request> requests_;
    std::vector<Request> sending_;
    bool posted_ = false;
};

LaterUpdates& laterUpdates() {
    static auto* updates = new LaterUpdates;  // lives as long as the program; never ends with events posted to it
    return *updates;
}

}  // namespace

namespace Widgets {

void updateLater(QWidget& widget, const QRect& area) {
    // As QWidget::update: nothing to repaint, or a widget not shown, which is painted whole when it
    // is shown.
    if (area.isEmpty() || !widget.isVisible()) return;
    laterUpdates().add(widget, area);
}

void sendLaterUpdates() { laterUpdates().send(); }

}  // namespace Widgets
