// The favourites organiser window: opened from the layer mixer's "Favorites" menu, its controls at
// their places, clicks reaching the buttons and the list, "Browse", "OK" putting the copy into the
// mixer's favourites (which the mixer's close writes), "Cancel", closing with the mixer, the keys
// it takes and those it drops, live resizing; a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editing/layer/layer_mixer_favourites.h"
#include "editors/program/layer_mixer/favourites_organiser_window.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "layer_rows_window_fixture.h"
#include "model/objects/edit_state.h"
#include "support/scripted_menus.h"
#include "widgets/buttons/drawn_button.h"

namespace favourites_organiser_window_test {
namespace {

constexpr int kOrganiserChannel = 2;
using LayerMixerFavourites::Columns;

const char* const kThreeFavourites = "2,3,4,5,7\n0,1,3,4,7\n76,76,76,76,76\n";

class FavouritesOrganiserWindowTest : public layer_rows_window_fixture::LayerRowsWindowTest<kOrganiserChannel> {
protected:
    FavouritesOrganiserWindowTest() {
        std::ofstream(LayerMixerFavourites::FilePath(), std::ios::binary) << kThreeFavourites;
    }
    ~FavouritesOrganiserWindowTest() override { std::filesystem::remove(LayerMixerFavourites::FilePath()); }

    // The mixer open and its organiser opened through "Favorites", "Organize".
    LFAVORG& organise() {
        ShowLayerMixer(3);
        menus.dialogs.menuAnswers.push_back(LayerMixer::Favourites::kOrganizeTag);
        click(*LayMixWindow().ButC(3));
        EXPECT_NE(LayMixWindow().organiser(), nullptr);
        return *LayMixWindow().organiser();
    }
    static Columns columns() {
        Columns out{};
        std::copy(editState().PARAMLAY.begin(), editState().PARAMLAY.end(), out.begin());
        return out;
    }
    static std::vector<int> firsts(const LayerMixerFavourites::ColStrClass& list) {
        std::vector<int> out;
        for (const Columns& c : list.entries()) out.push_back(c[0]);
        return out;
    }
    static std::string fileText() {
        std::ifstream in(LayerMixerFavourites::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void clickRow(QListWidget& list, int row) {
        const QPoint at = list.visualItemRect(list.item(row)).center();
        widget_events::press(*list.viewport(), at);
        widget_events::release(*list.viewport(), at);
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    test_support::ScriptedMenus menus;
};

TEST_F(FavouritesOrganiserWindowTest, OpensFromTheFavoritesMenuWithItsControlsInPlace) {
    LFAVORG& o = organise();
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(o.windowTitle(), "Organize Favorites");
    EXPECT_TRUE(o.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(o.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(o.size(), QSize(473, 377));
    EXPECT_EQ(o.minimumSize(), QSize(250, 250));
    EXPECT_EQ(o.Typex, "LF");
    EXPECT_EQ(o.ListF()->geometry(), QRect(6, 7, 365, 363));
    EXPECT_EQ(o.ListF()->font().pointSize(), 11);
    struct Place {
        const char* caption;
        int top;
    };
    const Place places[] = {{"Up", 81}, {"Down", 111}, {"Remove", 154}, {"OK", 337}, {"Cancel", 307}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(o.PushB(i)->text(), places[i].caption);
        EXPECT_EQ(o.PushB(i)->geometry(), QRect(383, places[i].top, 80, 20)) << i;
    }
    EXPECT_TRUE(o.PushB(3)->isDefault());
    EXPECT_EQ(o.CheckB()->text(), "Browse");
    EXPECT_EQ(o.CheckB()->geometry(), QRect(383, 14, 100, 20));
    EXPECT_TRUE(o.CheckB()->isChecked());
    ASSERT_EQ(o.ListF()->count(), 3);
    EXPECT_EQ(o.ListF()->item(1)->text().toStdString(), LayerMixer::FavouriteCaption({0, 1, 3, 4, 7}));
    EXPECT_EQ(o.ListF()->currentRow(), -1);

    const QImage shot = o.grab().toImage();
    shot.save("/tmp/favourites_organiser_window.png");
    EXPECT_EQ(shot.size(), o.size() * shot.devicePixelRatio());

    // A click on a row selects it and, with "Browse", applies its favourite to the mixer; a click on
    // "Down" moves it.
    clickRow(*o.ListF(), 2);
    EXPECT_EQ(o.model().selected(), 2);
    EXPECT_EQ(columns(), (Columns{76, 76, 76, 76, 76}));
    EXPECT_EQ(LayMixWindow().LabP(0)->Value(), 76);
    clickRow(*o.ListF(), 0);
    click(*o.PushB(1));
    EXPECT_EQ(firsts(o.model().FAVOR()), (std::vector<int>{0, 2, 76}));
    EXPECT_EQ(o.ListF()->currentRow(), 1);
    EXPECT_EQ(o.ListF()->item(1)->text().toStdString(), LayerMixer::FavouriteCaption({2, 3, 4, 5, 7}));
    EXPECT_EQ(columns(), (Columns{2, 3, 4, 5, 7}));  // the row the window selected is not applied again
}

TEST_F(FavouritesOrganiserWindowTest, OkPutsTheCopyIntoTheMixersFavouritesWhichItsCloseWrites) {
    LFAVORG& o = organise();
    o.CheckB()->click();  // "Browse" off: selecting applies nothing
    EXPECT_FALSE(o.model().Browse);
    const Columns before = columns();
    o.ListF()->setCurrentRow(2);
    EXPECT_EQ(columns(), before);
    o.PushB_Action(0);  // "Up"
    o.PushB_Action(2);  // "Remove" the row that moved up: 76...
    EXPECT_EQ(firsts(o.model().FAVOR()), (std::vector<int>{2, 0}));
    EXPECT_EQ(LayMixWindow().favourites().list().Count(), 3);  // the mixer's list is untouched so far
    click(*o.PushB(3));  // "OK"
    settle();
    EXPECT_EQ(LayMixWindow().organiser(), nullptr);
    EXPECT_EQ(firsts(LayMixWindow().favourites().list()), (std::vector<int>{2, 0}));
    EXPECT_EQ(fileText(), kThreeFavourites);  // written only when the mixer closes

    // The menu shows the new list at once; "Cancel" leaves it as it is.
    LFAVORG& again = organise();
    EXPECT_EQ(menus.dialogs.menus.back().size(), 5u);
    again.ListF()->setCurrentRow(1);
    again.PushB_Action(2);
    click(*again.PushB(4));
    settle();
    EXPECT_EQ(LayMixWindow().favourites().list().Count(), 2);

    // Open while the mixer closes: it closes too, no other mixer appears, the list "OK" gave is kept.
    organise();
    closeLayMix();
    settle();
    EXPECT_FALSE(LayMix_Win());
    EXPECT_EQ(fileText(), "2,3,4,5,7\n0,1,3,4,7\n");
}

TEST_F(FavouritesOrganiserWindowTest, TakesEscapeReturnAndTheArrowsAndNoOtherKey) {
    LFAVORG& o = organise();
    const auto press = [](QWidget& w, int code, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &event);
    };
    sent.messages.clear();
    press(*o.ListF(), Qt::Key_Down);
    press(*o.ListF(), Qt::Key_Down);
    EXPECT_EQ(o.ListF()->currentRow(), 1);
    press(o, Qt::Key_Down);  // reaching the window, they move in the list too
    EXPECT_EQ(o.ListF()->currentRow(), 2);
    press(o, Qt::Key_Up);
    EXPECT_EQ(o.ListF()->currentRow(), 1);
    const Columns browsed = columns();
    for (const char* letter : {"a", "z", "7", " "}) press(*o.ListF(), QKeySequence(letter)[0].key(), letter);
    press(*o.ListF(), Qt::Key_Right);
    press(*o.ListF(), Qt::Key_Left);
    EXPECT_EQ(o.ListF()->currentRow(), 1);
    EXPECT_EQ(columns(), browsed);
    EXPECT_TRUE(sent.messages.empty());  // no note played, no parameter sent
    EXPECT_TRUE(o.isVisible());
    press(*o.ListF(), Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible());
    settle();
    EXPECT_EQ(LayMixWindow().favourites().list().Count(), 3);

    LFAVORG& again = organise();
    again.ListF()->setCurrentRow(0);
    again.PushB_Action(2);
    press(*again.ListF(), Qt::Key_Return);  // "OK"
    settle();
    EXPECT_EQ(LayMixWindow().organiser(), nullptr);
    EXPECT_EQ(LayMixWindow().favourites().list().Count(), 2);
}

TEST_F(FavouritesOrganiserWindowTest, ResizingKeepsTheButtonsRightAndOkAndCancelAtTheBottom) {
    LFAVORG& o = organise();
    o.resize(250, 250);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o.PushB(i)->x(), 160) << i;
    EXPECT_EQ(o.CheckB()->pos(), QPoint(160, 14));
    EXPECT_EQ(o.ListF()->size(), QSize(142, 235));
    EXPECT_EQ(o.PushB(0)->y(), 81);
    EXPECT_EQ(o.PushB(2)->y(), 154);
    EXPECT_EQ(o.PushB(3)->y(), 210);
    EXPECT_EQ(o.PushB(4)->y(), 180);
    o.resize(800, 500);
    EXPECT_EQ(o.PushB(3)->pos(), QPoint(710, 460));
    EXPECT_EQ(o.ListF()->geometry(), QRect(6, 7, 692, 485));
}

}  // namespace
}  // namespace favourites_organiser_window_test
