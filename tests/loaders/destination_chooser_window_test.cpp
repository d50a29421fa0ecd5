/*
 * Opens the modal ObjSelect window on a store and an arrangement record, works it with synthetic
 * keys and clicks, and checks both what it shows and the code it returns. Because ShowMe blocks
 * until the window closes, the checks run in a zero-delay timer queued beforehand, and each such
 * callback has to end by closing the window. Names come from the store that the fixture puts into
 * the global edit state. Ids are one-based and list rows zero-based, so id 123 sits in row 122.
 * The last test takes the route through the change hub instead of calling ObjSelect directly.
 */
#include "loaders/arrangement/destination_chooser_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/setup_arrange.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"

namespace destination_chooser_window_test {
namespace {

class DestinationChooserWindowTest : public ::testing::Test {
protected:
    // The edit state only borrows the store. TearDown clears the pointer before the fixture's
    // members are destroyed, so the global doesn't point at a freed store between tests.
    void SetUp() override { editState().ZR5OBJ = store.get(); }
    void TearDown() override { editState().ZR5OBJ = nullptr; }

    // Runs ShowMe while `act` works on the chooser once it is shown; `ran` tells it was.
    int answer(std::string_view tag, int currentId, const std::function<void(ObjSelect&)>& act) {
        bool ran = false;
        // The timer can't fire until ShowMe spins its event loop, so it has to be queued first. A
        // failed ASSERT_NE leaves just the lambda, with ran still false.
        QTimer::singleShot(0, [&ran, act] {
            ObjSelect* dialog = ObjSelect::shown();
            ASSERT_NE(dialog, nullptr);
            ran = dialog->isVisible();
            act(*dialog);
        });
        const int code = ObjSelect::ShowMe(record, tag, currentId, "Row text");
        EXPECT_TRUE(ran);
        EXPECT_EQ(ObjSelect::shown(), nullptr) << "closing destroys it";
        return code;
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    SetupArrangeClass record;
};

// sendEvent delivers the press synchronously and straight to the widget, so keyboard focus doesn't
// matter; no release follows.
void key(QWidget& w, int k, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &press);
}

// Uses the character code as key code, which holds for digits because Qt::Key_0 to Qt::Key_9 equal
// their ASCII values. Lower-case letters would need mapping, as Qt's letter keys carry the
// upper-case codes.
void type(QLineEdit& field, const QString& text) {
    for (const QChar c : text) key(field, c.unicode(), QString(c));
}

QString cell(const QTableView& list, int row, int column) {
    return list.model()->index(row, column).data().toString();
}

int selectedRow(const QTableView& list) {
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

TEST_F(DestinationChooserWindowTest, OpensModalWithItsControlsAtTheirPlacesOnTheCurrentId) {
    store->Program.write(test_seam::key, 123).CopyFrom(arrangement_fixture::programBytes({.name = "Stored 123"}));
    store->Program.write(test_seam::key, 1100).CopyFrom(arrangement_fixture::programBytes({.name = "Grand"}));
    // Object 1100 is to move to 124, so its name is expected in the Destination column of row 123,
    // while row 1099 keeps it in the Object column with an empty destination.
    record.IDP_PN[0] = 1100;
    record.nIDP_PN[0] = 124;
    const int code = answer("PROG_", 123, [](ObjSelect& d) {
        EXPECT_EQ(d.windowTitle(), "Select new destination...");
        EXPECT_EQ(d.size(), QSize(390, 396));
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "not resizable";
        EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);

        struct Place { QWidget* widget; QRect rect; QString text; };
        // Text is compared only for labels and buttons. The entry field and the list match neither
        // cast, so their text here goes unread and the field gets its own check below.
        const Place places[] = {
            {d.NewD(), {3, 0, 384, 16}, "0123    Stored 123"},
            {d.CurD2(), {0, 14, 112, 16}, "With:"},
            {d.EFT(), {290, 11, 80, 22}, "123"},
            {d.CurD(), {3, 28, 384, 16}, "0123    Row text"},
            {d.ListB(), {0, 47, 390, 257}, ""},
            {d.SeqUU(), {183, 314, 196, 18}, "Assign IDs to Empty Locations"},
            {d.SeqP(), {183, 341, 196, 18}, "Select and make it sequential"},
            {d.CanP(), {183, 368, 80, 18}, "Cancel"},
            {d.SelP(), {299, 368, 80, 18}, "Select"},
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.widget->objectName().toStdString());
            EXPECT_EQ(p.widget->geometry(), p.rect);
            if (auto* label = qobject_cast<QLabel*>(p.widget)) {
                EXPECT_EQ(label->text(), p.text);
            }
            if (auto* button = qobject_cast<QPushButton*>(p.widget)) {
                EXPECT_EQ(button->text(), p.text);
            }
        }
        EXPECT_EQ(d.EFT()->text(), "123");
        EXPECT_TRUE(d.NewD()->font().bold());
        EXPECT_TRUE(d.CurD()->font().bold());
        EXPECT_TRUE(d.CurD2()->alignment().testFlag(Qt::AlignHCenter));
        EXPECT_TRUE(d.SelP()->isDefault());
        EXPECT_FALSE(d.CanP()->isDefault());

        QTableView& list = *d.ListB();
        ASSERT_EQ(list.model()->rowCount(), 2048);
        ASSERT_EQ(list.model()->columnCount(), 3);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(list.model()->headerData(c, Qt::Horizontal).toString(), QStringList({"ID#", "Object", "Destination"})[c]);
        EXPECT_EQ(list.columnWidth(0), 50);
        EXPECT_EQ(list.columnWidth(1), 180);
        EXPECT_EQ(list.columnWidth(2), list.viewport()->width() - 50 - 180);
        EXPECT_EQ(selectedRow(list), 122);
        EXPECT_EQ(cell(list, 122, 0), "0123");
        EXPECT_EQ(cell(list, 122, 1), "Stored 123");
        EXPECT_EQ(cell(list, 123, 2), "Grand");
        EXPECT_TRUE(list.model()->index(123, 2).data(Qt::FontRole).value<QFont>().italic());
        EXPECT_EQ(cell(list, 1099, 2), "");
        EXPECT_EQ(cell(list, 1099, 1), "Grand");
        EXPECT_EQ(list.model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xF1, 0xF6, 0xFE));
        EXPECT_EQ(list.model()->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

        const QImage shot = d.grab().toImage();
        EXPECT_TRUE(shot.save("/tmp/destination_chooser_window.png"));

        // QDialog closes on Escape by default, so staying visible has to be checked while the
        // window is open. Return comes last because it ends the modal loop.
        key(d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Escape presses no button";
        key(*d.EFT(), Qt::Key_Return);
    });
    EXPECT_EQ(code, 123) << "Return presses Select";
}

// Opened on id 5, Select gives the id itself, the sequential button adds 10000 to it (10005), and
// the assign button gives 777777. Cancel and the close box both give -1, so a caller can't tell
// them apart.
TEST_F(DestinationChooserWindowTest, EachWayOfClosingEndsShowMeWithItsCode) {
    struct Case {
        const char* name;
        std::function<void(ObjSelect&)> act;
        int code;
    };
    const Case cases[] = {
        {"Select", [](ObjSelect& d) { window_clicks::click(*d.SelP()); }, 5},
        {"Cancel", [](ObjSelect& d) { window_clicks::click(*d.CanP()); }, -1},
        {"sequential", [](ObjSelect& d) { window_clicks::click(*d.SeqP()); }, 10005},
        {"assign", [](ObjSelect& d) { window_clicks::click(*d.SeqUU()); }, 777777},
        {"close box", [](ObjSelect& d) { d.close(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer("INSRT", 5, c.act), c.code);
    }
}

TEST_F(DestinationChooserWindowTest, TypedKeysMoveTheSelectionAndADoubleClickTakesARow) {
    const int typed = answer("PROG_", 123, [](ObjSelect& d) {
        d.EFT()->selectAll();
        type(*d.EFT(), "007");
        EXPECT_EQ(d.EFT()->text(), "007");
        EXPECT_EQ(selectedRow(*d.ListB()), 6);
        d.EFT()->selectAll();
        // The selection follows the keys as they arrive: 3, 30, 300. At 3000 the number passes the
        // 2048 programs, so the text changes but the selection stays on id 300, and that is what
        // Select returns.
        type(*d.EFT(), "3000");
        EXPECT_EQ(d.EFT()->text(), "3000");
        EXPECT_EQ(selectedRow(*d.ListB()), 299);
        EXPECT_EQ(d.NewD()->text(), "0300    ");
        window_clicks::click(*d.SelP());
    });
    EXPECT_EQ(typed, 300);

    const int clicked = answer("Lr ALG ", 1, [](ObjSelect& d) {
        QTableView& list = *d.ListB();
        const QPoint at = list.visualRect(list.model()->index(3, 1)).center();
        window_clicks::clickAt(*list.viewport(), at);
        EXPECT_EQ(d.EFT()->text(), "4");
        EXPECT_EQ(d.NewD()->text(), "0004    ");
        // The double click accepts id 4 and closes the window, which is why it is the last step.
        widget_events::mouse(*list.viewport(), QEvent::MouseButtonDblClick, at);
    });
    EXPECT_EQ(clicked, 4);
}

TEST_F(DestinationChooserWindowTest, AHeaderPressLeavesTheRowsInIdOrder) {
    // The row count follows the tag: AUX1 offers 7000 ids where PROG_ offers 2048, so id 7000 is
    // the last row, 6999.
    const int code = answer("AUX1", 7000, [](ObjSelect& d) {
        QTableView& list = *d.ListB();
        ASSERT_EQ(list.model()->rowCount(), 7000);
        EXPECT_EQ(selectedRow(list), 6999);
        QHeaderView& header = *list.horizontalHeader();
        for (int c = 0; c < 3; ++c) window_clicks::clickAt(*header.viewport(), {header.sectionViewportPosition(c) + 10, 5});
        EXPECT_EQ(cell(list, 0, 0), "0001");
        EXPECT_EQ(cell(list, 6999, 0), "7000");
        EXPECT_EQ(selectedRow(list), 6999);
        window_clicks::click(*d.SelP());
    });
    EXPECT_EQ(code, 7000);
}

TEST_F(DestinationChooserWindowTest, TheArrangementReachesTheChooserThroughTheChangeHub) {
    ObjSelectChooser chooser;
    changeHub().attach<Arrangement::DestinationChooser>(&chooser);
    QTimer::singleShot(0, [] {
        ASSERT_NE(ObjSelect::shown(), nullptr);
        EXPECT_EQ(ObjSelect::shown()->CurD()->text(), "0042    Chain");
        window_clicks::click(*ObjSelect::shown()->SeqP());
    });
    EXPECT_EQ(changeHub().view<Arrangement::DestinationChooser>()->ShowMe(record, "Lr INS ", 42, "Chain"), 10042);
    // The hub was given the address of a local object, so it has to be detached before the test
    // returns.
    changeHub().detach<Arrangement::DestinationChooser>(&chooser);
}

}  // namespace
}  // namespace destination_chooser_window_test
