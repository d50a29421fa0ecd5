#pragma once
// The logic of the velocity-range learn dialog (VeloCatch), without a screen: the first velocity
// played sets a one-value range, the second widens it upwards (one below the first leaves it), the
// next starts again. OK writes the range into the zone's "Velocity Low" and "Velocity High"
// controls (34 and 35), which store it in the setup values and send it, and sets the zone page's
// velocity bar while that page is open. Activation, the close timer and the open flag are those of
// the key-range dialog (key_range_learn_model.h).

#include <array>
#include <string>

#include "editors/setup/learn/key_range_learn_model.h"

namespace LearnDialogs {

// What the velocity dialog shows besides its range: the last velocity played ("Low 80", "Hi 110").
class VelocityWindow : public DialogWindow {
public:
    virtual void ShowPlayed(const std::string& text) = 0;  // StatV
};

class VelocityLearn final : public VeloCatchBase {
public:
    explicit VelocityLearn(VelocityWindow& window) : VeloCatchBase(window), velocityWindow_(window) {}

    int LIndex = 0;
    std::array<int, 2> ValueN{};
    int INCR = 0;

    void ShowMe(const std::string& tag, int channel, int index, int low, int high);
    // One played velocity (the router's call); a note-on of velocity 0, a key's release, is no
    // velocity played and changes nothing.
    void SetValue(int velocity) override;
    // OK: for "Szone" writes the range through controls 34 and 35 of zone LIndex; false, writing
    // nothing, for other tags.
    bool CloseMe();

private:
    VelocityWindow& velocityWindow_;
};

}  // namespace LearnDialogs
