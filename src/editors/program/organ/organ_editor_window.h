#pragma once
// QH7Win, "QH7 Edit": the editor of an organ-mode program. The header strip with its buttons and
// LCD, the tone-wheel panel, the page area (EQ, miscellaneous, pitch and amplitude, functions), the
// program effects strip, the drawbar panel and the right-hand column of LFO 1, LFO 2 and ASR with
// its two envelope editors. The logic lives in QH7Edit::EditorModel; this window builds the
// controls, places what the model holds, hands it its events and draws the redraws it routes.
// While open it is the organ-mode editor the program display fills and closes
// (ProgramDisplay::OrganEditor) and the one QH7L_Update and LAYR_Update_QH7 redraw an organ or
// layer value on (New_ProgramModule::OrganModeControls, OrganEditorControls), and it redraws the
// common edits it shows and, when another channel with an organ-mode program is made current, that
// program.

#include <QWidget>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "editing/layer/layer_value_handlers.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editing/program/display/program_display.h"
#include "editors/program/organ/organ_editor_model.h"
#include "editors/program/organ_mode_panels.h"
#include "model/core/change_hub.h"

class AnswerStatusLabel;
class Button_Class;
class CMN_FXCon;
class EnvASRClass;
class LCDClass;
class MoonPanelClass;

namespace OrganPanels {
class OrganPanelCanvas;
}

class QH7EditWin final : public QWidget,
                         public ProgramDisplay::OrganEditor,
                         public New_ProgramModule::OrganEditorControls,
                         public New_ProgramModule::OrganModeControls,
                         public QH7Edit::OrganEditorTargets,
                         public LayerPanels::OrganRowMarks {
    Q_OBJECT

public:
    // `screenWidth` chooses the wide or narrow form; below 0 the screen's available width does.
    explicit QH7EditWin(int screenWidth = -1, QWidget* parent = nullptr);
    ~QH7EditWin() override;

    QH7Edit::EditorModel& model() { return model_; }

    // Controls by name; a set member by its index (nullptr for an index the set does not have).
    MoonPanelClass* MoonC1() const { return moon_; }
    Button_Class* ButCT(int index) const { return member(butCT_, index); }
    Button_Class* ButF(int index) const { return member(butF_, index); }
    Button_Class* ButSG(int index) const { return member(butSG_, index); }
    LCDClass* LCD() const { return lcd_; }
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }
    EnvASRClass* EnvASR(int index) const;
    QWidget* GLASR() const { return glasr_; }
    QWidget* ASRCap(int index) const;
    QWidget* GLLFO() const { return gllfo_; }
    QWidget* LRC_ASRP() const;
    QWidget* LRC_LFO1() const;
    QWidget* LRC_LFO2() const;
    QWidget* LRC_Fun() const;
    QWidget* QHC_ToneWh() const { return toneWh_; }
    CMN_FXCon* CMN_FX() const { return fx_; }
    QWidget* QHC_ModWin() const { return modWin_; }
    QWidget* QHC_EQ() const { return eq_; }
    QWidget* QHC_DrawBar() const { return drawBar_; }
    QWidget* QHC_Misc() const { return misc_; }

    // The operations, through the model, with the places applied.
    void ButCTAction(int page, bool show);
    void Par_SetValueK(int n) override { model_.Par_SetValueK(n); }  // the editor QH7L_Update redraws
    void Par_SetValueC(int n) { model_.Par_SetValueC(n); }
    void Par_SetValueL(int n) override { model_.Par_SetValueL(n); }  // the editor LAYR_Update_QH7 redraws
    void ShowLcd(const ProgramDisplay::LcdCaptions& lcd);

    // ProgramDisplay::OrganEditor
    void Close() override { close(); }

    // OrganEditorTargets
    void SetValueK(QH7Edit::Panel panel, int n) override;
    void SetValueC(QH7Edit::Panel panel, int n) override;
    void SetValueL(QH7Edit::Panel panel, int n) override;
    void SetVisibleK(int n, bool visible) override;
    void SetEnvelopePoint(int editor, int point, int value) override;
    void InitializeModWin() override;
    bool FunInitialized() const override;
    void InitializeFun() override;
    void ShowPercussion(bool show) override;

    // OrganRowMarks
    void SetAsr2AltCol(bool alt) override;
    void SetGLASRVisible(bool visible) override;
    void SetASRCap2Visible(bool visible) override;
    void SetGLLFOVisible(bool visible) override;
    void PaintAsr2() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    using Set = std::vector<std::pair<int, Button_Class*>>;
    static Button_Class* member(const Set& set, int index);

    void buildHeader();
    void buildColumn();
    void buildPanels();
    void applyPlaces();
    void ButF_Click(int index);
    void LCD_Open();
    OrganPanels::OrganPanelCanvas* canvasOf(QH7Edit::Panel panel) const;
    void listen();
    void stopListening();

    QH7Edit::EditorModel model_;
    MoonPanelClass* moon_ = nullptr;
    Set butCT_, butF_, butSG_;
    LCDClass* lcd_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    std::array<EnvASRClass*, 2> envAsr_{};
    QWidget* glasr_ = nullptr;
    std::array<QWidget*, 2> asrCap_{};  // ASRCap(1), ASRCap(2)
    QWidget* gllfo_ = nullptr;
    std::unique_ptr<LayerPanels::OrganModePanels> shared_;
    QWidget* toneWh_ = nullptr;
    CMN_FXCon* fx_ = nullptr;
    QWidget* modWin_ = nullptr;
    QWidget* eq_ = nullptr;
    QWidget* drawBar_ = nullptr;
    QWidget* misc_ = nullptr;
    bool listening_ = false;
    std::vector<Subscription> subscriptions_;
};

// The one window, made hidden on first use; a closed window is made anew.
QH7EditWin& QH7Win();
// QH7Win_win: whether the window is open.
bool QH7Win_win();
// Destroys the window where it exists (tests start afresh).
void releaseQH7Win();
