// Change routing: edits, mouse releases and contextual clicks reach the page handler of the domain
// with the arguments that handler takes.

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "parameter_control_fixture.h"
#include "support/installed.h"

namespace parameter_control_test {
namespace {

using ParameterControlRoutingTest = ParameterControlTest;

// The row varies only the domain, group and channel. Layer 6, index 605 and value 77 are the same
// for all, so differences in the expected text come from the routing.
struct RouteCase {
    const char* what;
    int domainType;
    int group;
    int channel;
    std::string want;  // "": nothing is called
};

// Returns the control it was given so that the routed call can be chained; the caller keeps
// ownership. MixP and BoxNo differ from each other and from 0, so each can be recognised in a
// record.
StSVirPRGCont& routedControl(StSVirPRGCont& c, int domainType, int group) {
    c.InitParams(605, "X", domainType, 0, 127, 0, 5555, 0, 0, group, 1111);
    c.MixP = 2;
    c.BoxNo = 3;
    return c;
}

TEST_F(ParameterControlRoutingTest, ValueChangeGoesToTheHandlerOfTheDomain) {
    // Only the two effect domains may report this chain; the other rows expect chain 0.
    editState().Cur_Chain = 1500;
    // Group 379 in the layer domain selects another handler, ValueChangedM: index 605 arrives as
    // 5, and the block is the control's MixP of 2. Master drops the channel, so 4 arrives as 0.
    // The info page receives channel 3, but for channel 16 it is not called.
    const RouteCase cases[] = {
        {"program common", 701, 0, 4, "ValueChanged ch 4 layer 0 chain 0 box 0 block 0 index 605 value 77"},
        {"effect panel", 703, 0, 4,
         "ValueChanged control ch 0 layer 0 chain 1500 box 3 block 0 index 605 value 77"},
        {"effect rack", 705, 0, 4,
         "ValueChanged control ch 0 layer 0 chain 1500 box 3 block 0 index 605 value 77"},
        {"organ mode", 707, 0, 4, "ValueChanged ch 4 layer 0 chain 0 box 0 block 0 index 605 value 77"},
        {"layer", 709, 0, 4, "ValueChanged ch 4 layer 6 chain 0 box 0 block 0 index 605 value 77"},
        {"layer DSP block", 709, 379, 4, "ValueChangedM ch 4 layer 6 chain 0 box 0 block 2 index 5 value 77"},
        {"master", 711, 0, 4, "ValueChanged ch 0 layer 0 chain 0 box 0 block 0 index 605 value 77"},
        {"setup zone", 713, 0, 0, "ValueChanged control ch 0 layer 6 chain 0 box 0 block 0 index 605 value 77"},
        {"info page", 799, 0, 3, "ValueChanged ch 3 layer 0 chain 0 box 0 block 0 index 605 value 77"},
        {"info page of no channel", 799, 0, 16, ""},
        {"unknown domain", 800, 0, 4, ""},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPage casePage;
        // The page is attached under the row's own domain, so the silence expected for channel 16
        // cannot come from a missing page.
        test_support::AttachedPage open(casePage, c.domainType);
        StSVirPRGCont control;
        routedControl(control, c.domainType, c.group).CEXE_ValueChanged(c.channel, 6, 605, 77);
        EXPECT_EQ(casePage.calls, c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.want});
        // Not every handler takes the control. Where one does, it must be this very object, which
        // the recorded text cannot show; the check for empty events covers the rows that expect no
        // call.
        if (!casePage.events.empty() && casePage.events[0].control) {
            EXPECT_EQ(casePage.events[0].control, &control);
        }
    }
}

// A mouse release is not routed like a value change. The layer row with group 379 keeps index 605
// and block 0, the effect panel gets the real channel and layer, and the effect rack and info page
// get nothing.
TEST_F(ParameterControlRoutingTest, MouseUpAndRightClickGoOnlyWhereTheDomainHasHandlers) {
    const RouteCase mouseUps[] = {
        {"layer", 709, 379, 4, "Par_MouseUp ch 4 layer 6 chain 0 box 0 block 0 index 605 value 77"},
        {"effect panel", 703, 0, 4, "Par_MouseUp ch 4 layer 6 chain 0 box 0 block 0 index 605 value 77"},
        {"master", 711, 0, 4, "Par_MouseUp ch 0 layer 0 chain 0 box 0 block 0 index 605 value 77"},
        {"effect rack", 705, 0, 4, ""},
        {"info page", 799, 0, 4, ""},
    };
    for (const RouteCase& c : mouseUps) {
        SCOPED_TRACE(c.what);
        RecordingPage casePage;
        test_support::AttachedPage open(casePage, c.domainType);
        StSVirPRGCont control;
        routedControl(control, c.domainType, c.group).CEXE_MouseUp(c.channel, 6, 605, 77);
        EXPECT_EQ(casePage.calls, c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.want});
    }

    RecordingPage& setupPage = pageFor(ParameterDomains::kSetup);
    StSVirPRGCont control;
    // The layer and index reach the page, but the 77 does not: the record shows value 0.
    routedControl(control, ParameterDomains::kSetup, 0).CEXE_RightClick(0, 9, 605, 77);
    EXPECT_EQ(setupPage.calls,
              std::vector<std::string>{"RightClick control ch 0 layer 9 chain 0 box 0 block 0 index 605 value 0"});
}

}  // namespace
}  // namespace parameter_control_test
