// The parameter pages of the setup effects and the setup EQ.

#include "access/labels/roz_setup_labels.h"
#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"

namespace {

using ObjectKinds::kChannels;
namespace S = RozSetupLabels;

// Ties a menu choice to the heading and the rows it opens. The views and row pointers only refer
// to their text, so that text has to live as long as the tables below.
struct ParameterPage {
    std::string_view choice;
    std::string_view heading;
    // A per-channel page uses the first entry alone and needs at least one. The entry has to end
    // in its own blank because the number is appended directly: "Setup Aux 1 Send Level " becomes
    // "Setup Aux 1 Send Level 3".
    std::initializer_list<const char*> rows;  // for a per-channel page: the row text before the channel
    bool perChannel = false;
};

// Choice and heading are taken from the same index of two lists, so those lists have to stay in
// step. The two override pages have fixed rows; the other five repeat one row per channel.
const ParameterPage kSetupEffectPages[] = {
    {S::kEffectRows[0], S::kEffectHeadings[0], {"Setup Allocate FX Per Channel "}, true},
    {S::kEffectRows[1], S::kEffectHeadings[1],
     {"Setup AUX 1 Override Chain ", "Setup AUX 1 Override Chain", "Setup AUX 1 Override Chain Output",
      "Setup AUX 1 Override Modulation"}},
    {S::kEffectRows[2], S::kEffectHeadings[2], {"Setup Aux 1 Send Level "}, true},
    {S::kEffectRows[3], S::kEffectHeadings[3], {"Setup Aux 1 Send Output "}, true},
    {S::kEffectRows[4], S::kEffectHeadings[4],
     {"Setup AUX 2 Override Chain ", "Setup AUX 2 Override Chain", "Setup AUX 2 Override Chain Output",
      "Setup AUX 2 Override Modulation"}},
    {S::kEffectRows[5], S::kEffectHeadings[5], {"Setup Aux 2 Send Level "}, true},
    {S::kEffectRows[6], S::kEffectHeadings[6], {"Setup Aux 2 Send Output "}, true},
};

// No page here sets the per-channel flag, so the rows are returned exactly as written.
const ParameterPage kSetupEqPages[] = {
    {S::kEqRows[0], S::kEqHeadings[0], {"In / Out", "Out Gain"}},
    {S::kEqRows[1], S::kEqHeadings[1], {"Bass Out Gain", "Bass Frequency"}},
    {S::kEqRows[2], S::kEqHeadings[2], {"Treble Out Gain", "Treble Frequency"}},
    {S::kEqRows[3], S::kEqHeadings[3], {"Mid 1 Out Gain", "Mid 1 Frequency", "Mid 1 Width"}},
    {S::kEqRows[4], S::kEqHeadings[4], {"Mid 2 Out Gain", "Mid 2 Frequency", "Mid 2 Width"}},
    {S::kEqRows[5], S::kEqHeadings[5], {"Mid 3 Out Gain", "Mid 3 Frequency", "Mid 3 Width"}},
};

// The page the choice names, its heading stored; a choice no page has gives no rows and keeps the
// heading.
template <std::size_t N>
RozPage openPage(const ParameterPage (&pages)[N], const std::string& choice, std::string& heading) {
    // Pages are tried in table order and the first match ends the search.
    for (const ParameterPage& page : pages) {
        if (!RozText::LabelEquals(choice, page.choice)) continue;
        heading = page.heading;
        RozPage rows;
        if (page.perChannel) {
            // Channels are counted from 1 up to and including kChannels, which gives one row each.
            for (int n = 1; n <= kChannels; ++n) rows.push_back(*page.rows.begin() + std::to_string(n));
        } else {
            rows.assign(page.rows.begin(), page.rows.end());
        }
        return rows;
    }
    return {};
}

}  // namespace

// xCOMMAND goes in by reference, so the stored heading is the one Z_PAR later resolves the page's
// rows against.
RozPage RozClass::EDIT_STP_EFFECT(const std::string& choice) { return openPage(kSetupEffectPages, choice, xCOMMAND); }

RozPage RozClass::EDIT_SETUP_EQ(const std::string& choice) { return openPage(kSetupEqPages, choice, xCOMMAND); }

