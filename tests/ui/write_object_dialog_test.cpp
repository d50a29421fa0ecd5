// The write-object window offscreen: its controls at their places, the list and the typed id kept
// in step, Write and Cancel routed to the logic, and one screenshot.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "app/start/qt_app_windows.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/store/object_store.h"
#include "ui/write/write_object_dialog.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

// Types the text into the field, one key press at a time.
void type(QWidget& field, const QString& text) {
    // Each character goes out as a key press with key code 0 and only its text, so the field
    // inserts it by that text. The event is sent straight to the field and handled before the call
    // returns, so no focus or event loop is needed. Typing "45" therefore applies id 4 first and
    // then 45.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
    }
}

// Builds object data as a name field of exactly 20 bytes, zero-filled or cut, followed by the
// body: named("Groove", 4) gives 6 letters, 14 zeros and 4 bytes of 'p', 24 in all.
ByteBuffer named(const std::string& name, std::size_t bodyLength) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(bodyLength, 'p'));
}

class WriteObjectWindowTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        MIDI_Module::Set_OnOffLine(false);  // off line unless a test says otherwise
        store = std::make_unique<ZR5Class>();
        // Stored under id 2, so the name has to show up in list row 1, since rows count from 0 and
        // ids from 1.
        store->Patt_Vel.write(test_seam::key, 2).CopyFrom(named("Groove", 4));
        editState().ZR5OBJ = store.get();
        window = &WriteObj::instance();
        // Id 0 stands for no given destination and opens on id 1, which is why the tests expect
        // "As ID# 1" and find the write under id 1.
        window->fill(0, 164, 0, named("Mine", 4), "Mine");
    }
    void TearDown() override {
        // The edit state outlives the fixture's store, so its raw pointer is cleared before the
        // store is destroyed.
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    std::unique_ptr<ZR5Class> store;
    // Not owned. After closing, the window is deleted by a deferred delete, and this pointer must
    // not be used from then on.
    WriteObj* window = nullptr;
};

TEST_F(WriteObjectWindowTest, OpensWithItsControlsInPlaceAndLooksRight) {
    EXPECT_EQ(&WriteObj::instance(), window);
    EXPECT_EQ(window->size(), QSize(603, 202));
    EXPECT_EQ(window->windowTitle(), "Save Velocity Pattern to the ZR5");
    EXPECT_EQ(window->DestCap->text(), "Destination:");
    EXPECT_EQ(window->DestID->text(), "As ID# 1");
    EXPECT_TRUE(window->DestID->font().bold());
    EXPECT_EQ(window->NameText->text(), "Mine");
    EXPECT_TRUE(window->WriteB->isDefault());
    ASSERT_EQ(window->BankList->topLevelItemCount(), 2560);
    EXPECT_EQ(window->BankList->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(window->BankList->topLevelItem(1)->text(1), "Groove");
    EXPECT_EQ(window->BankList->topLevelItem(2559)->text(0), "2560");
    // The destination is already id 1, yet no row is selected until one is picked or an id is
    // typed.
    EXPECT_EQ(window->BankList->currentItem(), nullptr);
    // Left half: destination line over the list; right half: name, then the buttons, Write last.
    EXPECT_LT(window->BankList->geometry().right(), window->NameText->geometry().left());
    EXPECT_LT(window->CancelB->geometry().right(), window->WriteB->geometry().left());

    window->show();
    const QImage shot = window->grab().toImage();
    shot.save("/tmp/write_object_dialog.png");
    EXPECT_EQ(shot.size(), QSize(603, 202));
    // Compares a pixel near the window's corner with one at the list's centre; equal colours would
    // mean that the list was not painted.
    EXPECT_NE(shot.pixel(5, 5), shot.pixel(window->BankList->geometry().center()));
}

TEST_F(WriteObjectWindowTest, TypedIdAndListFollowEachOther) {
    type(*window->EFT, "45");
    EXPECT_EQ(window->logic().PNX(), 45);
    // Id 45 sits in row 44, one less than the id.
    EXPECT_EQ(window->BankList->indexOfTopLevelItem(window->BankList->currentItem()), 44);
    EXPECT_EQ(window->DestID->text(), "As ID# 45");
    type(*window->EFT, "x");  // "45x" still reads as 45
    EXPECT_EQ(window->EFT->text(), "45x");

    // Changing the current item from code raises the same signal as a click, so row 1029 becomes
    // id 1030 and its number replaces the typed "45x".
    window->BankList->setCurrentItem(window->BankList->topLevelItem(1029));
    EXPECT_EQ(window->logic().PNX(), 1030);
    EXPECT_EQ(window->EFT->text(), "1030");
    EXPECT_EQ(window->DestID->text(), "As ID# 1030");
}

TEST_F(WriteObjectWindowTest, WriteArmsTheWriteAndCancelClosesWithoutIt) {
    window->show();
    window->NameText->setText("Renamed");
    // The click only arms the write and takes over the name; the store changes when the start
    // delay has run out on the test clock.
    window->WriteB->click();
    EXPECT_TRUE(window->logic().WriteArmed());
    EXPECT_EQ(window->logic().NameText(), "Renamed");
    clock.advance(WriteObject::kStartDelayMs);  // off line: the store takes it and the window closes
    EXPECT_EQ(store->Patt_Vel(1).Name(), "Renamed");
    EXPECT_FALSE(window->isVisible());
    // No event loop runs here, so the deferred delete has to be pushed through by hand. Only then
    // does openInstance() return null and instance() build a new window below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WriteObj::openInstance(), nullptr);

    WriteObj& again = WriteObj::instance();
    again.fill(7, 164, 0, named("Other", 4), "Other");
    again.show();
    again.CancelB->click();
    // Far longer than the start delay, so a write still armed after Cancel would have reached id 7
    // by now.
    clock.advance(1000);
    EXPECT_FALSE(store->Patt_Vel(7).OK());
    EXPECT_TRUE(sent.messages.empty());
}

// The app's windows interface opens the dialog modally and returns when it has closed.
TEST_F(WriteObjectWindowTest, WindowsInterfaceOpensTheModalDialog) {
    // Removes the window that SetUp opened, so that the one seen below comes from the call under
    // test. The fixture's window pointer is dangling from here on.
    delete WriteObj::openInstance();
    QString seen;
    // The modal call does not return until the window closes, so the check and the Cancel click
    // are queued first and run inside its event loop. If no window is open, the text stays empty
    // and the comparison below fails.
    QTimer::singleShot(0, [&seen] {
        if (WriteObj* open = WriteObj::openInstance()) {
            seen = open->windowTitle() + " | " + open->DestID->text();
            open->CancelB->click();
        }
    });
    app::QtAppWindows().WriteObj_ShowMe(300, 163, 0, named("Arp", 4), "Arp");
    EXPECT_EQ(seen, "Save Shift Pattern to the ZR5 | As ID# 300");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WriteObj::openInstance(), nullptr);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
