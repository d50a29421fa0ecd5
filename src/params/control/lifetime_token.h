#pragma once
// A token that expires when the object holding it is destroyed, so that something keeping a plain
// reference to that object (a picker window waiting for the user) can tell whether it still
// stands. A copy or a move gives the new object a token of its own: the old object's token expires
// with the old object, whose address is the one that was kept.

#include <memory>

class LifetimeToken {
public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken& /*other*/) {}
    LifetimeToken(LifetimeToken&& /*other*/) noexcept {}
    LifetimeToken& operator=(const LifetimeToken& /*other*/) { return *this; }
    LifetimeToken& operator=(LifetimeToken&& /*other*/) noexcept { return *this; }
    ~LifetimeToken() = default;

    std::weak_ptr<const void> watch() const { return alive_; }

private:
    std::shared_ptr<const void> alive_ = std::make_shared<const char>(0);
};
