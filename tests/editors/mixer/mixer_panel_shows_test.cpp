// The mixer panel on the offscreen screen: what its opening sets up (toolbar, channel buttons,
// category captions), how program-common edits come back to the strips, what a channel refresh, a
// program selection and the master volume block's ids show, the window as the mixer's view while it
// is open, and one screenshot with a few channels loaded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "editing/core/views/mixer_views.h"
#include "editing/program/display/mixer_channel_read.h"
#include "editing/program/display/program_common_change.h"
#include "editing/program/display/program_common_in_store.h"
#include "editing/program/display/program_on_channel.h"
#include "editors/mixer/mixer_panel.h"
#include "editors/mixer/mixer_window.h"
#include "mixer_commands_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/parameter_store.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/mixer/channel_button.h"
#include "widgets/mixer/mix_comp.h"
#include "widgets/mixer/status_button.h"
#include "widgets/panels/drawn_labels.h"

namespace mixer_panel_shows_test {

using Widgets::Mixer::MixCompModel;

class MixerPanelShows : public mixer_commands_fixture::MixerCommandsTest {
protected:
    MixerPanelShows() {
        editState().ZR5OBJ = &objects;
        panel = std::make_unique<MixerZR5Class>();
    }
    ~MixerPanelShows() override {
        panel.reset();
        editState().ZR5OBJ = nullptr;
    }
    void storeProgram(int id, const char* name, int category) {
        ObjProgramClass& program = objects.Program.write(test_seam::key, id);
        program.DATA = platform::ByteBuffer(ObjProgramClass::OF_Layer(4));
        program.ReName(platform::ByteBuffer::fromString(name));
        program.ReCatM(category);
    }
    // Channel c's program in edit is `name` in category `category` on id `id`.
    static ZR5ProgClass& inEdit(int channel, int id, const char* name, int category) {
        ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(channel)];
        program.Rename(test_seam::key, name);
        program.SetCategory(test_seam::key, category);
        editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
        return program;
    }
    MixCompModel& strip(int channel) const { return panel->ChnV(channel)->strip(); }
    std::string buttonName(int channel) const { return panel->ChanBut(channel)->button().nCaption; }
    std::string buttonNumber(int channel) const { return panel->ChanBut(channel)->button().xNum; }
    QString category(int channel) const { return panel->MixCat(channel)->CatCap; }

    ZR5Class objects;
    std::unique_ptr<MixerZR5Class> panel;
};

TEST_F(MixerPanelShows, OpeningSetsUpTheToolbarTheChannelButtonsAndTheCategoryCaptions) {
    struct Tool {
        int index;
        const char* caption;
        int code;
        int leftOffset;
    };
    const std::vector<Tool> tools = {
        {2, "Load", 80, 7}, {3, "Save", 81, 7}, {4, "Copy", 82, 6},
        {5, "Paste", 83, 6}, {6, "MIDI", 84, 8}, {7, "Init", 85, 10},
    };
    for (const Tool& t : tools) {
        const Widgets::Mixer::StatusButtonModel& b = panel->ToolB(t.index)->button();
        EXPECT_EQ(b.Caption, t.caption) << t.index;
        EXPECT_EQ(b.CommandFlag, t.code) << t.index;
        EXPECT_EQ(b.leftOffset, t.leftOffset) << t.index;
        EXPECT_EQ(b.BackColor, 0x464646u) << t.index;
        EXPECT_EQ(b.BackColorDn, 0x202020u) << t.index;
        EXPECT_EQ(b.ForeColor, 0xFFC200u) << t.index;
        EXPECT_EQ(b.UpFrame, 0x737373u) << t.index;
        EXPECT_EQ(b.DnFrame, 0x000000u) << t.index;
        EXPECT_EQ(b.Style, 0) << t.index;
        EXPECT_EQ(b.Justific, 36) << t.index;
        EXPECT_EQ(b.FontSize, 11) << "the panel's size after the button's own 12";
        EXPECT_FALSE(b.Value);
    }
    for (int c = 0; c < 16; ++c) {
        const Widgets::Mixer::ChannelButtonModel& b = panel->ChanBut(c)->button();
        EXPECT_EQ(b.ChanNo, c);
        EXPECT_EQ(b.TextFont, "Arial");
        EXPECT_EQ(b.FontSize, 11);
        EXPECT_EQ(b.ForeColor, 0xDDF8F8u);
        EXPECT_FALSE(b.Bold);
        EXPECT_EQ(strip(c).ChanNo, c);
        // Right under the strip: its top 109 + its height 546 + 2.
        EXPECT_EQ(panel->MixCat(c)->geometry(), QRect(6 + 61 * c, 657, 58, 17)) << c;
        EXPECT_EQ(category(c), "");
    }
    EXPECT_EQ(panel->MixCat(16), nullptr);
}

// Whoever edits a program-common value of a channel (a strip, the program editor, Init, a record),
// the strip shows it only once the edit is held.
TEST_F(MixerPanelShows, AnEditComesBackToItsStripAndARefusedOneShowsNothing) {
    MixerChannels::applyAction(3, MixerChannels::actionOf({4, 2, 1, 0}), nullptr);  // Insert output to Sub
    EXPECT_EQ(strip(3).Par_Value[2], 1);
    EXPECT_EQ(strip(2).Par_Value[2], 0) << "only the edited channel's strip";

    panel->xMIX_Parameter(0, 55, -20, true);
    EXPECT_EQ(strip(0).Par_Value[12], -20);
    EXPECT_EQ(held(0, 55), -20);
    forget();
    panel->xMIX_Parameter(0, 55, 30, true);  // above the gain's 24
    EXPECT_EQ(strip(0).Par_Value[12], -20) << "a refused value is not shown";
    EXPECT_EQ(held(0, 55), -20);
    EXPECT_EQ(nrpnCount(), 0u);

    panel->xMIX_Parameter(4, 57, 1, true);  // no control on the strip, applied all the same
    EXPECT_EQ(held(4, 57), 1);

    strip(6).Caption[4] = "old";
    panel->xMIX_Parameter(6, 176, 1, false);
    EXPECT_EQ(strip(6).dbt[4], 1);
    EXPECT_EQ(strip(6).Caption[4], "old") << "a send type alone redraws nothing";
    MixerChannels::applyValue(6, 177, 1);  // the echo of a held send type
    EXPECT_EQ(strip(6).dbt[8], 1);
}

// A value set on the store reaches its channel's strip from the store's announcement alone, and so
// does the send level an aux type resets to 0, beside the type kept in its cell.
TEST_F(MixerPanelShows, AValueSetOnTheStoreReachesItsStrip) {
    ASSERT_EQ(parameter_store::parameterStore().set(New_ProgramModule::CommonKey(5, 58), 10),
              parameter_store::Stored::Taken);  // pan
    EXPECT_EQ(strip(5).Par_Value[11], 10);
    EXPECT_EQ(strip(4).Par_Value[11], 0) << "only its channel's strip";

    MixerChannels::applyValue(5, 86, 50);
    ASSERT_EQ(strip(5).Par_Value[4], 50);
    ASSERT_TRUE(ProgComm_Module::COM_Parameter(5, 176, 1));
    EXPECT_EQ(strip(5).dbt[4], 1);
    EXPECT_EQ(strip(5).Par_Value[4], 0) << "the send level the program now holds";
}

TEST_F(MixerPanelShows, UpChannelShowsTheProgramInEditRedrawsEveryControlAndMovesTheMarker) {
    ZR5ProgClass& program = inEdit(3, 1100, "Warm Pad", 6);
    ProgramInEditWrites::putCommonElement(test_seam::key, program, 86, 40);
    ProgramInEditWrites::putCommonElement(test_seam::key, program, 55, -12);
    ProgramInEditWrites::putCommonElement(test_seam::key, program, 176, 1);
    program.QH7on.write(test_seam::key) = true;
    // The strip already shows 40 on the Aux 1 send, under a caption that went stale.
    strip(3).ValueChanged(4, 40);
    strip(3).Caption[4] = "stale";

    panel->UpChannel(3);
    EXPECT_EQ(panel->pbAR()->VAlue(), 4);
    EXPECT_EQ(buttonNumber(3), "1100");
    EXPECT_EQ(buttonName(3), "Warm Pad");
    EXPECT_EQ(category(3), "Pads");
    EXPECT_EQ(strip(3).dbt[4], 1);
    EXPECT_TRUE(editState().QH7_MODE[3]);
    EXPECT_EQ(strip(3).Par_Value[12], -12);
    EXPECT_EQ(strip(3).Par_mValue[4], 40);
    EXPECT_NE(strip(3).Caption[4], "stale") << "an unchanged value is drawn again";
    for (int k = 0; k < 13; ++k) EXPECT_NE(strip(3).Par_mValue[static_cast<std::size_t>(k)], 999) << k;

    panel->UpChannel(15);
    EXPECT_EQ(panel->pbAR()->VAlue(), 4) << "channel 15 only repaints the marker";
    panel->UpChannel(14);
    EXPECT_EQ(panel->pbAR()->VAlue(), 15);
}

// A program chosen for a channel shows at once with the stored program's own category, not the
// one of the program still in edit.
TEST_F(MixerPanelShows, SetPrgChannelShowsTheStoredProgramsNameAndCategory) {
    inEdit(5, 1024, "Old Piano", 1);
    storeProgram(1030, "Big Brass", 10);
    panel->SetPrgChannel(5, 1030);
    EXPECT_EQ(buttonNumber(5), "1030");
    EXPECT_EQ(buttonName(5), "Big Brass");
    EXPECT_EQ(category(5), "Brass");

    panel->SetPrgChannel(5, 40000);
    EXPECT_EQ(buttonNumber(5), "40000");
    EXPECT_EQ(buttonName(5), "?");
    EXPECT_EQ(category(5), "");
}

// The program in edit named anew (a common block taken from the instrument or from the info
// window's Send) shows on its channel's program button once the program is shown again.
TEST_F(MixerPanelShows, AProgramInEditShownAgainIsNamedAnewOnItsButton) {
    ZR5ProgClass& program = inEdit(2, 1100, "Warm Pad", 6);
    ProgramDisplay::ProgramInEditShown(2);  // the program on the channel is the one in edit
    panel->UpChannel(2);
    ASSERT_EQ(buttonName(2), "Warm Pad");
    program.Rename(test_seam::key, "Big Brass");
    program.SetCategory(test_seam::key, 10);
    changeHub().notify({Subject::ProgramShown, 2});
    EXPECT_EQ(buttonNumber(2), "1100");
    EXPECT_EQ(buttonName(2), "Big Brass");
    EXPECT_EQ(category(2), "Brass");
    EXPECT_EQ(buttonName(3), "") << "only its channel's button";
}

TEST_F(MixerPanelShows, UpdateVolpShowsTheStoredProgramOfEveryChannelAndNoStripValue) {
    storeProgram(1025, "Jazz Organ", 4);
    storeProgram(129, "Grand", 1);
    for (int c = 0; c < 16; ++c) editState().CUR_Prg[static_cast<std::size_t>(c)] = 65535;
    editState().CUR_Prg[0] = 1025;
    editState().CUR_Prg[15] = 129;
    inEdit(0, 1025, "Edited Name", 7);
    strip(0).ValueChanged(12, -5);
    // The loop runs through in one call: nothing queued on the event loop runs in between.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });

    panel->UpdateVolp();
    EXPECT_FALSE(ran);
    EXPECT_EQ(buttonName(0), "Jazz Organ");
    EXPECT_EQ(category(0), "Organ") << "the stored program's, not the program in edit's";
    EXPECT_EQ(buttonName(15), "Grand");
    EXPECT_EQ(category(15), "Piano");
    for (int c = 1; c < 15; ++c) {
        EXPECT_EQ(buttonName(c), "?") << c;
        EXPECT_EQ(buttonNumber(c), "65535") << c;
    }
    EXPECT_EQ(strip(0).Par_Value[12], -5);
    QApplication::processEvents();
    EXPECT_TRUE(ran);
}

class MixerWindowView : public MixerPanelShows {
protected:
    MixerWindowView() { panel.reset(); }
    ~MixerWindowView() override { Mix_Module::resetMixerRead(); }
};

TEST_F(MixerWindowView, TheOpenWindowIsTheMixersViewAndHandsItsCallsToThePanel) {
    EXPECT_FALSE(MixerP_Win());
    EXPECT_FALSE(Mix_Module::MixerListens());
    ShowMixer();
    QApplication::processEvents();
    EXPECT_TRUE(MixerP_Win());
    ASSERT_TRUE(Mix_Module::MixerListens());
    MixerZR5Class& mix = *MixerP().Mix();

    storeProgram(1030, "Big Brass", 10);
    Mix_Module::ShowProgram(2, 1030);
    EXPECT_EQ(mix.ChanBut(2)->button().nCaption, "Big Brass");
    ProgramInEditWrites::putCommonElement(test_seam::key, inEdit(2, 1030, "Big Brass", 10), 58, 20);
    Mix_Module::ShowStrip(2);
    EXPECT_EQ(mix.ChnV(2)->strip().Par_Value[11], 20);
    EXPECT_EQ(mix.pbAR()->VAlue(), 3);
    editState().CUR_Prg[9] = 1030;
    Mix_Module::ShowPrograms();
    EXPECT_EQ(mix.MixCat(9)->CatCap, "Brass");

    MixerP().close();
    EXPECT_FALSE(MixerP_Win());
    EXPECT_FALSE(Mix_Module::MixerListens());
    QApplication::processEvents();
}

// The open mixer's program buttons show a stored program as the store holds it: a rename or a
// receive of the program on a channel reaches them by the store's own announcement, after the round.
TEST_F(MixerWindowView, TheProgramButtonsFollowTheStoresChanges) {
    ShowMixer();
    QApplication::processEvents();
    MixerZR5Class& mix = *MixerP().Mix();
    storeProgram(1030, "Big Brass", 10);
    editState().CUR_Prg[4] = 1030;
    Mix_Module::ShowPrograms();
    ASSERT_EQ(mix.ChanBut(4)->button().nCaption, "Big Brass");

    objects.Program.write(test_seam::key, 1030).ReName(platform::ByteBuffer::fromString("Soft Brass"));
    EXPECT_EQ(mix.ChanBut(4)->button().nCaption, "Big Brass") << "not before the round ends";
    QApplication::processEvents();  // the store's round, then the mixer's redraw
    QApplication::processEvents();
    EXPECT_EQ(mix.ChanBut(4)->button().nCaption, "Soft Brass");
    MixerP().close();
    QApplication::processEvents();
}

// The paint events the widgets of one window get while it lives, each with its widget and rect.
class WindowPaints final : public QObject {
public:
    explicit WindowPaints(QWidget& window) : window_(window) { QApplication::instance()->installEventFilter(this); }
    ~WindowPaints() override { QApplication::instance()->removeEventFilter(this); }
    WindowPaints(const WindowPaints&) = delete;
    WindowPaints& operator=(const WindowPaints&) = delete;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inWindow = widget != nullptr && (widget == &window_ || window_.isAncestorOf(widget));
        if (event->type() == QEvent::Paint && inWindow) {
            painted.push_back({widget, static_cast<QPaintEvent*>(event)->rect()});
        }
        return false;
    }
    struct Paint {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Paint> painted;

private:
    QWidget& window_;
};

// A stored program that no channel shows repaints nothing in the mixer; a rename of the program on
// one channel repaints that channel's button, the panel only behind it, and no other channel.
TEST_F(MixerWindowView, AStoredProgramsChangeRepaintsOnlyTheChannelsThatShowIt) {
    ShowMixer();
    MixerWindow& w = MixerP();
    MixerZR5Class& mix = *w.Mix();
    storeProgram(1030, "Big Brass", 10);
    storeProgram(1041, "Choir Aahs", 12);
    editState().CUR_Prg[4] = 1030;
    Mix_Module::ShowPrograms();
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    for (int c = 0; c < MixerPanelLayout::kChannels; ++c) {
        ASSERT_NE(mix.ChanBut(c)->button().nCaption, "Choir Aahs") << c;
    }

    WindowPaints paints(w);
    objects.Program.write(test_seam::key, 1041).ReName(platform::ByteBuffer::fromString("Boys Choir"));
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    EXPECT_TRUE(paints.painted.empty()) << paints.painted.front().widget->objectName().toStdString();

    objects.Program.write(test_seam::key, 1030).ReName(platform::ByteBuffer::fromString("Soft Brass"));
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    ASSERT_EQ(mix.ChanBut(4)->button().nCaption, "Soft Brass");
    const QRect channel = mix.ChanBut(4)->geometry();
    bool buttonPainted = false;
    for (const WindowPaints::Paint& p : paints.painted) {
        SCOPED_TRACE(p.widget->objectName().toStdString());
        buttonPainted = buttonPainted || p.widget == mix.ChanBut(4);
        if (p.widget == mix.ChanBut(4)) continue;
        // Behind the button: its rect in the painted widget's own coordinates.
        const QRect behind(p.widget->mapFromGlobal(mix.mapToGlobal(channel.topLeft())), channel.size());
        EXPECT_TRUE(behind.contains(p.rect)) << p.rect.x() << "," << p.rect.y() << " " << p.rect.width() << "x"
                                             << p.rect.height();
    }
    EXPECT_TRUE(buttonPainted);
    w.close();
    QApplication::processEvents();
}

TEST_F(MixerWindowView, Screenshot) {
    struct Loaded {
        int channel, id;
        const char* name;
        int category, gain, pan, send1;
    };
    const std::vector<Loaded> loaded = {
        {0, 1025, "Concert Grand", 1, 0, 0, 20},
        {1, 1030, "Warm Pad Evolving", 6, -6, -32, 60},
        {2, 1100, "Big Brass", 10, -12, 40, 0},
        {3, 1200, "Fretless", 14, 6, 0, 100},
    };
    ShowMixer();
    QApplication::processEvents();
    MixerWindow& w = MixerP();
    for (const Loaded& l : loaded) {
        ZR5ProgClass& program = inEdit(l.channel, l.id, l.name, l.category);
        ProgramInEditWrites::putCommonElement(test_seam::key, program, 55, l.gain);
        ProgramInEditWrites::putCommonElement(test_seam::key, program, 58, l.pan);
        ProgramInEditWrites::putCommonElement(test_seam::key, program, 86, l.send1);
        w.UpChannel(l.channel);
    }
    QApplication::processEvents();
    EXPECT_EQ(w.Mix()->MixCat(1)->CatCap, "Pads");
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("mixer_window_loaded.png")));
    // The category caption strip under strip 0 carries its light text.
    const QRect under(6, 657, 58, 17);
    bool light = false;
    for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x) light = light || shot.pixelColor(x, y).lightness() > 180;
    }
    EXPECT_TRUE(light);
}

}  // namespace mixer_panel_shows_test
