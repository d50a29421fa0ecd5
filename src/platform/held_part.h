#pragma once
// Where the code of one folder finds its part of a run-state object that is made in a folder above
// it, without a call up: the object hands each part over when it is made, and names before the run
// starts the function that makes it, so that a folder asking for its part first has the whole object
// made. A program that does not link the object above has the part to itself, made on first use.

#include <stdexcept>
#include <string>

namespace platform {

template <class Part>
class HeldPart {
public:
    // `what` names the part in the message of a hand-over that comes too late.
    explicit constexpr HeldPart(const char* what) : what_(what) {}

    Part& get() {
        if (held_ == nullptr && make_ != nullptr) make_();
        if (held_ == nullptr) {
            static Part alone;
            held_ = &alone;
            alone_ = true;
        }
        return *held_;
    }
    // A part made on its own before the hand-over would leave two: that is refused.
    void hold(Part& part) {
        if (alone_) throw std::logic_error(std::string(what_) + " was made on its own before the run state.");
        held_ = &part;
    }
    void makeWith(void (*make)()) { make_ = make; }

private:
    const char* what_;
    Part* held_ = nullptr;
    void (*make_)() = nullptr;
    bool alone_ = false;
};

}  // namespace platform
