#pragma once
// FXMore, "Effect": the further-parameters window beside the chain editor. It shows one box of the
// chain in edit in a box panel of its own in further mode, the first row and the parameters from 10
// on in rows below, and sizes itself by the box's effect (rows * 92 + 132 high, "OK" at rows * 92 +
// 105). It is not modal. "More" on any box panel rebinds it to that box; while it is open a box of
// that number that arrives is laid out again, and its box panel is the effect refresh's
// further-parameters panel (an edit of a rack value, here or in the rack, repaints it).

#include <QWidget>

#include "editors/effects/chain/effect_box_panel_model.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"

class Button_Class;
class FXRackCon;

class FXMoreWindow final : public QWidget, public EffectChainViews::ChainView {
    Q_OBJECT

public:
    FXMoreWindow();
    ~FXMoreWindow() override;

    // "More" of box `box` in `opener` (the chain editor): the panel takes the box's preset and effect
    // from the chain in edit, then the window shows above the opener and takes input while the
    // opener runs modally (window_above_opener.h).
    void ShowBox(int box, QWidget* opener);

    FXRackCon* FXRack() const { return panel_; }
    Button_Class* ExitOK() const { return exit_; }
    bool isOpen() const { return open_; }

    // EffectChainViews::ChainView: a box of the shown number arrived.
    void Select_FX(int box, int algorithm, int parameterCount, const std::string& category) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void laidOut(const EffectBoxPanel::FurtherLayout& layout);

    EffectBoxPanel::BoxPanelModel model_;
    FXRackCon* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
    bool open_ = false;  // FXMore_Win
    EffectChainViews::ChainListening shown_;  // while open
};

// The single window, made on first use (not shown).
FXMoreWindow& FXMore();
// The window where it is open; nullptr otherwise.
FXMoreWindow* openFXMore();
// Destroys the window where it exists (tests start afresh).
void releaseFXMore();
