#pragma once
// A problem the core found, and the result of an operation that may meet one.
//
// The function that finds a problem returns it and shows nothing; its callers pass it up to the
// boundary that started the operation (an action of the app or a window, a start-up step, the
// handler of an incoming message), which shows it once: through the dialogs, or, for incoming
// data, on the notice channel.

#include <optional>
#include <string>
#include <utility>

namespace platform {

struct Problem {
    std::string text;  // what the user reads
};

// Success, or the problem that stopped the operation.
class [[nodiscard]] Outcome {
public:
    Outcome() = default;
    Outcome(Problem problem) : problem_(std::move(problem)) {}  // NOLINT: a problem is a failed outcome

    static Outcome failed(std::string text) { return Outcome(Problem{std::move(text)}); }

    bool ok() const { return !problem_; }
    explicit operator bool() const { return ok(); }
    const std::optional<Problem>& problem() const { return problem_; }
    // The problem's text; the empty text on success.
    const std::string& text() const;
    // Adds the problem of another result, if any, for operations that go on past a problem: the
    // texts of several problems are joined, one per line, so that they are shown together once.
    Outcome& operator+=(const Outcome& other);

private:
    std::optional<Problem> problem_;
};

// Shows the problem, if there is one, in a message box (dialogs.h); answers whether all went well.
bool show(const Outcome& outcome);
// Posts the problem, if there is one, to the notice channel (notices.h); answers whether all went
// well. For problems of incoming data, which must never open a box per message.
bool notify(const Outcome& outcome);

}  // namespace platform
