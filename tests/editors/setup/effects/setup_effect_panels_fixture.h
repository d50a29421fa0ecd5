#pragma once
// Fixture of the setup effect panel and window tests: the setup controls built afresh with Qt
// pictures, reading the setup values, edited through the setup page handler, and a setup in edit
// whose effect block holds plain values (EQ flat, compressor and switches at 0, Mode MASTER, every
// channel's allocation off), shown into the setup values. Off line unless a test says otherwise.

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>

#include "editing/setup/base/setup_eq_send.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/setup/setup_controls_fixture.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/events/timer.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"
#include "widgets/widget_events.h"

namespace setup_effect_panels_fixture {

using setup_controls_fixture::shotPath;

class SetupEffectPanelsTest : public ::testing::Test {
protected:
    SetupEffectPanelsTest() {
        platform::setTimerFactory(&clock);
        setup_controls_fixture::installSetupControls();
        SetupEqSend::Install();
        setup_in_edit_fixture::fill(setup(), "Live Split", {setup_in_edit_fixture::zone(1)});
        for (std::size_t at = 2; at < 34; ++at) setup().DAT_F.write(test_seam::key).setU8(at, 0);     // no allocation
        for (std::size_t at = 188; at <= 284; ++at) setup().DAT_F.write(test_seam::key).setU8(at, 0);  // EQ flat, Mode MASTER
        setup().Display_FX();
    }
    ~SetupEffectPanelsTest() override { platform::setTimerFactory(nullptr); }

    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static StSVirPRGCont& control(int n) { return New_SetupModule::controlAt(n); }
    static int value(int n) { return New_SetupModule::SetupValue(0, n); }
    // Shows Mode at `mode` as a received block would.
    static void showMode(int mode) {
        setup().DAT_F.write(test_seam::key).setU8(284, static_cast<std::uint8_t>(mode));
        setup().Display_FX();
    }
    // The middle of control n's value field: at its right end (caption at the left) or below its
    // caption.
    static QPoint valueOf(int n) {
        const StSVirPRGCont& d = control(n);
        return d.Align == 1 ? QPoint(d.Left + d.width - 10, d.Top + 10) : QPoint(d.Left + d.width / 2, d.Top + 22);
    }
    static void click(QWidget& w, QPoint at) {
        widget_events::press(w, at);
        widget_events::release(w, at);
    }

    platform::ManualClock clock;
};

}  // namespace setup_effect_panels_fixture
