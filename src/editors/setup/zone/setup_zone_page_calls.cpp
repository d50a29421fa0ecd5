#include "editors/setup/zone/setup_zone_page_calls.h"

#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/learn/key_trigger_editor_window.h"
#include "editors/setup/learn/velocity_learn_window.h"

namespace SetupZonePage {

void ShowKeyRangeLearn(const std::string& tag, int channel, int zone, int low, int high) {
    NoteCatch().ShowMe(tag, channel, zone, low, high);
}

void ShowVelocityLearn(const std::string& tag, int channel, int zone, int low, int high) {
    VeloCatch().ShowMe(tag, channel, zone, low, high);
}

// The editor edits the current zone, which is the zone the page shows.
void ShowKeyTriggerEditor(int /*zone*/, int key) { KeyTrigW().ShowKey(key); }

}  // namespace SetupZonePage
