/*
 * Collects played velocities in pairs and writes the resulting range to a zone. INCR flips between
 * 0 and 1 and picks the half of ValueN that the next note fills. ValueL and ValueH are updated
 * after each note, so OK can follow a single one.
 */
#include "editors/setup/learn/velocity_learn_model.h"

#include "model/setup/setup_parameter_description.h"

namespace LearnDialogs {

namespace {

constexpr LearnTarget kZoneVelocity{"Szone", TargetDomain::Setup, setup_parameters::kVelocityLow,
                                    setup_parameters::kVelocityHigh, RangeBar::ZoneVelocity};

}  // namespace

void VelocityLearn::ShowMe(const std::string& tag, int channel, int index, int low, int high) {
    LIndex = index;
    TakeTarget(tag, channel, low, high);
}

void VelocityLearn::SetValue(int velocity) {
    if (velocity <= 0) return;  // a note-on of velocity 0 is a key released, not a velocity played
    ValueN[static_cast<std::size_t>(INCR)] = velocity;
    if (INCR == 0) {
        velocityWindow_.ShowPlayed("Low " + std::to_string(velocity));
        ValueN[1] = ValueN[0];
    } else {
        // After 80, a 110 gives 80..110, while a 60 is raised to 80 and gives 80..80, so low never
        // exceeds high.
        if (ValueN[1] < ValueN[0]) ValueN[1] = ValueN[0];
        velocityWindow_.ShowPlayed("Hi " + std::to_string(velocity));
    }
    INCR = 1 - INCR;
    ValueL = ValueN[0];
    ValueH = ValueN[1];
    window_.ShowRange(ValueL, ValueH);
}

bool VelocityLearn::CloseMe() {
    if (!isZoneTag(TypeX)) return false;
    WriteRange(kZoneVelocity, 0, LIndex, ValueL, ValueH);
    return true;
}

}  // namespace LearnDialogs
