#pragma once
// FXSelect, the effect chain chooser (700 x 464, resizable, modal): the stored chains in a grid
// under the LCD of the chain chosen, "EDIT", the send level of the bus for the two aux slots in a
// framed box, the boxes of the chosen chain, the category selector and, in its place while the
// usage view is on, the programs that use the chain; "MANAGER" (the object librarian pane over the
// whole chooser, "Close" hides it), "Usage" and "OK". A click on a row
// (or an arrow key that moves the selection) applies that chain to the slot at once; a chain the
// slot refuses is told, and the selection goes back to the chain chosen before. "OK", a double
// click, the close box and the close keys only close it.
//
// One instance, made on first use; closing destroys it, and the next ShowMe starts afresh. While it
// exists it is the effect chain selector the chain choice and the chain editor reach
// (CommandModule::EffectChainSelector), and it repaints its rows whenever the store's chains are
// shown again. The logic is FXSelectModel::Chooser's (effect_chain_selector_model.h).

#include <QWidget>

#include <array>

#include "codec/object_kinds.h"
#include "editing/core/views/navigation_views.h"
#include "editors/effects/choosers/effect_chain_selector_model.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;
class FX_UsageCont;
class FX_Xat_selector;
class FxbButtonClass;
class LCDClass;
class StsVirCan;
namespace Widgets {
class StsGridControl;
}

class FXSelectWindow final : public QWidget, public CommandModule::EffectChainSelector, private Widgets::GridHost {
    Q_OBJECT

public:
    FXSelectWindow();
    ~FXSelectWindow() override;

    // Prepares the chooser for the slot `kind` on `channel` and `layer` with its present `chain`
    // and shows it (application modal; the call returns at once).
    void ShowMe(int kind, int channel, int layer, int chain);
    // Applies chain `id` to the slot (FXSelectModel::Chooser::SelectObject); a refusal is shown.
    void SelectObject(int id);
    void GridShowType(int mode);
    // Lays the grid, "OK" and the usage panel out for the window's height.
    void ResizeMe();
    void SetUsage(bool show);
    void ShowLib(bool show);

    FXSelectModel::Chooser& model() { return model_; }
    const FXSelectModel::Context& context() const { return model_.context; }
    Widgets::StsGridControl& FXGrid() { return *grid_; }
    LCDClass& LCDfxc() { return *lcd_; }
    Button_Class& ButLib() { return *library_; }
    Button_Class& ButUSE() { return *usage_; }
    Button_Class& ButEDIT() { return *edit_; }
    Button_Class& ExitC() { return *ok_; }
    StsVirCan& DbCnt() { return *sendLevel_; }
    FxbButtonClass& FXBX(int box) { return *boxes_[static_cast<std::size_t>(box)]; }
    FX_Xat_selector& FXCatSel() { return *categories_; }
    FX_UsageCont& FX_Usage() { return *usagePanel_; }
    // The place of the object librarian pane, shown over the whole chooser by "MANAGER".
    QWidget& LibC() { return *libraryPane_; }

    // CommandModule::EffectChainSelector
    void Hide() override { hide(); }
    void ShowModal() override;
    void SetCur_Obj(int id) override { model_.Cur_Obj = id; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString GetCaption(int value, int column) override;
    void makeButtons();
    void makePanels();
    void FXGrid_ValueChanged(int value);
    void FXGrid_Pop(int x, int y);
    // Shows what the model holds: title, list button, LCD, boxes, send level, panels.
    void refresh();
    void showBoxes();

    Widgets::StsGridControl* grid_ = nullptr;
    Widgets::ObjectGridAdapter adapter_;
    FXSelectModel::Chooser model_;
    LCDClass* lcd_ = nullptr;
    Button_Class* library_ = nullptr;
    Button_Class* usage_ = nullptr;
    Button_Class* edit_ = nullptr;
    Button_Class* ok_ = nullptr;
    StsVirCan* sendLevel_ = nullptr;
    std::array<FxbButtonClass*, ObjectKinds::kEffectBoxes> boxes_{};
    FX_Xat_selector* categories_ = nullptr;
    FX_UsageCont* usagePanel_ = nullptr;
    QWidget* libraryPane_ = nullptr;
    StoredObjectFollower storeShown_;  // the store's chains changed: the rows show their new names
};

// The single chooser, made on first use (not shown).
FXSelectWindow& FXSelect();
// The chooser where it exists.
FXSelectWindow* existingFXSelect();
// Destroys the chooser where it exists (tests start afresh).
void releaseFXSelect();
