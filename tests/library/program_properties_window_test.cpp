// The program properties window on the offscreen screen, opened modally by the stored program's
// DisplayProgramProperty through the door the application attaches: its controls where they
// belong, the core's content on the LCD and in the two text areas, the search's bar moved; while it
// is open a Reset, a program selected on a channel and the current program's common block refill
// it in place without a second modal loop, and after it closed they no longer reach it; Escape
// closes it, and resizing moves nothing. One screenshot.

#include "library/program_properties_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "app/composition/run_doors.h"
#include "editing/program/display/program_display.h"
#include "editing/program/display/program_property_view.h"
#include "editing/program/display/program_selection_display.h"
#include "library/program_properties_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "support/store_fixtures.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

namespace program_properties_window_test {

using ProgramProperties::ProgPropWindow;

constexpr int kShown = 300;   // the program the window opens on
constexpr int kOther = 1030;  // the program a selection brings

platform::ByteBuffer zoneFor(int program, int seed) {
    stored_setup_fixture::ZoneShape shape;
    shape.program = program;
    shape.seed = seed;
    return stored_setup_fixture::makeZone(shape);
}

class PropertiesWindow : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->FXXChain.write(test_seam::key, 5).PUT(platform::ByteBuffer(40), platform::ByteBuffer::fromString("Room"));
        store->Program.write(test_seam::key, kShown).DATA = programBytes("Strings", 2);
        store->Program.write(test_seam::key, kOther).DATA = programBytes("Brass", 3);
        store->Program.write(test_seam::key, kShown).PAR_SET_Common(84, 5);
        store->Program.write(test_seam::key, kShown).ReCatM(9);
        store->Setup.write(test_seam::key, 7).CopyFrom(stored_setup_fixture::makeSetup("Split", {zoneFor(kShown, 1), zoneFor(12, 2), zoneFor(kShown, 3)}));
        app::attachProgramProperties();
    }
    void TearDown() override {
        ProgramProperties::release();
        StoreTest::TearDown();
    }

    static platform::ByteBuffer programBytes(const std::string& name, int layers) {
        stored_program_fixtures::ProgramSpec spec;
        spec.name = name;
        spec.layers = layers;
        spec.organFlag = 0;
        return stored_program_fixtures::wholeProgram(spec);
    }
    // What the core computes for the stored program: the window must show exactly this.
    ProgramPropertyView::ProgramPropertyContent expected(int id) const {
        return ProgramPropertyView::PropertyContent(store->Program[id], id, nullptr);
    }
    static std::string text(QTextEdit& edit) { return edit.toPlainText().toStdString(); }
    void expectShows(ProgPropWindow& window, int id) const {
        const ProgramPropertyView::ProgramPropertyContent content = expected(id);
        EXPECT_EQ(window.LAstChecked(), id);
        EXPECT_EQ(window.LCD().nameCap.toStdString(), content.lcd.nameCap);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window.LCD().Caption[static_cast<std::size_t>(i)].toStdString(), content.lcd.lines[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(text(window.EditP()), content.content);
        EXPECT_EQ(text(window.EditF()), content.setups);
    }

    // Opens the window on `id` as the bank pop-up does and runs `whileOpen` inside its modal loop;
    // a guard closes the window should the steps not. Answers whether the loop ran them.
    bool openAndRun(int id, const std::function<void(ProgPropWindow&)>& whileOpen) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ProgPropWindow* window = ProgPropWindow::existing();
            ASSERT_NE(window, nullptr);
            ran = window->isVisible() && window->isModal();
            whileOpen(*window);
            if (ProgPropWindow* still = ProgPropWindow::existing(); still && still->isVisible()) still->close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible()) w->close();
            }
        });
        guard.start(5000);
        ProgramProperties::ShowStored(id);  // returns once the window has closed
        return ran;
    }
};

TEST_F(PropertiesWindow, OpensModallyWithTheContentAndItsControlsInPlace) {
    const bool ran = openAndRun(kShown, [this](ProgPropWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Properties");
        EXPECT_EQ(window.size(), QSize(577, 379));
        const std::pair<QWidget*, QRect> places[] = {
            {&window.LCD(), QRect(16, 3, 293, 38)},        {&window.EditP(), QRect(16, 51, 291, 297)},
            {&window.StatCap1(), QRect(321, 3, 243, 20)},  {&window.EditF(), QRect(321, 26, 245, 322)},
            {&window.ResetB(), QRect(450, 354, 52, 18)},   {&window.ExitO(), QRect(514, 354, 52, 18)},
            {&window.pbAR(), QRect(16, 360, 293, 6)},
        };
        for (const auto& [control, place] : places) EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
        EXPECT_EQ(window.StatCap1().text(), "Used in Setups:");
        EXPECT_EQ(window.ResetB().Caption, "Reset");
        EXPECT_EQ(window.ExitO().Caption, "Close");
        EXPECT_EQ(window.LCD().Count, 4);
        expectShows(window, kShown);
        const std::string split = "0007  " + store->Setup[7].Name() + ":  Zone ";
        EXPECT_EQ(text(window.EditF()), split + "1\n" + split + "3\n");
        EXPECT_NE(text(window.EditP()).find("FX Insert: 5 Room"), std::string::npos);
        EXPECT_EQ(window.pbAR().VAlue(), 160) << "the search ran to setup 2560";

        const QImage shot = window.grab().toImage();
        EXPECT_TRUE(shot.save(window_clicks::shotPath("program_properties_window.png")));
        EXPECT_GT(widget_events::colourCount(shot), 4U);

        window.resize(800, 600);
        EXPECT_EQ(window.EditF().geometry(), QRect(321, 26, 245, 322));
        EXPECT_EQ(window.ExitO().geometry(), QRect(514, 354, 52, 18));
        window_clicks::click(window.ExitO());
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(ran);
}

// Each refill while open changes the texts of the one window and returns at once (a second modal
// loop would only return once the window closed).
TEST_F(PropertiesWindow, WhileOpenResetASelectionAndTheCommonBlockRefillItInPlace) {
    const bool ran = openAndRun(kShown, [this](ProgPropWindow& window) {
        store->Setup.write(test_seam::key, 9).CopyFrom(stored_setup_fixture::makeSetup("Later", {zoneFor(kShown, 4)}));
        window_clicks::click(window.ResetB());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(ProgPropWindow::existing(), &window);
        expectShows(window, kShown);
        EXPECT_NE(text(window.EditF()).find("0009  "), std::string::npos) << "Reset searched the setups again";

        ZR5_Program_Setup_Module::Select_Prg_Program(2, kOther);
        EXPECT_TRUE(window.isVisible());
        expectShows(window, kOther);
        EXPECT_EQ(text(window.EditF()), "");

        editState().CUR_CHANNEL = 2;
        editState().CUR_Prg[2] = kShown;
        ProgramDisplay::Receive_ROM_Prog_Comm_Cur(kShown);
        EXPECT_TRUE(window.isVisible());
        expectShows(window, kShown);

        ZR5_Program_Setup_Module::Select_Prg_Program(3, 1500);  // an empty program: the window keeps its content
        expectShows(window, kShown);
        window.close();
    });
    EXPECT_TRUE(ran);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProgPropWindow::existing(), nullptr) << "the window goes when it closes";
    ZR5_Program_Setup_Module::Select_Prg_Program(2, kOther);
    EXPECT_EQ(ProgPropWindow::existing(), nullptr) << "a closed window is not made again by a selection";
}

TEST_F(PropertiesWindow, ALibraryProgramShowsNoSetupsAndItsResetKeepsTheContent) {
    ObjProgramClass library;
    library.DATA = programBytes("Lib Pad", 1);
    ProgramProperties::ShowStored(0);  // no stored program has id 0: nothing opens
    EXPECT_EQ(ProgPropWindow::existing(), nullptr);

    bool shown = false;
    QTimer::singleShot(0, [&] {
        ProgPropWindow* window = ProgPropWindow::existing();
        ASSERT_NE(window, nullptr);
        shown = window->isVisible();
        EXPECT_EQ(window->LAstChecked(), 0);
        EXPECT_EQ(window->LCD().Caption[0].toStdString(), "Lib Pad");
        EXPECT_EQ(text(window->EditF()), "");
        EXPECT_EQ(window->pbAR().VAlue(), 0) << "no search, no progress";
        const QString before = window->EditP().toPlainText();
        window_clicks::click(window->ResetB());
        EXPECT_EQ(window->EditP().toPlainText(), before);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &escape);
        EXPECT_FALSE(window->isVisible()) << "Escape closes the window";
    });
    ProgramPropertyView::DisplayProgramProperty(library, 0);
    EXPECT_TRUE(shown);
}

}  // namespace program_properties_window_test
