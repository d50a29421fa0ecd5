// The composition root's list of what each kind of window is while open: a dialog, a transfer and
// a write target made the way the core makes them are their views while they live, and none after.

#include <gtest/gtest.h>

#include <optional>

#include "editing/effects/box_transfer.h"
#include "files/opening/loader_write_targets.h"
#include "loaders/loader_send_selected.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/views/spool_progress.h"
#include "model/views/transfer_window_views.h"
#include "ui/range/range_dialog_view.h"
#include "ui/range/range_transmit.h"

namespace {

class QuietHost final : public BoxTransfer::Host {
public:
    void ShowModal() override {}
    void HideDialog() override {}
};

TEST(OpenWindowViewsTest, EachWindowIsItsViewsWhileItLivesAndNoneAfter) {
    ChangeHub& hub = changeHub();
    {
        RangeDialogView shown;
        std::optional<RangeTransmit::Dialog> dialog(std::in_place, shown);
        EXPECT_EQ(hub.view<SpoolProgress>(), &*dialog);
        dialog.reset();
        EXPECT_FALSE(hub.isOpen<SpoolProgress>());
    }
    {
        QuietHost host;
        std::optional<BoxTransfer::Transfer> transfer(std::in_place, host);
        EXPECT_EQ(hub.view<BoxTransfer::Transfer>(), &*transfer);
        EXPECT_EQ(hub.view<TransferWindowViews>(), &*transfer);
        transfer.reset();
        EXPECT_FALSE(hub.isOpen<BoxTransfer::Transfer>());
        EXPECT_FALSE(hub.isOpen<TransferWindowViews>());
    }
    {
        LoaderView::State state;
        std::optional<LoaderSendSelected::ArrangementTarget> target(std::in_place, state);
        EXPECT_FALSE(hub.isOpen<Loader_Targets::Arrangements>());  // only for the time of a dialog
        {
            const OpenViews<LoaderSendSelected::ArrangementTarget> confirming(*target);
            EXPECT_EQ(hub.view<Loader_Targets::Arrangements>(), &*target);
        }
        EXPECT_FALSE(hub.isOpen<Loader_Targets::Arrangements>());
    }
}

}  // namespace
