// Every message and caption reads whole on the tests' 1600 x 1000 screen: for each place a text is
// shown, the width (or height) the text needs in the font it is drawn in against the room its place
// gives it. The places are those where texts were found cut short: the main window's bottom bar,
// the Write Algorithm dialog's destination, the effect chain write dialog's status, the effect box
// display, the setup EQ and compressor captions, the QH7 Edit heading and the MIDI Settings
// window's value boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/read_back_problem.h"
#include "editing/core/instrument_link.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_box_panel_model.h"
#include "editors/effects/write/write_chain_dialog_window.h"
#include "editors/master/master_panels.h"
#include "editors/master/master_settings_show.h"
#include "editors/master/master_settings_windows.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "editors/program/organ/organ_editor_window.h"
#include "files/data_folder_fixture.h"
#include "model/objects/effect_names/effect_names.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "params/labels/label_dispatchers.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_eq_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/punched_panel.h"

namespace {

// Windows on the program's own resources (ZR5_RESOURCES as the tests run), with scripted boxes
// and a manual clock.
class MessagesWholeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        platform::setTimerFactory(&clock);
    }
    void TearDown() override {
        platform::setTimerFactory(nullptr);
        platform::setDialogs(nullptr);
    }
    data_folder_test::PreferencesFolder preferences;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock;
};

// A caption drawn smaller to fit is never drawn smaller than these.
constexpr int kReadablePoints = 7;
constexpr int kReadablePixels = 7;
constexpr int kRackCaptionPixels = 11;  // the captions' size when they fit

// One text at one place: what it needs and what it has, in pixels.
struct Fit {
    std::string text;
    int needed = 0;
    int room = 0;
};
using Fits = std::vector<Fit>;

Fit labelWidth(const QLabel& label) {
    return {label.text().toStdString(), label.fontMetrics().horizontalAdvance(label.text()),
            label.contentsRect().width()};
}

// Each line of a wrapped caption within the caption's width, its lines within the bar's height.
Fits bottomBarCaption(const QWidget& bar, const StatClass& caption) {
    Fits fits;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(caption.FontSize);
    for (const QString& line : caption.ShownLines()) {
        fits.push_back({line.toStdString(), QFontMetrics(font).horizontalAdvance(line), caption.width() - 4});
    }
    fits.push_back({"(lines of) " + caption.Caption().toStdString(), caption.y() + caption.neededHeight(), bar.height()});
    return fits;
}

Fits mainWindowBottomBar() {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    window.ShowStatus("No web browser could open https://www.velmarin.example/zr5/manual/index.html.");
    Fits fits = bottomBarCaption(*window.BottomBar(), *window.StatO());
    for (const Fit& fit : bottomBarCaption(*window.BottomBar(), *window.MidiStat())) fits.push_back(fit);
    return fits;
}

Fits writeAlgorithmDestination() {
    WriteAlg& dialog = WriteAlg::instance();
    dialog.fill(2559, WriteAlgorithm::kWriteMode);
    dialog.show();
    Fits fits = {labelWidth(*dialog.DestCap), labelWidth(*dialog.DestID)};
    dialog.hide();
    return fits;
}

// The status takes the lines it needs; the bar and the name field stay below it, above the buttons,
// which a status of many lines (a chain stored but not read back) moves down with the window's
// bottom.
Fits writeChainStatus(const std::string& text) {
    WriteFXWindow window;
    window.Open(25, WriteChainDialog::kKindWriteChainInEdit, 0, "Warm Hall", std::nullopt);
    window.show();
    window.SetStatusText(text);
    const QLabel& status = *window.Stat;
    return {
        {status.text().toStdString(), status.heightForWidth(status.width()), status.height()},
        {"bar below the status", status.geometry().bottom(), window.PBar->y()},
        {"name below the bar", window.PBar->geometry().bottom(), window.NameCap->y()},
        {"name field above the buttons", window.NameText->geometry().bottom(), window.CancelB->y()},
        {"buttons inside the dialog", window.CancelB->geometry().bottom(), window.height()},
        {"status inside the dialog", status.geometry().right(), window.width()},
    };
}

// Every effect of the name table on the second line of a box display, and the longest preset line.
Fits effectBoxDisplay() {
    EffectBoxPanel::BoxPanelModel model;
    FXRackCon panel(model);
    panel.show();
    LCDClass& lcd = *panel.LCD();
    Fits fits;
    auto measure = [&](int index) {
        const QString& caption = lcd.Caption[static_cast<std::size_t>(index)];
        const QFont font = lcd.captionFont(index);
        fits.push_back({caption.toStdString(), QFontMetrics(font).horizontalAdvance(caption), lcd.captionRoom(index)});
        fits.push_back({"readable size of " + caption.toStdString(), kReadablePoints, static_cast<int>(font.pointSizeF())});
    };
    for (const auto& [id, entry] : FX_Module::effectNameTable()) {
        model.lcdLabel[1] = EffectBoxPanel::EffectCaption(static_cast<int>(id), FX_Module::categoryCaption(entry.category));
        panel.LcdChanged();
        measure(1);
    }
    model.lcdLabel[0] = "1023  Gated Snare Room";  // a preset name of the 16 characters a name takes
    panel.LcdChanged();
    measure(0);
    return fits;
}

// Every parameter caption of every effect on a rack control, within the control's width.
Fits effectRackCaptions() {
    New_FXModule::Initialize_STSFX();
    Fits fits;
    for (const auto& entry : FX_Module::effectNameTable()) {
        const std::int64_t id = entry.first;
        for (std::size_t index = 0; index < effectsState().STSFXR[0].size(); ++index) {
            StSVirPRGCont& control = *effectsState().STSFXR[0][index];
            control.caption.clear();
            control.InitializeFX(static_cast<int>(id), static_cast<int>(index));
            if (control.caption.empty()) continue;  // the effect has no such parameter
            const StSVirPRGCont::BoxText at = control.captionText(control.caption, control.CapLeft, kRackCaptionPixels);
            fits.push_back({control.caption, static_cast<int>(std::ceil(at.left + at.width)), control.width});
            fits.push_back({"readable size of " + control.caption, kReadablePixels, at.size});
        }
    }
    return fits;
}

// Every caption of the setup's EQ and compressor controls within the control's width.
Fits setupEqCaptions() {
    New_SetupModule::Initialize_STSSTP();
    Fits fits;
    for (int index = New_SetupModule::kFirstEqControl; index <= New_SetupModule::kLastEqControl; ++index) {
        StSVirPRGCont* control = New_SetupModule::setupControl(index);
        if (control == nullptr || New_SetupModule::describedSetupControl(index) == nullptr) continue;
        const StSVirPRGCont::BoxText at = control->captionText(control->caption, control->CapLeft, kRackCaptionPixels);
        fits.push_back({control->caption, static_cast<int>(std::ceil(at.left + at.width)), control->width});
        fits.push_back({"readable size of " + control->caption, kReadablePixels, at.size});
    }
    return fits;
}

// The heading's letters inside its band and under no button of it.
Fits organHeading() {
    QH7EditWin window(1600);
    window.show();
    const MoonPanelClass& band = *window.MoonC1();
    const QRect heading = band.captionRect();
    Fits fits = {{"QH7 inside its band", band.rect().contains(heading) ? 0 : 1, 0}};
    for (const Button_Class* button : band.findChildren<Button_Class*>()) {
        if (!button->isVisible()) continue;
        fits.push_back({"QH7 clear of " + button->Caption.toStdString(), button->geometry().intersects(heading) ? 1 : 0, 0});
    }
    return fits;
}

// Every value text of every value box on the MIDI Settings and Master Settings pages, from the
// box's left edge, within the room left of its menu arrow, in a readable size.
Fits masterValueBoxes(const std::vector<int>& numbers) {
    Fits fits;
    for (int number : numbers) {
        StSVirPRGCont* control = New_MasterModule::masterControl(number);
        if (control == nullptr || control->CntType != StSVirPRGCont::kValueBox) continue;
        for (int value = control->Min; value <= control->Max && value <= control->Min + 300; ++value) {
            const std::optional<std::string> text = control->valueTextFor(0, 0, value);
            if (!text) continue;
            control->ValueLab(*text);
            const int boxWidth = control->labWidth();
            const StSVirPRGCont::BoxText at = control->valueBoxText(boxWidth, false);
            fits.push_back({*text, static_cast<int>(std::ceil(at.left + at.width)), control->valueBoxRoomRight(boxWidth)});
            fits.push_back({"readable size of " + *text, kReadablePixels, at.size});
        }
    }
    return fits;
}

Fits masterSettingsValues() {
    LabelDispatchers::installLabelDispatchers();  // the value texts, as at start-up
    New_MasterModule::Initialize_MSTPAR();
    ShowMasterMid();
    ShowMasterTab();
    Fits fits = masterValueBoxes(MasterMid().CMN_MSTmidi()->CntP());
    for (const Fit& fit : masterValueBoxes(MasterTab().CMN_MSTtab()->CntP())) fits.push_back(fit);
    return fits;
}

TEST_F(MessagesWholeTest, EveryMessageAndCaptionHasTheRoomItsTextNeeds) {
    Widgets::installQtControlPictures();  // the controls' texts measured in their fonts, as at start-up
    const struct {
        const char* place;
        std::function<Fits()> measure;
    } places[] = {
        {"main window's bottom bar", mainWindowBottomBar},
        {"Write Algorithm destination", writeAlgorithmDestination},
        {"effect chain write status", [] { return writeChainStatus(InstrumentLink::OffLineText(WriteChainDialog::kNotWritten)); }},
        {"effect chain stored, not read back",
         [] {
             return writeChainStatus(ReadBack::StoredButNotReadText(ObjectKinds::kKindEffectChain, 7000,
                                                                    "Object ID# 7000 was not read: the instrument holds no such object"));
         }},
        {"effect box display", effectBoxDisplay},
        {"effect rack captions", effectRackCaptions},
        {"setup EQ and compressor captions", setupEqCaptions},
        {"QH7 Edit heading", organHeading},
        {"MIDI and Master Settings value boxes", masterSettingsValues},
    };
    for (const auto& place : places) {
        const Fits fits = place.measure();
        EXPECT_FALSE(fits.empty()) << place.place;
        for (const Fit& fit : fits) EXPECT_LE(fit.needed, fit.room) << place.place << ": " << fit.text;
    }
}

}  // namespace
