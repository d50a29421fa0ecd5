// The SysEx request builder "sys-ex-o-rama" (SOR) and the command builder "sys-ex-com-o-rama"
// (SORC) on the offscreen screen: each opens with its fields in their column and order, the
// selections of its open step and 128 rows in every field; a press of a send button sends the
// bytes of the selected rows, a field without a row is refused by name; a domain change refills
// the request builder's segment and instance fields; closing discards the window. One screenshot
// of each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/developer_windows.h"
#include "support/byte_literals.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"
#include "widgets/widget_events.h"

namespace sysex_builder_windows_test {

using test_support::bytes;

// Looks the window up by its short name and shows it. While a window of that name is open the same
// one comes back, with its current selections; after closeAndDiscard the next call yields a new
// one in its opening state.
QWidget& builder(const char* name) {
    QWidget* window = Devtools::developerWindow(name);
    window->show();
    return *window;
}

// Finds a field by its Qt object name. A wrong name is reported here, with the name in the failure
// text.
QComboBox& combo(QWidget& window, const char* name) {
    auto* box = window.findChild<QComboBox*>(name);
    EXPECT_NE(box, nullptr) << name;
    return *box;
}

QLabel& label(QWidget& window, const char* name) { return *window.findChild<QLabel*>(name); }

// The ASSERT leaves only this helper, so a caller carries on after a failed save. The colour count
// catches a window that was grabbed without being painted, which would still save without error.
void saveShot(QWidget& window, const char* file) {
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath(file)));
    EXPECT_GT(widget_events::colourCount(shot), 2U) << "not blank";
}

// Every field beside its label, one row under the other in the order given.
void expectColumnInOrder(QWidget& window, const std::vector<std::pair<const char*, const char*>>& rows) {
    // Starts below zero so that a first field at top 0 still counts as lower than its predecessor.
    int lastTop = -1;
    for (const auto& [field, text] : rows) {
        // The second string of each pair is the label's object name, not its caption.
        QLabel& l = label(window, text);
        const QRect box = combo(window, field).geometry();
        // QRect::right() is the last pixel inside the label (left 10, width 50 gives 59), so the
        // strict comparison rules out even one shared pixel column.
        EXPECT_LT(l.geometry().right(), box.left()) << field << ": its label at its left";
        EXPECT_EQ(l.geometry().top(), box.top()) << field << ": on its label's row";
        EXPECT_GT(box.top(), lastTop) << field << ": below the field before it";
        EXPECT_TRUE(l.font().bold()) << field;
        lastTop = box.top();
    }
}

// These labels exist in the window but are explicitly hidden. isHidden() tells that apart from a
// child that is merely not visible because its parent is not shown.
void expectHiddenLabels(QWidget& window) {
    for (const char* name : {"StaticText9", "StaticText10", "StaticText11", "StaticText12"}) {
        EXPECT_TRUE(label(window, name).isHidden()) << name;
    }
    EXPECT_EQ(label(window, "StaticText9").text(), "Message Sent:");
}

// Closing leaves the deletion queued as a deferred delete, and no event loop runs here to carry it
// out, so the queue is flushed by hand. Afterwards the reference passed in, and each field or
// button taken from it, is dangling; fetch the window again through builder.
void closeAndDiscard(QWidget& window) {
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SysexRequestBuilderWindow, OpensWithItsFieldsInPlace) {
    QWidget& w = builder("SOR");
    EXPECT_EQ(w.windowTitle(), "sys-ex-o-rama");
    EXPECT_EQ(w.size(), QSize(315, 420));
    EXPECT_EQ(w.minimumSize(), QSize(64, 64));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The numbers in the object names do not follow the screen: ComboBox1 belongs to StaticText2
    // and ComboBox2 to StaticText1, and FunBox pairs with StaticText13. The order of the list is
    // the order from top to bottom.
    expectColumnInOrder(w, {{"ComboBox1", "StaticText2"}, {"ComboBox2", "StaticText1"}, {"DomBox", "StaticText8"},
                            {"ComboBox3", "StaticText3"}, {"ComboBox4", "StaticText4"}, {"ModeBox", "StaticText5"},
                            {"SegBox", "StaticText6"}, {"InstBox", "StaticText7"}, {"FunBox", "StaticText13"}});
    EXPECT_EQ(label(w, "StaticText13").text(), "Function");
    // The wide fields are two and a half times the narrow ones. Multiplying both sides keeps this
    // in whole numbers: widths of 60 and 150 both give 300.
    EXPECT_EQ(combo(w, "DomBox").width() * 2, combo(w, "ComboBox1").width() * 5) << "wide fields";
    auto* send = w.findChild<QPushButton*>("PushButton1");
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->text(), "Send Request");
    EXPECT_GT(send->geometry().top(), combo(w, "FunBox").geometry().bottom()) << "below the Function row";
    EXPECT_LE(send->geometry().bottom(), 420);
    expectHiddenLabels(w);

    // One row for each value a MIDI data byte can hold, 0 to 127, so a row's index is the byte
    // that is sent.
    for (const char* field : {"ComboBox1", "ComboBox2", "DomBox", "ComboBox3", "ComboBox4", "ModeBox", "SegBox",
                              "InstBox", "FunBox"}) {
        EXPECT_EQ(combo(w, field).count(), 128) << field;
    }
    // A row without a name shows its number in three decimal digits and then in hex: 24 is 18 hex.
    // A named row shows the name, an equals sign and the number.
    EXPECT_EQ(combo(w, "ComboBox1").currentText(), "024  (18)");
    EXPECT_EQ(combo(w, "DomBox").currentText(), "domain_prog_edit= 2");
    EXPECT_EQ(combo(w, "SegBox").currentText(), "Program Setup= 0");
    EXPECT_EQ(combo(w, "InstBox").currentText(), "Layer 1= 0");
    EXPECT_EQ(combo(w, "FunBox").currentText(), "Request= 0");
    EXPECT_EQ(combo(w, "ModeBox").currentText(), "Channel Edit= 0");
    saveShot(w, "sysex_request_builder.png");
}

TEST(SysexRequestBuilderWindow, SendRequestSendsTheSelectedRows) {
    test_support::SentMidi sent;
    QWidget& w = builder("SOR");
    auto& send = *w.findChild<QPushButton*>("PushButton1");
    // The first press comes before any change, so it proves that the opening selections alone form
    // a complete message.
    window_clicks::click(send);
    combo(w, "ComboBox3").setCurrentIndex(1);
    combo(w, "ComboBox4").setCurrentIndex(5);
    combo(w, "ModeBox").setCurrentIndex(32);
    window_clicks::click(send);
    ASSERT_EQ(sent.messages.size(), 2U);
    // Twelve bytes: F0, 07, model 18 hex (row 24), device 0, domain 2, six field bytes and F7.
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0, 0x02, 0, 0, 0, 0, 0, 0, 0xF7}));
    // Rows 1, 5 and 32 land at positions 5, 6 and 7, the last as 20 hex; the three fields after
    // them stay 0.
    EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0, 0x02, 0x01, 0x05, 0x20, 0, 0, 0, 0xF7}));
}

TEST(SysexRequestBuilderWindow, ADomainChangeRefillsOnlySegmentAndInstance) {
    QWidget& w = builder("SOR");
    // Each field leaves its opening row first. Otherwise a field that was wrongly reset to row 0
    // would look the same as one that was left alone, and the reset of segment and instance could
    // not be seen.
    combo(w, "ComboBox3").setCurrentIndex(7);
    combo(w, "ModeBox").setCurrentIndex(32);
    combo(w, "FunBox").setCurrentIndex(9);
    combo(w, "SegBox").setCurrentIndex(3);
    combo(w, "InstBox").setCurrentIndex(4);

    combo(w, "DomBox").setCurrentIndex(13);
    EXPECT_EQ(combo(w, "SegBox").itemText(0), "ChainBase = 0");
    // Only some rows of a domain have names; the others fall back to the number form.
    EXPECT_EQ(combo(w, "SegBox").itemText(2), "002  (2)");
    // The name counts boxes from 1 while the row, and so the byte, counts from 0.
    EXPECT_EQ(combo(w, "InstBox").itemText(12), "FX BOX 13= 12");
    EXPECT_EQ(combo(w, "SegBox").currentIndex(), 0);
    EXPECT_EQ(combo(w, "InstBox").currentIndex(), 0);
    EXPECT_EQ(combo(w, "ComboBox3").currentIndex(), 7);
    EXPECT_EQ(combo(w, "ModeBox").currentIndex(), 32);
    EXPECT_EQ(combo(w, "FunBox").currentIndex(), 9);

    // Row 0 of both fields has no name in this domain. Its number form shows that the names of
    // domain 13 were removed and not merely written over where new ones exist.
    combo(w, "DomBox").setCurrentIndex(12);
    EXPECT_EQ(combo(w, "SegBox").itemText(0), "000  (0)");
    EXPECT_EQ(combo(w, "InstBox").itemText(0), "000  (0)");
    // A refill that appended rows would show here as more than 128, and a second completion could
    // move the named row away from index 0.
    EXPECT_EQ(combo(w, "FunBox").count(), 128) << "the function field is completed once";
    EXPECT_EQ(combo(w, "FunBox").findText("Request= 0"), 0);
    EXPECT_EQ(combo(w, "FunBox").itemText(1), "001  (1)");

    combo(w, "DomBox").setCurrentIndex(-1);
    EXPECT_EQ(combo(w, "SegBox").count(), 128) << "no domain: the fields keep their rows";
}

// Typing into a field and pressing Return: a text that matches a row selects it (a domain typed so
// runs the domain change), any other text keeps the row selected before.
void typeInto(QComboBox& box, const QString& text) {
    // The key goes straight to the line edit, so the field needs no keyboard focus. sendEvent
    // handles it before returning, which lets the caller check the selection on the next line; it
    // also leaves the event on the stack with its owner, where postEvent would try to delete it.
    box.lineEdit()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box.lineEdit(), &press);
}

TEST(SysexRequestBuilderWindow, TypedTextSelectsOnlyARowItMatches) {
    test_support::SentMidi sent;
    QWidget& w = builder("SOR");
    // The whole row text is typed, number included. Checking SegBox next proves that the domain
    // change ran and not just that the index moved.
    typeInto(combo(w, "DomBox"), "domain_chain_edit= 13");
    EXPECT_EQ(combo(w, "DomBox").currentIndex(), 13);
    EXPECT_EQ(combo(w, "SegBox").itemText(0), "ChainBase = 0");
    typeInto(combo(w, "ComboBox3"), "bank five");
    EXPECT_EQ(combo(w, "ComboBox3").currentIndex(), 0);
    // An editable QComboBox by default inserts typed text as a new row on Return; that would make
    // 129 rows and an index that is no data byte.
    EXPECT_EQ(combo(w, "ComboBox3").count(), 128) << "typing adds no row";
    window_clicks::click(*w.findChild<QPushButton*>("PushButton1"));
    ASSERT_EQ(sent.messages.size(), 1U);
    // Domain 13 is sent as 0D. Byte 5 is still 0, because the unmatched text left ComboBox3 on its
    // row.
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0, 0x0D, 0, 0, 0, 0, 0, 0, 0xF7}));
}

TEST(SysexRequestBuilderWindow, AFieldWithoutARowIsRefusedByName) {
    test_support::SentMidi sent;
    test_support::ScriptedMenus shown;
    QWidget& w = builder("SOR");
    // Two fields are emptied for each press, yet each press shows one text: the check stops at the
    // first field it finds without a row.
    combo(w, "ComboBox1").setCurrentIndex(-1);
    combo(w, "ComboBox2").setCurrentIndex(-1);
    window_clicks::click(*w.findChild<QPushButton*>("PushButton1"));
    // Model and device get their rows back, so the second press passes their checks and reaches
    // the later fields.
    combo(w, "ComboBox1").setCurrentIndex(24);
    combo(w, "ComboBox2").setCurrentIndex(0);
    combo(w, "SegBox").setCurrentIndex(-1);
    combo(w, "InstBox").setCurrentIndex(-1);
    window_clicks::click(*w.findChild<QPushButton*>("PushButton1"));
    // The texts are compared exactly, odd spellings included, and in the order of the presses.
    EXPECT_EQ(shown.dialogs.messages, (std::vector<std::string>{"Select Model!", "Select Instl!"}));
    EXPECT_TRUE(sent.messages.empty());
}

TEST(SysexRequestBuilderWindow, ClosingDiscardsItsSelections) {
    QWidget* first = &builder("SOR");
    // Row 1 differs from the opening row 2, so a kept window and a newly made one can be told
    // apart.
    combo(*first, "DomBox").setCurrentIndex(1);
    Devtools::showDeveloperWindow("SOR");
    EXPECT_EQ(Devtools::developerWindow("SOR"), first) << "one window, shown with its state";
    EXPECT_EQ(combo(*first, "DomBox").currentIndex(), 1);
    closeAndDiscard(*first);
    // The pointer held in first is no longer valid here; the window has to be asked for again.
    QWidget& again = builder("SOR");
    EXPECT_EQ(combo(again, "DomBox").currentIndex(), 2);
    EXPECT_EQ(combo(again, "SegBox").currentText(), "Program Setup= 0");
}

// The seven send buttons, by member index.
std::vector<QPushButton*> sendButtons(QWidget& w) {
    // All the buttons share one object name and differ only in their "index" property. The order
    // of findChildren follows the child list, so sorting by the property is what makes buttons[k]
    // member k.
    auto buttons = w.findChildren<QPushButton*>("PushB");
    std::sort(buttons.begin(), buttons.end(), [](const QPushButton* a, const QPushButton* b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return {buttons.begin(), buttons.end()};
}

// The six data fields, by member index.
std::vector<QComboBox*> dataFields(QWidget& w) {
    // The same scheme as the send buttons: after sorting, element n is the field labelled Data n +
    // 1.
    auto fields = w.findChildren<QComboBox*>("ComboD");
    std::sort(fields.begin(), fields.end(), [](const QComboBox* a, const QComboBox* b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return {fields.begin(), fields.end()};
}

TEST(SysexCommandBuilderWindow, OpensWithItsFieldsAndButtonsInPlace) {
    QWidget& w = builder("SORC");
    EXPECT_EQ(w.windowTitle(), "sys-ex-com-o-rama");
    EXPECT_EQ(w.size(), QSize(485, 355));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    expectColumnInOrder(w, {{"ComboBox1", "StaticText2"}, {"ComboBox2", "StaticText1"}, {"DomBox", "StaticText8"}});
    const auto data = dataFields(w);
    const auto buttons = sendButtons(w);
    ASSERT_EQ(data.size(), 6U);
    ASSERT_EQ(buttons.size(), 7U);
    // Listed by hand because the label names jump from StaticText4 to StaticText13.
    const char* dataLabels[] = {"StaticText3", "StaticText4", "StaticText13", "StaticText14", "StaticText15",
                                "StaticText16"};
    for (std::size_t n = 0; n < data.size(); ++n) {
        EXPECT_EQ(label(w, dataLabels[n]).text().toStdString(), "Data " + std::to_string(n + 1));
        EXPECT_EQ(label(w, dataLabels[n]).geometry().top(), data[n]->geometry().top()) << n;
        EXPECT_EQ(data[n]->count(), 128);
        EXPECT_EQ(data[n]->currentIndex(), 0);
    }
    EXPECT_GT(data[0]->geometry().top(), combo(w, "DomBox").geometry().top());
    EXPECT_EQ(combo(w, "DomBox").width() * 2, combo(w, "ComboBox1").width() * 5) << "wide domain field";
    EXPECT_EQ(buttons[0]->geometry().top(), combo(w, "DomBox").geometry().top()) << "member 0 on the Domain row";
    // Member k stands on the row of the last data field it sends, so member 1 is beside data[0]
    // and member 6 beside data[5]. Member 0 sends no data and is checked on the Domain row above.
    for (std::size_t k = 1; k < buttons.size(); ++k) {
        EXPECT_EQ(buttons[k]->text(), "Send Request");
        EXPECT_EQ(buttons[k]->geometry().top(), data[k - 1]->geometry().top()) << "member " << k;
        EXPECT_GT(buttons[k]->geometry().left(), combo(w, "DomBox").geometry().right()) << "in a column at the right";
        EXPECT_LE(buttons[k]->geometry().right(), 485);
        EXPECT_LE(buttons[k]->geometry().bottom(), 355);
    }
    expectHiddenLabels(w);
    EXPECT_EQ(combo(w, "ComboBox1").currentIndex(), 24);
    EXPECT_EQ(combo(w, "ComboBox2").currentIndex(), 0);
    EXPECT_EQ(combo(w, "DomBox").currentText(), "domain_prog_edit= 2");
    saveShot(w, "sysex_command_builder.png");
}

TEST(SysexCommandBuilderWindow, EachButtonSendsTheBytesUpToItsRow) {
    test_support::SentMidi sent;
    QWidget& w = builder("SORC");
    const auto buttons = sendButtons(w);
    window_clicks::click(*buttons[0]);
    const auto data = dataFields(w);
    // Each field gets its own value, 1 to 6, so a missing, doubled or swapped byte shows in the
    // message.
    for (int n = 0; n < 6; ++n) data[static_cast<std::size_t>(n)]->setCurrentIndex(n + 1);
    window_clicks::click(*buttons[6]);
    // Pressed after member 6, the shorter message also shows that nothing is carried over from the
    // longer one.
    window_clicks::click(*buttons[3]);
    combo(w, "DomBox").setCurrentIndex(100);
    window_clicks::click(*buttons[1]);
    ASSERT_EQ(sent.messages.size(), 4U);
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0, 0x02, 0xF7}));
    EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0, 0x02, 1, 2, 3, 4, 5, 6, 0xF7}));
    EXPECT_EQ(sent.messages[2], bytes({0xF0, 0x07, 0x18, 0, 0x02, 1, 2, 3, 0xF7}));
    // Domain row 100 is 64 hex, and member 1 adds just the first data byte.
    EXPECT_EQ(sent.messages[3], bytes({0xF0, 0x07, 0x18, 0, 0x64, 1, 0xF7}));
    EXPECT_EQ(data[0]->currentIndex(), 1) << "a domain change leaves the data fields alone";
}

TEST(SysexCommandBuilderWindow, AFieldWithoutARowIsRefusedAndClosingRestoresTheOpening) {
    test_support::SentMidi sent;
    test_support::ScriptedMenus shown;
    QWidget& w = builder("SORC");
    const auto buttons = sendButtons(w);
    // Index 1 is the field labelled Data 2. Member 1 does not send it and goes through; member 2
    // does and is refused.
    dataFields(w)[1]->setCurrentIndex(-1);
    window_clicks::click(*buttons[1]);
    window_clicks::click(*buttons[2]);
    for (const char* field : {"ComboBox1", "ComboBox2", "DomBox"}) combo(w, field).setCurrentIndex(-1);
    window_clicks::click(*buttons[0]);
    // Three presses give two texts. The last press finds model, device and domain all empty and
    // names only the model.
    EXPECT_EQ(shown.dialogs.messages, (std::vector<std::string>{"Select Data 2!", "Select Model!"}));
    ASSERT_EQ(sent.messages.size(), 1U) << "button 1 does not send data 2";
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0, 0x02, 0, 0xF7}));

    // This destroys the buttons and data fields too, so the fields are collected anew from the new
    // window.
    closeAndDiscard(w);
    QWidget& again = builder("SORC");
    EXPECT_EQ(combo(again, "ComboBox1").currentIndex(), 24);
    EXPECT_EQ(combo(again, "DomBox").currentIndex(), 2);
    for (QComboBox* field : dataFields(again)) EXPECT_EQ(field->currentIndex(), 0);
}

}  // namespace sysex_builder_windows_test
