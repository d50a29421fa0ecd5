#pragma once
// Fixture of the common page, knob page and drum pad tests: the setup controls built afresh with Qt
// pictures, edited through the setup page handler, over a setup in edit with three zones. Off line
// unless a test says otherwise.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstddef>

#include <QWidget>

#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/setup/frame/setup_editor_targets.h"
#include "editors/setup/setup_controls_fixture.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_in_edit_fixture.h"
#include "widgets/widget_events.h"
#include "support/setup_value_seed.h"

namespace common_knob_pad_fixture {

using setup_controls_fixture::shotPath;

class SetupPagesTest : public ::testing::Test {
protected:
    SetupPagesTest() {
        setup_controls_fixture::installSetupControls();
        setup_in_edit_fixture::fill(editState().ZR5SET, "Live Split",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2),
                                     setup_in_edit_fixture::zone(3)});
        editState().CUR_Zone = 0;
    }
    ~SetupPagesTest() override { New_SetupModule::RemoveSetupPageHandlers(); }

    static StSVirPRGCont& control(int n) { return New_SetupModule::controlAt(n); }
    static test_support::SeededSetupValue stored(int zone, int n) {
        return test_support::setupSeed(zone, n);
    }
    // Inside control n, near its right end (its value field).
    static QPoint valueOf(int n) {
        const StSVirPRGCont& d = control(n);
        return {d.Left + d.width - 8, d.Top + d.Height / 2};
    }
    static QRgb pixelAt(const QImage& image, QPoint at) {
        const qreal r = image.devicePixelRatio();
        return image.pixel(static_cast<int>(at.x() * r), static_cast<int>(at.y() * r)) & 0xFFFFFF;
    }
    // The page brought up to date, put at its place and painted.
    static void shown(SetupEditor::EmbeddedPage& page, QWidget& w) {
        page.Update(0);
        page.RestoreMe();
        w.show();
        (void)w.grab();
    }
    // An area of the page in the picture's own pixels.
    static QRect pixels(const QImage& image, const QRect& area) {
        const qreal r = image.devicePixelRatio();
        return {area.topLeft() * r, area.size() * r};
    }
    // Whether anything but the page background is drawn in the area.
    static bool inked(const QImage& image, const QRect& area) {
        const QImage part = image.copy(pixels(image, area));
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                if ((part.pixel(x, y) & 0xFFFFFF) != 0x141618) return true;
            }
        }
        return false;
    }
};

}  // namespace common_knob_pad_fixture
