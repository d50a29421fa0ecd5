// Every kind of window the program opens, modal or not, opens with its title bar inside the screen
// and lets the user reach each of its parts: where the screen is smaller than the window (the
// scale-two run shows the tests' screen as 800 x 500 points) it scrolls over all of them, and where
// the screen has room it shows them as they stand, without a scroll area.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/composition/edit_command_windows.h"
#include "app/composition/layer_chooser_windows.h"
#include "app/composition/navigation_windows.h"
#include "app/composition/program_common_commands.h"
#include "app/commands/play_tool_windows_monitor_sliders.h"
#include "app/panels/program_chooser_window.h"
#include "editing/arrangement/setup_arrange.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/wait_transaction.h"
#include "app/start/qt_app_windows.h"
#include "access/roz_paste_window.h"
#include "access/vim_menu/vim_menu_window.h"
#include "app_fixture.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/effects/box_dialogs/effect_functions_window.h"
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"
#include "editors/effects/box_dialogs/effect_modulation_window.h"
#include "devtools/nrpn/nrpn_status_window.h"
#include "editors/effects/box_dialogs/box_picker_window.h"
#include "editors/effects/box_dialogs/effect_preset_chooser_window.h"
#include "editors/effects/choosers/box_picker_model.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "editors/program/algorithm/algorithm_bank_window.h"
#include "editors/program/algorithm/algorithm_editor_window.h"
#include "editors/program/common/key_map_chooser_window.h"
#include "editors/program/info/info_window.h"
#include "editors/program/layer_mixer/layer_mixer_model.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/program/organ/percussion_window.h"
#include "editors/setup/dialogs/setup_chooser_window.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "editors/setup/dialogs/zone_copy_dialog_window.h"
#include "editors/setup/frame/drum_pad_window.h"
#include "editors/setup/zone/setup_zone_page_calls.h"
#include "editing/setup/base/pattern_choosers.h"
#include "library/program_properties_window.h"
#include "loaders/arrangement/destination_chooser_window.h"
#include "loaders/arrangement_loader_window.h"
#include "loaders/load_all/load_all_dialog.h"
#include "loaders/load_all/select_load_dialog.h"
#include "loaders/loader_window.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transport.h"
#include "model/objects/store/object_store.h"
#include "ui/layer_paste_dialog.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/transaction/progress_window.h"
#include "ui/transaction/status_window.h"
#include "ui/transaction/wait_window.h"
#include "ui/write/write_object_dialog.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/windows/window_placement.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using Opening = std::function<void()>;

class WindowReachTest : public app_test::QtWindowsTest<true> {
protected:
    void SetUp() override {
        QtWindowsTest::SetUp();
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        Widgets::keepEveryWindowOnScreen();
    }
    void TearDown() override {
        delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
        for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
        editState().ZR5OBJ = nullptr;
        QtWindowsTest::TearDown();
    }

    std::unique_ptr<ZR5Class> store;
};

// What holds the parts the user sees: the content of a window that scrolls, else a main window's
// central widget or the window itself.
QWidget& holderOf(QWidget& window) {
    if (QScrollArea* scroll = Widgets::windowScroll(window)) return *scroll->widget();
    if (auto* main = qobject_cast<QMainWindow*>(&window); main != nullptr && main->centralWidget() != nullptr) {
        return *main->centralWidget();
    }
    return window;
}

// Whether the part lies whole inside each widget between it and the holder: a part its own
// container shows only in part (a rack that scrolls its boxes by hand) is that container's to show.
bool wholeInItsContainers(const QWidget& part, const QWidget& holder) {
    QRect place = part.rect();
    for (const QWidget* w = &part; w->parentWidget() != &holder; w = w->parentWidget()) {
        place.translate(w->pos());
        if (!w->parentWidget()->rect().contains(place)) return false;
        if (qobject_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget()) != nullptr) return false;
    }
    return true;
}

// The shown parts of the holder that show whole in it.
std::vector<QPointer<QWidget>> wholeParts(QWidget& holder) {
    std::vector<QPointer<QWidget>> parts;
    for (QWidget* part : holder.findChildren<QWidget*>()) {
        if (part->isWindow() || !part->isVisibleTo(&holder) || part->width() <= 0 || part->height() <= 0) continue;
        if (!wholeInItsContainers(*part, holder)) continue;
        if (holder.rect().contains(QRect(part->mapTo(&holder, QPoint(0, 0)), part->size()))) parts.emplace_back(part);
    }
    return parts;
}

// Notes, as each window shows and before it is fitted into the screen, the parts that show whole
// at the size the window was made for: those the user must be able to reach on any screen.
class OpeningLook final : public QObject {
public:
    OpeningLook() { QCoreApplication::instance()->installEventFilter(this); }
    ~OpeningLook() override { QCoreApplication::instance()->removeEventFilter(this); }
    OpeningLook(const OpeningLook&) = delete;
    OpeningLook& operator=(const OpeningLook&) = delete;

    std::map<const QWidget*, std::vector<QPointer<QWidget>>> parts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !Widgets::isOrdinaryWindow(*watched)) return false;
        auto& window = *static_cast<QWidget*>(watched);
        if (parts.count(&window) == 0) parts[&window] = wholeParts(holderOf(window));
        return false;
    }
};

// The parts that showed whole as the window opened and that the user cannot bring whole into view
// now, by name or caption.
std::vector<std::string> partsOutOfReach(QWidget& window, const std::vector<QPointer<QWidget>>& wholeAtOpening) {
    QWidget& holder = holderOf(window);
    std::vector<std::string> cut;
    for (const QPointer<QWidget>& part : wholeAtOpening) {
        if (part.isNull() || !part->isVisibleTo(&holder)) continue;
        const QRect place(part->mapTo(&holder, QPoint(0, 0)), part->size());
        if (holder.rect().contains(place) && wholeInItsContainers(*part, holder)) continue;
        QString name = QString::fromLatin1(part->metaObject()->className()) + " " + part->objectName();
        if (const auto* button = qobject_cast<const QAbstractButton*>(part)) name += " " + button->text();
        if (const auto* drawn = dynamic_cast<const Button_Class*>(part.data())) name += " " + drawn->Caption;
        cut.push_back(name.toStdString() + " at " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
                      std::to_string(place.width()) + "x" + std::to_string(place.height()) + " in " +
                      std::to_string(holder.width()) + "x" + std::to_string(holder.height()));
    }
    return cut;
}

// How much of its content the window's scroll area can show.
QSize scrollReach(const QScrollArea& scroll) {
    return {scroll.viewport()->width() + scroll.horizontalScrollBar()->maximum(),
            scroll.viewport()->height() + scroll.verticalScrollBar()->maximum()};
}

// A window shown now that was not shown before.
QWidget* newWindow(const std::set<QWidget*>& before) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && before.count(w) == 0 && Widgets::isOrdinaryWindow(*w)) return w;
    }
    return nullptr;
}

void lookAt(QWidget& window, const std::string& kind, const OpeningLook& opening) {
    ASSERT_NE(window.screen(), nullptr) << kind;
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << kind << ": " << window.frameGeometry().x() << ","
                                                       << window.frameGeometry().y() << " " << window.width() << "x"
                                                       << window.height();
    // Offscreen no window has a frame: room is kept above the window for the title bar to come.
    EXPECT_GT(window.geometry().top(), area.top()) << kind << ": no room for the title bar";
    const auto made = opening.parts.find(&window);
    ASSERT_NE(made, opening.parts.end()) << kind;
    // A window that draws all it shows itself, with no part on it, shows whole or not at all.
    if (made->second.empty()) {
        const QSize least = Widgets::laidOutSize(window);
        EXPECT_TRUE(window.width() >= least.width() && window.height() >= least.height()) << kind << " is cut";
    }
    EXPECT_EQ(partsOutOfReach(window, made->second), std::vector<std::string>{}) << kind;
    QScrollArea* scroll = Widgets::windowScroll(window);
    if (scroll != nullptr) {
        const QSize reach = scrollReach(*scroll);
        EXPECT_GE(reach.width(), scroll->widget()->width()) << kind;
        EXPECT_GE(reach.height(), scroll->widget()->height()) << kind;
    }
    // On the tests' screen at scale one every window fits: it shows its parts where they stand.
    if (area.height() > 900) {
        EXPECT_EQ(scroll, nullptr) << kind << " scrolls though the screen has room";
    }
}

// Opens the window as the row says and looks at it once its events have run, from inside its modal
// loop where it has one; then hides it (a hidden dialog ends its loop), or closes it where a hidden
// window would still count as open.
void openAndLook(const std::string& kind, const Opening& open, bool closeItself) {
    const OpeningLook opening;
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) before.insert(w);
    }
    bool looked = false;
    const std::function<void(int)> settle = [&](int rounds) {
        if (rounds > 0) return QTimer::singleShot(0, [&settle, rounds] { settle(rounds - 1); });
        looked = true;
        QPointer<QWidget> window = newWindow(before);
        EXPECT_NE(window, nullptr) << kind << " did not open";
        if (window.isNull()) return;
        lookAt(*window, kind, opening);
        if (closeItself) window->close();
        if (!window.isNull()) window->hide();
    };
    QTimer::singleShot(0, [&settle] { settle(6); });
    open();
    for (int i = 0; i < 50 && !looked; ++i) QApplication::processEvents();
    EXPECT_TRUE(looked) << kind;
}

TEST_F(WindowReachTest, EveryWindowOpensWithItsTitleBarOnScreenAndEachPartReachableAtAnyScale) {
    const auto shown = [this](const char* name) { return [this, name] { qtWindows.Show(name); }; };
    const struct {
        const char* kind;
        Opening open;
        bool closeItself = false;
    } rows[] = {
        {"main window", shown("VMAIN")},
        {"MIDI Setup", shown("MIDI_IO")},
        {"Piano", shown("VPiano")},
        {"Preferences", shown("PrefWin")},
        {"About", shown("AboutWin")},
        {"Layer maker", shown("LRMAKE")},
        {"Layer table", shown("LRARR")},
        {"Layer mixer", shown("LayMix")},
        {"algorithm editor", [] { AlgWinWindow().show(); }, true},
        {"favourites organiser",  // the layer mixer's Favourites button, its menu's Organize
         [this] {
             dialogs.menuAnswers.push_back(LayerMixer::Favourites::kOrganizeTag);
             LayMixWindow().ButC_Click(3);
         }},
        {"Setup aux effects", shown("Setup_AFX")},
        {"Setup EQ and Compressor", shown("SetupEQCOMP")},
        {"MIDI Settings", shown("MasterMid")},
        {"Master Settings", shown("MasterTab")},
        {"Master EQ and Compressor", shown("MasterEQCOMP")},
        {"Master FX", shown("Master_AFX")},
        {"Channel Mixer", shown("MixerP")},
        {"effect chain editor (modal)", shown(app::kEffectChainEditorWindow)},
        {"program librarian", shown("Prg_LIB")},
        {"all-data loader", shown("ZR5_Loader")},
        {"Template Design Kit", shown("TKit")},
        {"ZR5 for ROZ", shown("VIMS")},
        {"DebugFX", shown("DebFX")},
        {"NRPN Monitor", shown("DebNRPN")},
        {"NRPN Sliders", shown("NRPNSliders")},
        {"NRPN-O-Rama", shown("NRPNORAMA")},
        {"Sys-Ex-O-Rama", shown("SOR")},
        {"Sys-Ex-Com-O-Rama", shown("SORC")},
        {"Debug window", shown("Debug")},
        {"Debug Master", shown("DebMst")},
        {"Object IO", shown("DebugIO")},
        {"QPN I/O Test", shown("TestQPN")},
        {"parameter status", [] { (void)Devtools::DEBUGNRPN(); }},
        {"Program Common", [this] { qtWindows.Edit_Program(0, true); }},
        {"controller sliders", [] { app::ProgramCommonCommandsApp().ShowControls(); }},
        {"key zones", [] { app::ProgramCommonCommandsApp().ShowKeyZones(); }},
        {"layer monitor", shown(app::kLayerMonitorWindow)},
        {"CC sliders", shown(app::kControllerSlidersWindow)},
        {"layer page", [this] { qtWindows.Edit_Layer(0, 0, true); }},
        {"Multi editor", [this] { qtWindows.Edit_Setup(true); }},
        {"Receive", [] { RangeDialogs::M_REC_ShowMe(0, 0); }},
        {"Transmit", [] { RangeDialogs::M_TRN_ShowMe(0, 0); }},
        {"virtual parameter table (modal)", [] { VinfoP::instance().ShowMePrg(0, nullptr); }},
        {"algorithm bank (modal)", [] { AlgBank::ShowMe(0); }},
        {"effect modulation (modal)", [] { FXMODWin().ShowMe(); }},
        {"effect LFO and ASR (modal)", [] { FXALFO().ShowMeF(); }},
        {"effect preset chooser (modal)", [] { FXSelectPstID().ShowMe(0, 0); }},
        {"effect functions (modal)", [] { FXFUNWin().ShowFun(); }},
        {"effect chain selector (modal)", [] { FXSelect().ShowMe(0, 0, 0, 0); }},
        {"Write Program (modal)",
         [] { app::EditCommandStandIns().WritePRG_ShowMe(1, Win_Manage_Module::kWriteProgramToInstrument, "Stage", 0); }},
        {"Write Multi (modal)",
         [] { app::EditCommandStandIns().WriteSTP_ShowMe(0, Win_Manage_Module::kWriteSetupToInstrument, "Stage", 0); }},
        {"Write Algorithm (modal)",
         [] { app::EditCommandStandIns().WriteAlg_ShowMe(Win_Manage_Module::kWriteAlgToInstrument); }},
        {"Write FX Chain (modal)",
         [] { (void)WriteChainDialog::ShowMe(7, WriteChainDialog::kKindLoaderDestination, 0, "Hall", std::nullopt); }},
        {"Write object (modal)", [this] { qtWindows.WriteObj_ShowMe(300, 163, 0, platform::ByteBuffer(4), "Arp"); }},
        {"program properties (modal)", [] { ProgramProperties::door().ShowModal({}); }},
        {"box picker (modal)", [] { WinCopyFXBox::ShowMe(BoxPickerModel::kPasteOver, 0, 0, 0); }},
        {"destination chooser (modal)",
         [] { (void)ObjSelect::ShowMe(SetupArrangeClass(), "INSRT", 5, "Row text"); }},
        {"load-all chooser (modal)", [] { (void)SelectLoadALL::SelectMode(ZR5Class(), "Load?"); }},
        {"load mode chooser (modal)", [] { (void)SelectLoad::SelectMode(0, "Load?"); }},
        {"layer paste", [] { ui::WinCopyLayer::ShowMe("P", 0, 1); }},
        {"key map chooser", [] { ProgramEditor::KeyMSel::ShowMe(0, false, 0, 0, 300, 300, 0); }},
        {"song chooser", [] { SetupEditor::SongSelect::ShowMe("MSTS", 0, 0, 0, 0); }},
        {"Multi chooser", [] { SetupEditor::SetupSel::ShowMe("M"); }},
        {"program chooser", [] { app::ProgSelect::ShowMe("CMix", 0, 0); }},
        {"drum pads", [] { SetupEditor::ShowDrumPad(); }},
        {"program arrangement loader", [] { ProgramLoader::instance().ShowMeX(0, 1); }},
        {"Multi arrangement loader", [] { SetupLoader::instance().ShowMeX(1); }},
        {"zone copy", [] { SetupEditor::WinCopyZone::ShowMe("P", 0, 0); }},
        {"key range learn", [] { SetupZonePage::ShowKeyRangeLearn("Szone", 0, 0, 36, 96); }},
        {"velocity learn", [] { SetupZonePage::ShowVelocityLearn("Szone", 0, 0, 0, 127); }},
        {"key trigger editor", [] { SetupZonePage::ShowKeyTriggerEditor(0, 60); }},
        {"further effect parameters", [] { FXMore().ShowBox(0, nullptr); }},
        {"ROZ paste", [] { RozPaste::WinCopyROZInstance().ShowMeP("P", 0, 0); }},
        {"ROZ menu", [] { VIMmenu::ShowMenu("Layer Menu", 1); }},
        {"shift pattern editor",
         [] { app::PatternChooserWindows().PatternChooser_ShowMe(New_SetupModule::kShiftPatternType, 0); }},
        {"velocity pattern editor",
         [] { app::PatternChooserWindows().PatternChooser_ShowMe(New_SetupModule::kVelocityPatternType, 0); }},
        {"intonation editor",
         [] { app::PatternChooserWindows().PatternChooser_ShowMe(New_SetupModule::kIntonationType, 0); }},
        // Each on a fresh transport, closed as the user closes it (a hidden one would still wait).
        {"progress window (modal)",
         [] {
             resetTransport();
             ProgressWindow::ShowRecR(TransferWindows::kReadSetup, -1, 0, 0, 5);
         },
         true},
        {"wait window (modal)",
         [] {
             resetTransport();
             WaitWindow::ShowMeModal(WaitTransaction::kLoadToProgramLoader, 205, 0, 0, 0);
         },
         true},
        {"status window", [] { StatusWindow::ShowStatus("Sending"); }},
        {"QH7 editor",  // the program on channel 1 in organ mode from here on
         [] {
             editState().QH7_MODE[0] = true;
             (void)CommandModule::Edit_Program(0, true);
         }},
        {"organ percussion", [] { ShowPercussionWindow(); }},
    };
    for (const auto& row : rows) openAndLook(row.kind, row.open, row.closeItself);
}

}  // namespace
