#pragma once
// FXWin, "Effect Chain": the effect chain editor window over EffectChainEditor::Model
// (effect_chain_editor_model.h). It shows the chain in edit as a rack of box panels (FXBContainer)
// with a scroll bar, the chain's name in an LCD, the chain map (FXChainPanel), the buttons "ASR &
// LFO", "Functions", "Modulation", "Receive FX" and "Write", and "OK". While it is open it is the
// chain editor the chain model and the chain receive show a chain and its boxes on.

#include <QDialog>
#include <QPointer>

#include <array>

#include "editing/effects/chain_editor_rack.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/views/transaction_views.h"

class AnswerStatusLabel;
class Button_Class;
class FXBContainer;
class FXChainPanel;
class FXRackCon;
class LCDClass;
namespace Widgets {
class LscrollClass;
}
class QLabel;

class FXWinWindow final : public QDialog,
                          public EffectChainEditor::View,
                          public EffectChainViews::ChainView,
                          public EffectChainEditorSends::ChainEditorDisplay,
                          public EffectChainRack::Rack {
    Q_OBJECT

public:
    FXWinWindow();
    ~FXWinWindow() override;

    // The model's ShowMe, then the window modally; returns when it has closed.
    void ShowMe(int value);
    // ShowMe without the modal loop.
    void OpenMe(int value);

    EffectChainEditor::Model& model() { return model_; }
    FXRackCon* FXRack(int box) const;
    FXBContainer* FXBC() const { return rack_; }
    Widgets::LscrollClass* ScrollMe() const { return scroll_; }
    LCDClass* LCD() const { return lcd_; }
    FXChainPanel* ChainMap() const { return map_; }
    Button_Class* ButC(int index) const;
    Button_Class* ExitC() const { return exit_; }
    AnswerStatusLabel* AnswerStatusLine() const { return answerStatus_; }
    // The chain's name, as label 0 of the display shows it.
    std::string ChainName() const;

    // EffectChainEditor::View
    void PlaceSlot(int box) override;
    void ShowScrollBar(bool shown) override;
    int RackHeight() const override;
    void Tell(const std::string& text) override;
    void CloseFurther() override;
    StatusLabel* AnswerStatus() override;

    // EffectChainViews::ChainView
    void OrganizeChain(int boxes) override;
    void ChainMapSetCaption(int box) override;
    void Select_FX(int box, int algorithm, int parameterCount, const std::string& category) override;

    // EffectChainEditorSends::ChainEditorDisplay
    void SetCaption(int index, const std::string& text) override;

    // EffectChainRack::Rack: the rack as the spoken interface's companion lays it out again.
    void SetChainMap(int boxes) override;
    bool BoxExists(int box) const override;
    void ShowBox(int box, int preset) override;
    void RemoveBox(int box) override;
    void PlaceBox(int box, bool visible, int top) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape and the dialog's own rejection go through the close prompt.
    void reject() override;

private:
    void attachViews();
    void detachViews();

    EffectChainEditor::Model model_;
    FXBContainer* rack_ = nullptr;
    Widgets::LscrollClass* scroll_ = nullptr;
    LCDClass* lcd_ = nullptr;
    QLabel* label_ = nullptr;
    FXChainPanel* map_ = nullptr;
    // The chain map as the model lays it out.
    class MapAdapter final : public EffectChainEditor::ChainMap {
    public:
        explicit MapAdapter(FXChainPanel*& map) : map_(map) {}
        int NoOfFX() const override;
        void setChain(int boxes) override;
        void SetCaption(int box) override;

    private:
        FXChainPanel*& map_;
    };
    MapAdapter mapAdapter_{map_};
    std::array<std::pair<int, Button_Class*>, 5> buttons_{};
    Button_Class* exit_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    bool attached_ = false;
    EffectChainViews::ChainListening chainShown_;  // while attached
    Subscription editorOpen_;
    Subscription nameShown_;
    bool closing_ = false;  // the close prompt allowed this close
    bool resized_ = false;  // the window has had another height than its design's
};

// The single editor window, made on first use (not shown).
FXWinWindow& FXWin();
// The window where it is open; nullptr otherwise.
FXWinWindow* openFXWin();
// Destroys the window where it exists (tests start afresh).
void releaseFXWin();
