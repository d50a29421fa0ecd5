#pragma once
// The windows the zone page opens that are built beside it: the key-range and velocity-range learn
// dialogs (a tag naming the target, the channel and zone, the range the page shows now) and the
// key-trigger editor on a zone's key (NoteCatch, VeloCatch, KeyTrigW). Defined in
// setup_zone_page_calls.cpp.

#include <string>

namespace SetupZonePage {

void ShowKeyRangeLearn(const std::string& tag, int channel, int zone, int low, int high);
void ShowVelocityLearn(const std::string& tag, int channel, int zone, int low, int high);
void ShowKeyTriggerEditor(int zone, int key);

}  // namespace SetupZonePage
