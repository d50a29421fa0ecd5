#pragma once
// The logic of the program info window (VinfoP), without a screen: which program it shows and how
// it was opened, the requests it sends, what a received section changes, the layout of its bars and
// table, the texts and editors of the table's cells, the entry sliders, the overlays' hooks and the
// commands behind its buttons. The table always shows the holder of the current channel
// (parameterState().INFOVP[CUR_CHANNEL]). The window (info_window.h) implements InfoWindowScreen;
// message boxes and pop-up menus go through platform::dialogs().
//
// Two ways of opening it:
//   ShowMePrg: the program in edit of a channel; the window asks for the channel's edit buffer and
//              takes the sections of that channel only.
//   ShowMeObj: stored program PNO; the holder takes the program's own info pages and table from the
//              object store, the window asks the instrument for that program and takes the replies
//              for that id only, and "Write" stores the info pages, the table and the common block
//              into it.

#include <array>
#include <memory>
#include <string>

#include "editing/core/instrument/answer_wait.h"
#include "model/core/change_hub.h"
#include "model/views/transaction_views.h"
#include "platform/data/byte_buffer.h"
#include "platform/data/rect.h"
#include "widgets/buttons/window_sizes.h"

class ObjProgramClass;
class ReceiveDisplay;
class StSVirPRGCont;
class ZR5ProgClass;

namespace VP_Module {
class VPTClass;
}

namespace VinfoP_Module {

class InfoWindowReceive;

// The window's design.
inline constexpr int kDesignWidth = 882;
inline constexpr int kDesignHeight = 580;
inline constexpr int kMinWidth = 780;
inline constexpr int kMinHeight = 360;
using WindowSizes::kMaxSize;
inline constexpr const char* kTitleHead = "Vitrual Parameter Table:  (";
inline constexpr const char* kOverlayKind = "VirDesc";
inline constexpr const char* kCantUpdate = "Can't update the ZR5N Info...";
inline constexpr int kModEditDimmer = 64;
inline constexpr int kRenameBarWidth = 500;
inline constexpr int kLeastCommonBlock = 50;  // a program object with less common block is unusable

// The bars along the bottom and the table.
inline constexpr int kBarHeight = 40;
inline constexpr int kDBarWidth = 201;
inline constexpr int kFBarWidth = 466;
inline constexpr int kBarFromBottom = 40;
inline constexpr int kGridLeft = 10;
inline constexpr int kGridTop = 23;
inline constexpr int kGridWidth = 860;
inline constexpr int kGridBelow = 50;  // room under the table

// The table's columns.
inline constexpr int kColumns = 9;
inline constexpr int kRowHeight = 36;
inline constexpr int kColId = 1, kColDescription = 2, kColSubsystem = 3, kColAssigned = 4, kColController = 5,
                     kColSlider = 6;
// The slider cell shows the entry control's picture from this x on, with its value text at this
// baseline.
inline constexpr int kSliderOffset = 140;
inline constexpr int kSliderTextBaseline = 30;

// The buttons ButF by index.
inline constexpr int kButWrite = 0, kButRemove = 1, kButDown = 2, kButUp = 3, kButAdd = 4, kButEditMods = 5;

using Rect = platform::Rect;

// Where the bars and the table sit in a window of width x height.
struct Layout {
    Rect dBar;
    Rect fBar;
    Rect grid;
    bool operator==(const Layout&) const = default;
};
Layout LayoutFor(int width, int height);

// The table's set-up: row height, then per column its width, alignment and colours.
struct GridColumn {
    int width = 0;
    bool centred = true;
    unsigned fore = 0xEAEAEA;
    unsigned back = 0x000000;
    unsigned foreSelected = 0xEAEAEA;
    unsigned backSelected = 0x404040;
};
struct GridSetUp {
    int rowHeight = kRowHeight;
    std::array<GridColumn, kColumns> columns{};
    int sliderColumn = kColSlider;
    unsigned background = 0x000000;
    int selectedRow = 0;
};
GridSetUp IPT_Open();

// What the window shows and does on the screen.
class InfoWindowScreen {
public:
    virtual ~InfoWindowScreen() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Shows the window modally; the caller does not wait for it to close.
    virtual void ShowModal() = 0;
    virtual void CloseWindow() = 0;
    virtual void SetPlace(int left, int top, int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void ApplyLayout(const Layout& layout) = 0;
    virtual void SetBarsVisible(bool visible) = 0;  // DBar and FBar with their buttons
    virtual void SetGridVisible(bool visible) = 0;
    virtual void SetGridRows(int rows) = 0;
    virtual void ReDrawGrid() = 0;
    // The slider cell of the row is rendered anew and shown at once.
    virtual void RedrawSliderCell(int row) = 0;
    // The overlays.
    virtual bool RenameVisible() const = 0;
    virtual void RenameShowMe(const std::string& kind, const std::string& text, int left, int top, int width,
                              int height, int value, int barWidth) = 0;
    virtual bool AddVisible() const = 0;
    virtual void AddShowMe(const std::string& kind, int left, int top, int width, int height) = 0;
    virtual bool ModEditVisible() const = 0;
    virtual void ModEditShowMe(const std::string& kind, int left, int top, int width, int height, int dimmer) = 0;
    // Where the window says that the program it asked for did not come (editing/core/instrument/answer_wait.h).
    virtual StatusLabel* AnswerStatus() { return nullptr; }
};

class VinfoPModel {
public:
    explicit VinfoPModel(InfoWindowScreen& screen);
    ~VinfoPModel();
    VinfoPModel(const VinfoPModel&) = delete;
    VinfoPModel& operator=(const VinfoPModel&) = delete;

    // ---- fields
    int Typex = 0;  // 0 a channel's program in edit, 1 a stored program
    int PNO = 0;    // the stored program shown; 0 for a program in edit
    int CHN = 0;    // the channel whose edit buffer the window asks for and sends to
    const ObjProgramClass* PRGo = nullptr;  // the stored program shown (during ShowMeObj only)
    int Cur_R = 0;  // the row whose description the rename overlay edits

    // The program object behind the sends: the window's own copy, else the program in edit of CHN
    // after ShowMePrg gave one (looked up anew at each call, never held); nullptr when there is none.
    ZR5ProgClass* PRGp() const;

    // ---- opening
    void ShowMePrg(int channel, ZR5ProgClass* program);
    void ShowMeObj(int id, const ObjProgramClass& program);
    static std::string TitleOfProgram(const std::string& name);
    static std::string TitleOfStored(int id, const std::string& name);

    // ---- what arrives from the instrument (the receive hooks, attached while the window is open);
    // a common block taken becomes the window's program and gives the title its name
    void CommonFromEditBuffer(int channel, const platform::ByteBuffer& section);
    void CommonFromStored(int id, const platform::ByteBuffer& section);
    void InfoFromEditBuffer(int channel);
    void TableFromEditBuffer(int channel);
    void InfoFromStored(const platform::ByteBuffer& section);
    void TableFromStored(const platform::ByteBuffer& section);
    void Display_IP_FromDump();
    void Display_VP_FromDump();

    // ---- window events
    // Open: the flag is set, the controls are laid out, and the window listens to the receive side
    // and to the store's changes of the entries' values until it closes.
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    void ResizeMe();
    void set_LTWH(int left, int top, int width, int height);
    // True when the key is taken before the shared key handling: while the rename overlay shows.
    bool KeyConsumed() const { return screen_.RenameVisible(); }

    // ---- the table
    // The table's rows: the entries, then the info pages no entry has (see loosePage).
    int TableRows() const;
    std::string IPT_GetCaption(int row, int column) const;
    // Whether the row's slider cell shows the entry control, and the value text drawn over it.
    bool SliderShown(int row) const;
    std::string SliderText(int row) const;
    // The entry control of a row with a slider, else nullptr.
    StSVirPRGCont* EntryControl(int row) const;
    void IPT_PopCell(int row, int column);
    void IPT_Mouse_Down(int row, int column, int x, int y);
    void IPT_Mouse_Drag(int row, int column, int x, int y);
    void IPT_Mouse_Up(int row, int column, int x, int y);
    // The store took a value of entry control `control` (200 + entry) on `channel`, whoever set it
    // (a drag, the control's own value entry, an organ edit of a slot-played parameter): the cell
    // is drawn again while it shows that channel's entry.
    void EntryValueEdited(int channel, int control);

    // ---- overlays
    void RenameCon_RenameObj(const std::string& kind, int value, const std::string& text);
    void RenameCon_OnShow() { screen_.SetBarsVisible(false); }
    void RenameCon_OnHide() { screen_.SetBarsVisible(true); }
    void VPadd_OnShow() { hideAll(); }
    void VPadd_OnHide() { showAll(); }
    void ModEdit_OnShow() { hideAll(); }
    void ModEdit_OnHide() { showAll(); }
    void VPadd_AddVP(const std::string& text, int control);
    // The text the rename overlay shows for a row: the description of the page of the row's entry.
    std::string RenameText(int row) const;

    // ---- buttons and commands
    void ExitC_Click() { screen_.CloseWindow(); }
    void ButF_Click(int index);
    void bReqGB_Click() const;
    void bReqGR_Click() const;
    void bReqSB_Click() { Function_SendBuffer(); }
    void Function_Write();
    void Function_SendBuffer();
    void Function_Add();
    void Function_EditMods();
    void Function_Remove() {}
    void Function_Down() {}
    void Function_Up() {}
    static void Get_Program_FX_Prg(int channel, const ZR5ProgClass& program);
    static void Get_Program_FX_obj(int channel, const ObjProgramClass& program);

    // The holder of the current channel, nullptr before the tables are built.
    static VP_Module::VPTClass* holder();

    // What the window is while it is open (app/composition/open_window_views.cpp puts it in
    // front): the display of the sections that arrive.
    ReceiveDisplay& receiveDisplay();

private:
    void hideAll();
    void showAll();
    ZR5ProgClass& freshProgram();
    void takeCommon(const platform::ByteBuffer& section);
    ZR5ProgClass* editBufferOf(int channel) const;
    bool programUsable();
    bool collect();
    bool sendBuffer();
    // The entry row a slider gesture or a cell editor works on, or -1.
    int entryRow(int row) const;
    // The info page of the row: the page of its entry's control, or the page the row shows after
    // the entries; -1 for none.
    int pageOfRow(int row) const;
    // The info page a row after the entries shows, or -1.
    int loosePage(int row) const;

    // Says that the window opened or closed (model/core/window_views.h), once each.
    void opened();
    void closed();

    InfoWindowScreen& screen_;
    std::unique_ptr<InfoWindowReceive> receive_;
    Subscription entriesHeard_;  // the store's entry changes, while open
    bool open_ = false;
    bool showsEditBuffer_ = false;  // ShowMePrg gave CHN's program in edit
    std::unique_ptr<ZR5ProgClass> ownProgram_;
    bool storedRepliesTaken_ = false;  // the last stored common that arrived was PNO's
    AnswerWait::LatePlace place_{[this] { return screen_.AnswerStatus(); }};
    AnswerWait::Wait answer_{place_};  // the common block an opening asks for
};

// What opens and closes the window. The window's side attaches one for the run; the openers of the
// editors reach it here, and do nothing while none is attached.
class InfoWindowOpener {
public:
    virtual ~InfoWindowOpener() = default;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    // The current channel's program in edit, and stored program `id`.
    virtual void ShowMePrg(int channel) = 0;
    virtual void ShowMeObj(int id) = 0;
};
InfoWindowOpener* opener();

// The organ-mode editor's "INFO": an open window is closed, then the window shows the current
// channel's program in edit.
void ShowProgramInEditAnew();

}  // namespace VinfoP_Module
