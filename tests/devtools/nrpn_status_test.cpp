// The parameter message status window "NRPN Mon": its labels, the writes of the organ-mode edits
// while the Debug menu's status switch is on, and the window the first write opens.

#include <gtest/gtest.h>

#include <QLabel>

#include <string>

#include "devtools/nrpn/nrpn_status_model.h"
#include "devtools/nrpn/nrpn_status_window.h"
#include "editing/program/organ/organ_edit_sending.h"
#include "model/program_organ_fixture.h"
#include "support/write_seam.h"

namespace {

// Follows a parameter edit from the sending code to the labels of a small status window. A sent
// edit, with the switch DEBUGNRPN_WIN on, writes a message type and a control index, and the first
// such write creates the window. Later writes reuse that window until it is closed, after which
// existing() gives null and the next write makes a new one. The model and its label table are also
// tested without a window. The thirteen names here are value labels that these writes leave at
// "-".
const char* const kValueLabels[] = {"Dat0", "Dat1", "Dat2", "Dat3", "Dat4", "Dat5", "Dat6",
                                    "Dat7", "DD",   "DS",   "DI",   "DP",   "DV"};

TEST(NrpnStatusModel, WritesReachOnlyTheirLabels) {
    NrpnStatus::Model model;
    EXPECT_EQ(model.text("StaticText2"), "Mess Type:");
    EXPECT_EQ(model.text("StaticText1"), "Control Index:");
    EXPECT_EQ(model.text("DatMT"), "-");
    // A name that is not in the table gives an empty text rather than an error.
    EXPECT_EQ(model.text("nothing"), "");

    // Both calls write DatCI, so the later -3 replaces the "72", while DatMT keeps the type from
    // the first call, trailing space included.
    model.showParameterMessage("NRPN ", "72");
    model.ShowME(-3);
    EXPECT_EQ(model.text("DatMT"), "NRPN ");
    EXPECT_EQ(model.text("DatCI"), "-3");
    for (const char* name : kValueLabels) EXPECT_EQ(model.text(name), "-") << name;

    // The reset puts "-" back into the value labels and must skip the caption labels, which share
    // the same table.
    model.ResetMe();
    EXPECT_EQ(model.text("DatMT"), "-");
    EXPECT_EQ(model.text("DatCI"), "-");
    EXPECT_EQ(model.text("StaticText2"), "Mess Type:") << "the captions stay";
}

TEST(NrpnStatusModel, LabelsSitInsideTheWindowWithoutOverlapping) {
    const auto& labels = NrpnStatus::Labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const platform::Rect& a = labels[i].place;
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.left + a.width, NrpnStatus::kWidth) << labels[i].name;
        EXPECT_LE(a.top + a.height, NrpnStatus::kHeight) << labels[i].name;
        // Starting at i + 1 compares each pair once and no label with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const platform::Rect& b = labels[j].place;
            // Two rectangles are apart if one ends before the other begins in at least one
            // direction. With <=, touching edges pass, which the stacked lines need: a 12 pixel
            // line at top t ends at t + 12, just where the next one starts.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << labels[i].name << " " << labels[j].name;
        }
    }
    // Dat0 to Dat7: eight lines of 12 pixels, indented from the rows above and below.
    for (int n = 0; n < 8; ++n) {
        // Relies on the order of the table: entries 4 to 11 are the eight lines, and entry 12, the
        // one after them, gives the left edge they are indented from.
        const platform::Rect& line = labels[static_cast<std::size_t>(4 + n)].place;
        EXPECT_EQ(line.height, 12);
        EXPECT_EQ(line.top, labels[4].place.top + 12 * n);
        EXPECT_GT(line.left, labels[12].place.left);
    }
}

class ParameterStatusWindowTest : public program_organ_fixture::ProgramOrganBlockTest {
protected:
    // The base set-up runs first, because the lines after it work on the p it provides.
    void SetUp() override {
        ProgramOrganBlockTest::SetUp();
        p.CopyFrom_QH7(test_seam::key, platform::ByteBuffer(92));
        p.BindChannel(0);
        Devtools::installParameterMonitor();  // as the start-up does
    }
    // Call this only while the window exists, since existing() is used without a check. An unknown
    // label name comes back as "(no label)", so it shows up as a failed comparison.
    static std::string shown(const char* name) {
        QLabel* label = Devtools::ParameterStatusWindow::existing()->label(name);
        return label ? label->text().toStdString() : "(no label)";
    }
};

TEST_F(ParameterStatusWindowTest, SwitchOffEditsOpenNothing) {
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 10, true);
    // Proves that the edit really went out, so the missing window below is due to the switch and
    // not to an edit that was never sent.
    EXPECT_FALSE(sent.messages.empty());
    EXPECT_EQ(Devtools::ParameterStatusWindow::existing(), nullptr);
}

TEST_F(ParameterStatusWindowTest, FirstSentEditOpensTheWindowAndLaterEditsWriteIt) {
    transport().DEBUGNRPN_WIN = true;
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 10, false);  // not sent
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 88, 10, true);   // no address: not sent
    // The switch alone opens nothing, and neither do edits that are not sent.
    EXPECT_EQ(Devtools::ParameterStatusWindow::existing(), nullptr);

    // The index 72 reaches DatCI, but the value 10 appears in no label.
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 10, true);
    Devtools::ParameterStatusWindow* window = Devtools::ParameterStatusWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown("DatMT"), "NRPN ");
    EXPECT_EQ(shown("DatCI"), "72");
    for (const char* name : kValueLabels) EXPECT_EQ(shown(name), "-") << name;

    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 73, 10, true);
    EXPECT_EQ(Devtools::ParameterStatusWindow::existing(), window) << "one window at most";
    EXPECT_EQ(shown("DatCI"), "73");

    // The edit of 74 still runs, but with the switch off it must not reach the open window, so 73
    // stays.
    transport().DEBUGNRPN_WIN = false;
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 74, 10, true);
    EXPECT_EQ(shown("DatCI"), "73") << "with the switch off the open window stays as it was";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ParameterStatusWindowTest, ClosedWindowIsMadeAfreshByTheNextWrite) {
    transport().DEBUGNRPN_WIN = true;
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 10, true);
    Devtools::ParameterStatusWindow::existing()->ResetMe();
    EXPECT_EQ(shown("DatCI"), "-");
    Devtools::ParameterStatusWindow::existing()->ShowME(5);
    EXPECT_EQ(shown("DatCI"), "5");
    Devtools::ParameterStatusWindow::existing()->close();
    // Delivers the deferred delete that closing posted, so the window is really gone. That is why
    // the test asks existing() anew each time instead of keeping a pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Devtools::ParameterStatusWindow::existing(), nullptr) << "closing discards the window";
    EXPECT_TRUE(transport().DEBUGNRPN_WIN) << "closing leaves the switch";

    // The switch is still on, so this one write has to create the window and fill both labels.
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 80, 10, true);
    ASSERT_NE(Devtools::ParameterStatusWindow::existing(), nullptr);
    EXPECT_EQ(shown("DatMT"), "NRPN ");
    EXPECT_EQ(shown("DatCI"), "80");
}

TEST_F(ParameterStatusWindowTest, WindowHasThePartsLayout) {
    // This call makes the window by itself, with no edit sent and the switch not set here.
    Devtools::ParameterStatusWindow& window = Devtools::DEBUGNRPN();
    EXPECT_EQ(window.windowTitle(), "NRPN Mon");
    EXPECT_EQ(window.size(), QSize(308, 236));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    for (const NrpnStatus::LabelRow& row : NrpnStatus::Labels()) {
        QLabel* label = window.label(std::string(row.name));
        // Stops the test before a missing label is dereferenced below.
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->geometry(), QRect(row.place.left, row.place.top, row.place.width, row.place.height));
        EXPECT_EQ(label->font().pixelSize(), 11);
        // The text can be neither selected nor copied with mouse or keyboard.
        EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction);
    }
}

}  // namespace
