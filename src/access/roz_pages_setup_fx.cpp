// The parameter pages of the setup effects and the setup EQ.

#include "access/roz_class.h"
#include "access/roz_text.h"

namespace {

constexpr int kChannels = RozClass::kChannels;

struct ParameterPage {
    const char* choice;
    const char* heading;
    std::initializer_list<const char*> rows;  // for a per-channel page: the row text before the channel
    bool perChannel = false;
};

const ParameterPage kSetupEffectPages[] = {
    {"Setup Allocate FX Per Channel", "Setup Allocate FX Per Channel Parameter", {"Setup Allocate FX Per Channel "}, true},
    {"Setup AUX 1 Override", "Setup AUX 1 Override Parameter",
     {"Setup AUX 1 Override Chain ", "Setup AUX 1 Override Chain", "Setup AUX 1 Override Chain Output",
      "Setup AUX 1 Override Modulation"}},
    {"Setup AUX 1 Send Levels", "Setup AUX 1 Send Level Parameter", {"Setup Aux 1 Send Level "}, true},
    {"Setup AUX 1 Send Outputs", "Setup AUX 1 Send Output Parameter", {"Setup Aux 1 Send Output "}, true},
    {"Setup AUX 2 Override", "Setup AUX 2 Override Parameter",
     {"Setup AUX 2 Override Chain ", "Setup AUX 2 Override Chain", "Setup AUX 2 Override Chain Output",
      "Setup AUX 2 Override Modulation"}},
    {"Setup AUX 2 Send Levels", "Setup AUX 2 Send Level Parameter", {"Setup Aux 2 Send Level "}, true},
    {"Setup AUX 2 Send Outputs", "Setup AUX 2 Send Output Parameter", {"Setup Aux 2 Send Output "}, true},
};

const ParameterPage kSetupEqPages[] = {
    {"Setup EQ Output", "Setup EQ Output Parameter\r", {"In / Out", "Out Gain"}},
    {"Setup EQ Bass", "Setup EQ Bass Parameter\r", {"Bass Out Gain", "Bass Frequency"}},
    {"Setup EQ Treble", "Setup EQ Treble Parameter", {"Treble Out Gain", "Treble Frequency"}},
    {"Setup EQ Mid 1", "Setup EQ Mid 1 Parameter\r", {"Mid 1 Out Gain", "Mid 1 Frequency", "Mid 1 Width"}},
    {"Setup EQ Mid 2", "Setup EQ Mid 2 Parameter\r", {"Mid 2 Out Gain", "Mid 2 Frequency", "Mid 2 Width"}},
    {"Setup EQ Mid 3", "Setup EQ Mid 3 Parameter\r", {"Mid 3 Out Gain", "Mid 3 Frequency", "Mid 3 Width"}},
};

// The page the choice names, its heading stored; a choice no page has gives no rows and keeps the
// heading.
template <std::size_t N>
RozPage openPage(const ParameterPage (&pages)[N], const std::string& choice, std::string& heading) {
    for (const ParameterPage& page : pages) {
        if (!RozText::LabelEquals(choice, page.choice)) continue;
        heading = page.heading;
        RozPage rows;
        if (page.perChannel) {
            for (int n = 1; n <= kChannels; ++n) rows.push_back(*page.rows.begin() + std::to_string(n));
        } else {
            rows.assign(page.rows.begin(), page.rows.end());
        }
        return rows;
    }
    return {};
}

}  // namespace

RozPage RozClass::EDIT_STP_EFFECT(const std::string& choice) { return openPage(kSetupEffectPages, choice, xCOMMAND); }

RozPage RozClass::EDIT_SETUP_EQ(const std::string& choice) { return openPage(kSetupEqPages, choice, xCOMMAND); }

