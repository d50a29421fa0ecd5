/*
 * Sends a page's status text to the attached status line or the notice channel, choosing anew for
 * each text, so a line attached later is used from then on.
 */
#include "editors/program/common/page_answer_wait.h"

#include "model/core/change_hub.h"
#include "model/views/transaction_views.h"
#include "platform/notices/notices.h"

namespace PageAnswer {

namespace {

class Place final : public StatusLabel {
public:
    void SetText(const std::string& text) override {
        if (auto* line = changeHub().view<PageStatusLine>()) return line->SetText(text);
        if (!text.empty()) platform::notices().add(text);
    }
};

}  // namespace

StatusLabel& pageStatusPlace() {
    // One object, made on first use, serves all callers, so the reference stays usable.
    static Place place;
    return place;
}

}  // namespace PageAnswer
