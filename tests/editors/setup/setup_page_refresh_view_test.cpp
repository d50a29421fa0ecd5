// The setup editor's view of the setup value handler's refresh: while the editor is open a setup
// edit's refresh redraws the control on the page that is made, it makes no page that is absent,
// and once the editor is closed no view is attached and nothing is made.

#include "editors/setup/setup_page_refresh_view.h"

#include <gtest/gtest.h>

#include "editing/setup/setup_page_refresh.h"
#include "editors/setup/common_knob_pad_fixture.h"
#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/setup_common_page.h"
#include "editors/setup/setup_editor_window.h"
#include "model/change_hub.h"

namespace setup_page_refresh_view_test {

using SetupPageRefresh::Panel;

constexpr int kCommonPage = 0;
constexpr int kCommonControl = 1025;  // a control of the common page

class SetupPageRefreshViewTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    // Stores a value other than the current one for the common control, without any notice.
    void storeAnotherValue() {
        const StSVirPRGCont& d = control(kCommonControl);
        int& value = stored(0, kCommonControl);
        value = value == d.Min ? d.Max : d.Min;
    }
};

TEST_F(SetupPageRefreshViewTest, RedrawsTheShownPagesControlWhileTheEditorIsOpen) {
    SetupEditorWin& w = SetupWin();
    w.show();
    auto* view = changeHub().view<SetupPageRefresh::Pages>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsOpen(SetupPageRefresh::Window::SetupEditor));
    EXPECT_FALSE(view->IsOpen(SetupPageRefresh::Window::AuxEffects));
    EXPECT_TRUE(view->Exists(Panel::Zone));

    // The common page is not made yet: the refresh makes nothing.
    storeAnotherValue();
    SetupPageRefresh::STP_Update(control(kCommonControl), 0, kCommonControl);
    EXPECT_EQ(w.model().pages().slot(kCommonPage), nullptr);
    EXPECT_FALSE(view->Exists(Panel::Common));

    w.DisplayCon(kCommonPage);
    auto* page = dynamic_cast<SetupEditor::SetupCommonCon*>(w.model().pages().slot(kCommonPage));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(view->Exists(Panel::Common));
    EXPECT_TRUE(view->Shown(Panel::Common));
    EXPECT_FALSE(view->Shown(Panel::Controls));
    (void)page->grab();
    const QImage before = page->buffer().copy();
    storeAnotherValue();
    SetupPageRefresh::STP_Update(control(kCommonControl), 0, kCommonControl);
    EXPECT_NE(page->buffer(), before);
    releaseSetupWin();
}

TEST_F(SetupPageRefreshViewTest, AClosedEditorLeavesNoViewAndMakesNothing) {
    SetupEditorWin& w = SetupWin();
    w.show();
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(changeHub().view<SetupPageRefresh::Pages>(), nullptr);
    storeAnotherValue();
    SetupPageRefresh::STP_Update(control(kCommonControl), 0, kCommonControl);
    SetupPageRefresh::STP_UpdateZones(control(kCommonControl), 0, kCommonControl);
    EXPECT_FALSE(SetupWinExists());
}

TEST_F(SetupPageRefreshViewTest, ReachesTheAuxEffectsWindowOnlyWhileItIsOpen) {
    SetupEditorWin& w = SetupWin();
    w.show();
    auto* view = changeHub().view<SetupPageRefresh::Pages>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsOpen(SetupPageRefresh::Window::AuxEffects));
    EXPECT_FALSE(view->Exists(Panel::Allocation));
    view->Par_SetValueS(Panel::AuxEffects, 3162);  // a closed window is not made
    EXPECT_FALSE(Setup_AFX_win());
    Setup_AFX().show();
    EXPECT_TRUE(view->IsOpen(SetupPageRefresh::Window::AuxEffects));
    EXPECT_TRUE(view->Exists(Panel::Allocation));
    EXPECT_FALSE(view->IsOpen(SetupPageRefresh::Window::EqComp));
    releaseSetupAuxWindow();
    releaseSetupWin();
}

}  // namespace setup_page_refresh_view_test
