#pragma once
// The main window VMAIN: the mode bar along the top, the program and setup bank panels below it
// (one in view at a time, by the editor mode), the bottom bar with its status captions and the
// MIDI status, and the channel bar overlay. A message or MIDI status wider than its place in the
// bottom bar goes on over a second line, and the bar grows to show it, below the panels at their
// least height; a message the bar cannot show whole is told whole in Notices, a MIDI status in
// its tooltip. While the window scrolls, the bottom bar stays along the bottom of what is in view.
// Places come from main_window_layout.h; what the window tells the instrument when it opens and
// becomes active, and the question before it closes, from main_window_events.h. The bottom bar's
// right end shows the instrument's connection and the MIDI ports in use. The bank panels' contents
// are built into the two named panels BANKSPRG and SetupBank.

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

#include "app/banks/bank_grid_rows_door.h"
#include "app/banks/main_window_layout.h"
#include "app/banks/setup_browser_views.h"
#include "app/main_window/app_object.h"
#include "app/main_window/main_window_events.h"
#include "app/shell/mode_change.h"
#include "app/shell/status_line.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/views/main_status_field.h"
#include "model/core/change_hub.h"

class QCloseEvent;
class QPainter;
class StatClass;

namespace app {

class ChannelCon;
class MainBarCon;
class MenuBarPress;

class MainWindow final : public QMainWindow,
                         public WindowMenuHandlers,
                         public StatusLine,
                         public Win_Manage_Module::MainPanels {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Shows the window, giving it the edition's menu bar once.
    void showMe();
    // Lays out the bottom bar, the mode bar and the bank panel of the editor mode.
    void ResizeMe();
    // Draws the keyboard logo at logoPlace() in a bank panel's painter set to canvas coordinates.
    void PaintLogo(QPainter& g) const;
    // The logo's place on the canvas: 320 left of the window's right edge and 95 above the bottom
    // bar, so that it stands over the bank panel and moves up with a bar grown to several lines.
    QRect logoPlace() const;

    QWidget* BANKSPRG() const { return programPanel_; }
    MainBarCon* MainBar() const { return modeBar_; }
    QWidget* SetupBank() const { return setupPanel_; }
    QWidget* BottomBar() const { return bottomBar_; }
    StatClass* StatC() const { return statC_; }
    StatClass* Stat() const { return stat_; }
    StatClass* StatP() const { return statP_; }
    StatClass* StatO() const { return statO_; }
    StatClass* MidiStat() const { return midiStat_; }
    ChannelCon* SETCH() const { return channelBar_; }
    // The area below the menu bar that holds every panel; its size is the window's size here.
    QWidget* canvas() const { return canvas_; }

    MainWindowEvents& events() { return events_; }

    std::optional<bool> HandleMenuItem(const std::string& name) override;
    bool _ViewFullScreen_Action();
    void ShowStatus(const std::string& text) override;
    std::string ShownStatus() const override;
    void ClearStatus() { ShowStatus(""); }
    void placeForMode(int mode) override;
    // The connection text: "Not Connected", or the instrument's status text.
    void SetOffLine();
    void SetOnLine(const std::string& text);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class Canvas;
    void Event_Open();
    void showMidiStatus();
    // Empties the message while it is the no-answer text (an answer came, or the link went).
    void dropStaleNoAnswer();
    // The bottom bar as high as its message and MIDI status need, two lines at most.
    void fitBottomBar();
    void noticeWhatIsCut();
    // The bottom bar and its MIDI status in the part of the canvas in view.
    void placeBottomBar();
    QRect canvasInView() const;
    // Once the window scrolls, the bottom bar follows the view.
    void followScroll();
    // The bank panels keep the height they open at under a bar grown to more lines.
    void makeRoomForBottomBar();
    // The size the window opens at, with its menu bar: the canvas its panels and bottom bar need.
    QSize leastSize() const;
    // The whole message over another window of the program in front.
    void showWhole(const std::string& text);
    static void keepTipInside(const QWidget& active);
    void setProgramFramesEnabled(bool on);
    // Applies the layout's places to the widgets; the channel bar's own place is read back first.
    void readChannelBar();
    void applyPlaces();
    // The channel bar moves its highlight from the previous channel to the current one.
    void ShowChannelChange(int previous, int channel);

    MainWindowEvents events_;
    MenuBarPress* menuPress_;  // whether an activation came by a press on the menu bar
    MainLayout::Panels panels_;
    Subscription channelCaptions_;  // a channel's recorded caption renames its button
    QWidget* canvas_ = nullptr;
    QWidget* programPanel_ = nullptr;
    std::unique_ptr<SetupBrowserViews> setupViews_;  // the setup panel as the core sees it
    std::unique_ptr<BankGridRowsDoor> bankGridRows_;  // the grids a search box elsewhere selects in
    MainBarCon* modeBar_ = nullptr;
    QWidget* setupPanel_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    StatClass* statC_ = nullptr;
    StatClass* stat_ = nullptr;
    StatClass* statP_ = nullptr;
    StatClass* statO_ = nullptr;
    StatClass* midiStat_ = nullptr;
    ChannelCon* channelBar_ = nullptr;
    const QObject* followedScroll_ = nullptr;
    QString connection_ = "Not Connected";
    QString noticedMessage_;  // the last message told on the notice channel
    bool opened_ = false;
    Subscription channelChange_;
    Subscription statusCleared_;  // a window below the application empties the status field
    Subscription connectionShown_;  // the connection text with the instrument
    Subscription midiStatusShown_;  // the MIDI status line
    Subscription instrumentAnswered_;  // a SysEx message came from the instrument
};

// The main window's single instance, made on first use.
MainWindow& VMAIN();
// Deletes the main window if it exists (at the end of the run, and in tests).
void releaseVMAIN();

}  // namespace app
