#pragma once
// The result of handing data to an object that may take it with problems: whether the object took
// it, and the problems met on the way (why it was refused, or what was left out or held to a limit
// while it was taken). The caller shows the problems once, where the operation started.

#include "platform/dialogs/problem.h"

struct [[nodiscard]] Taken {
    bool taken = false;
    platform::Outcome problems{};

    explicit operator bool() const { return taken; }

    static Taken refused(platform::Outcome why = {}) { return {false, std::move(why)}; }
    static Taken accepted(platform::Outcome problems = {}) { return {true, std::move(problems)}; }
};
