// The default standing question: asked through question() from the event loop, once the asker
// has its handle, unless the handle is dropped before then.

#include <utility>

#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"

namespace platform {

namespace {

class DeferredQuestion final : public StandingQuestion {
public:
    DeferredQuestion(Dialogs& dialogs, std::string text, std::vector<std::string> buttons, QuestionAnswer answered)
        : alive_(std::make_shared<bool>(true)), timer_(makeTimer()) {
        timer_->setPeriod(0);
        // The action holds what it needs: the handle may be dropped while question() runs, or by
        // the answer itself.
        timer_->setAction([&dialogs, alive = std::weak_ptr<bool>(alive_), text = std::move(text),
                           buttons = std::move(buttons), answered = std::move(answered)] {
            if (alive.expired()) return;
            const int button = dialogs.question(text, buttons);
            if (!alive.expired()) answered(button);
        });
        timer_->setMode(Timer::Mode::Single);
    }

private:
    std::shared_ptr<bool> alive_;
    std::unique_ptr<Timer> timer_;
};

}  // namespace

std::unique_ptr<StandingQuestion> Dialogs::ask(const std::string& text, const std::vector<std::string>& buttons,
                                               QuestionAnswer answered) {
    return std::make_unique<DeferredQuestion>(*this, text, buttons, std::move(answered));
}

}  // namespace platform
