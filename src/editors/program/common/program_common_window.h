#pragma once
// PrgCOMM, the program common page: the header band with the LCD and the command buttons, one of
// the two parameter panels, and the layer summary. The logic lives in ProgramCommonPage::PageModel;
// this window places what the model holds, hands it its events and, while it is open, shows the
// program the program display announces (ProgramShown) and is the page it closes
// (ProgramDisplay::CommonPage) and the layer summary it fills (LayerSummary views).
//
// The model reaches the two drawn panels (CMN_FX, CMN_Com) through CommonPanelTargets.

#include <QWidget>

#include <array>
#include <vector>

#include "editing/program/display/program_display.h"
#include "editors/program/common/program_common_page_model.h"
#include "model/core/change_hub.h"

class AnswerStatusLabel;
class Button_Class;
class CMN_ComCon;
class CMN_FXCon;
class LCDClass;
class LayerSumCon;
class ModEditCont;
class MoonPanelClass;

class ProgCommonWindow final : public QWidget,
                               public ProgramDisplay::CommonPage,
                               public ProgramCommonPage::CommonPanelTargets {
    Q_OBJECT

public:
    explicit ProgCommonWindow(QWidget* parent = nullptr);
    ~ProgCommonWindow() override;

    ProgramCommonPage::PageModel& model() { return model_; }
    LCDClass* LCD() const { return lcd_; }
    // Where the page says that the common block it asked for did not come (over the LCD's lower line).
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }
    LayerSumCon* LSUM() const { return lsum_; }
    MoonPanelClass* MoonC() const { return moon_; }
    CMN_FXCon* CMN_FX() const { return fx_; }
    CMN_ComCon* CMN_Com() const { return com_; }
    // The modulation-source overlay, embedded hidden; the app shows it over the page.
    ModEditCont* ModEdit() const { return modEdit_; }
    // ButC element `index` (0-8, 10, 11, 13), or ButMod for ProgramCommonPage::kButModIndex.
    Button_Class* button(int index) const;
    // ButDP "Pads": made hidden and never shown; its click shows the drum pad window.
    Button_Class* ButDP() const { return butDP_; }

    // Redraws one program-common parameter on its panel.
    void Par_SetValueC(int n) { model_.Par_SetValueC(n); }
    void Par_SetVisibleC(int n, bool visible) { model_.Par_SetVisibleC(n, visible); }

    // ProgramDisplay::CommonPage
    void Close() override { close(); }
    // Shows a program's LCD captions.
    void ShowLcd(const ProgramDisplay::LcdCaptions& lcd);

    // CommonPanelTargets: the drawn panels.
    void FxInitialize(bool skinOn) override;
    void FxSetValue(int n) override;
    void ComSetValue(int n) override;
    void ComSetVisible(int n, bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildBand();
    static void MoonC_OpenME(MoonPanelClass& band);
    void ButC_Click(int index);
    void Event_Activate();
    void applyPlaces();
    void attachViews();
    void detachViews();

    ProgramCommonPage::PageModel model_;
    MoonPanelClass* moon_ = nullptr;
    LCDClass* lcd_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    LayerSumCon* lsum_ = nullptr;
    CMN_FXCon* fx_ = nullptr;
    CMN_ComCon* com_ = nullptr;
    ModEditCont* modEdit_ = nullptr;
    std::vector<std::pair<int, Button_Class*>> buttons_;
    Button_Class* butDP_ = nullptr;
    bool opened_ = false;
    bool attached_ = false;
    Subscription commonEdits_;  // common edits of the current channel redraw their control
    Subscription programs_;     // a standard program shown on the current channel fills the page
};

// The one instance, created invisible on first use; a closed page is made anew.
ProgCommonWindow& PrgCOMM();
bool PrgCOMMExists();
// Destroys the instance (for a fresh start in tests).
void releasePrgCOMM();
