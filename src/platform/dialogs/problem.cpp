// Outcome: the problem's text; showing a problem at the boundary.

#include "platform/dialogs/problem.h"

#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"

namespace platform {

const std::string& Outcome::text() const {
    // Static, because the function returns a reference, which must not point to a local that ends
    // with the call.
    static const std::string none;
    return problem_ ? problem_->text : none;
}

Outcome& Outcome::operator+=(const Outcome& other) {
    if (other.ok()) return *this;
    if (ok()) {
        problem_ = other.problem_;
    } else {
        // Reached only when both failed: "a" and "b" become "a\nb". A success on either side adds
        // no empty line.
        problem_->text += "\n" + other.text();
    }
    return *this;
}

bool show(const Outcome& outcome) {
    if (outcome.ok()) return true;
    dialogs().message(outcome.text());
    return false;
}

bool notify(const Outcome& outcome) {
    if (outcome.ok()) return true;
    notices().add(outcome.text());
    return false;
}

}  // namespace platform
