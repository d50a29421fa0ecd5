// The effect chain editor lends its rack to a follower while it is open: a follower hears of each
// layout after the editor's own, and of each caption; the rack it is lent places the editor's box
// panels; once the editor has closed there is no rack and no follower hears anything.

#include <gtest/gtest.h>

#include <QApplication>

#include <vector>

#include "editing/effects/chain_editor_rack.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/effects/chain/effect_rack.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "support/effect_editing_fixture.h"
#include "support/write_seam.h"
#include "widgets/controls/qt_control_picture.h"

namespace chain_editor_rack_test {
namespace {

using effect_editing_test::baseBlock;
using effect_editing_test::baseSegment;

constexpr int kRackChain = effect_editing_test::kAux2;

struct RecordingFollower final : EffectChainRack::Follower {
    void OrganizeChain(int boxes) override {
        organized.push_back(boxes);
        // The editor's own layout has run: its first panel stands at the top.
        firstTopThen = changeHub().view<EffectChainRack::Rack>() != nullptr ? FXWin().model().places[0].top : -1;
    }
    void ChainMapSetCaption(int box) override { captions.push_back(box); }
    std::vector<int> organized;
    std::vector<int> captions;
    int firstTopThen = -1;
};

class ChainEditorRackTest : public effect_editing_test::EffectEditingTest {
protected:
    ChainEditorRackTest() {
        Widgets::installQtControlPictures();
        editState().Cur_Chain = kRackChain;
    }
    ~ChainEditorRackTest() override {
        releaseFXWin();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void loadChain(int boxes) { ASSERT_TRUE(chainInEdit().SetChain(test_seam::key, baseSegment(baseBlock(boxes)), kRackChain)); }
    static FXChainClass& chainInEdit() { return editState().ZR5Chain.write(test_seam::key, kRackChain); }
    RecordingFollower follower;
};

TEST_F(ChainEditorRackTest, TheOpenEditorLendsItsRackAndTellsItsFollowers) {
    const EffectChainRack::FollowerListening following = EffectChainRack::Listen(follower);
    FXWinWindow& w = FXWin();
    w.OpenMe(0);
    QApplication::processEvents();
    EffectChainRack::Rack* rack = changeHub().view<EffectChainRack::Rack>();
    ASSERT_EQ(rack, static_cast<EffectChainRack::Rack*>(&w));

    loadChain(3);
    EXPECT_EQ(follower.organized, std::vector<int>{3});
    EXPECT_EQ(follower.firstTopThen, 0) << "told after the editor's own layout";
    EXPECT_TRUE(rack->BoxExists(2));
    EXPECT_FALSE(rack->BoxExists(3));

    rack->PlaceBox(1, true, 171);
    EXPECT_EQ(w.FXRack(1)->y(), 171);
    rack->RemoveBox(2);
    EXPECT_FALSE(rack->BoxExists(2));
    EXPECT_FALSE(w.FXRack(2)->isVisible());

    w.close();
    QApplication::processEvents();
    EXPECT_EQ(changeHub().view<EffectChainRack::Rack>(), nullptr) << "no rack once closed";
    loadChain(2);
    EXPECT_EQ(follower.organized, std::vector<int>{3}) << "a closed editor tells nothing";
}

}  // namespace
}  // namespace chain_editor_rack_test
