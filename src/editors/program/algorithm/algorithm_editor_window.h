#pragma once
// AlgWin, "Algorithm Edit": the algorithm of the current layer as a diagram, eight structure
// buttons under it, an input and an output toggle per DSP stage, the connection sliders of each
// stage and of the output, the output-mode toggle and OK. The window is thin: what a control does
// is AlgorithmEditor::EditorModel (algorithm_editor_model.h). A press on a stage box of the diagram
// opens that stage's DSP function menu, after which the layer and its algorithm are asked for.
//
// Opening tells the instrument that algorithm editing starts, closing that it ends; closing after
// an edit opens the write-algorithm dialog first. While open the window is attached as
// AlgorithmEditor::Window and as the algorithm editor's grid view, and repaints its diagram when
// the DSP functions change. The grid of stored algorithms, the status label and the File, Edit,
// MIDI, Receive and Write buttons exist outside the visible area and take no part.

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

#include "editors/program/algorithm/algorithm_editor_model.h"
#include "files/banks/bank_files.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"

class AnswerStatusLabel;
class Button_Class;
class QLabel;
class QSlider;
class QTimer;

namespace Widgets {
class AlgClass;
class AlgGridClass;
class ButtonInOutClass;
}  // namespace Widgets

class AlgWin final : public QWidget, public AlgorithmEditor::Window, public ZR5_File_Module::AlgEditorGridView {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 310;

    AlgWin();
    ~AlgWin() override;

    QImage GG;
    int GlassAmt = 0;
    AlgorithmEditor::EditorModel& model() { return model_; }
    bool Edited() const { return model_.Edited; }

    // Controls (nullptr for an index outside the set).
    QWidget* Canvas1() const { return canvas1_; }
    Widgets::AlgClass* AlgC() const { return algC_; }
    Widgets::ButtonInOutClass* INNO(int i) const { return at(inno_, i); }
    Widgets::ButtonInOutClass* OUTNO(int i) const { return at(outno_, i); }
    QWidget* AlgB(int i) const { return at(algB_, i); }
    QWidget* Sti(int i) const { return at(sti_, i); }
    QWidget* Sto(int i) const { return at(sto_, i); }
    QLabel* Stc(int i) const { return at(stc_, i); }
    QSlider* CSS0(int i) const { return at(css0_, i); }
    QSlider* CSS1(int i) const { return at(css1_, i); }
    QTimer* Timer1() const { return timer1_; }
    QLabel* Stoc() const { return stoc_; }
    QLabel* StcOutput() const { return stcOut_; }  // the "Connections:" label without an index
    Button_Class* ButA(int i) const { return at(butA_, i); }
    Widgets::AlgGridClass* AlgGrid() const { return algGrid_; }
    QLabel* StatA() const { return statA_; }
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }
    Button_Class* ButOK() const { return butOK_; }

    // Handlers.
    void AlgC_SetEvent(bool a, bool b, bool c);
    void AlgC_ShowMenu(int stage);
    void INNO_ChangeValue(int index, int value);
    void OUTNO_ChangeValue(int index, int value);
    void CSS_ValueChanged(int index, bool second, int value);
    bool AlgB_MouseDown(int index);
    void AlgB_MouseUp(int index, int x, int y);
    // The face of structure button `index` (pressed while a structure button is held).
    const QImage& face(int index) const { return buff_.at(static_cast<std::size_t>(index)); }

    // AlgorithmEditor::Window and the grid view.
    void ShowLayer(const LayerIntClass& layer) override;
    void RedrawGrid() override;
    void reDraw(bool all) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The toggles and the stage controls as the shared algorithm stands (at opening: off line no
    // reply comes to set them).
    void showShared();
    template <class T, std::size_t N>
    static T* at(const std::array<T*, N>& set, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < N ? set[static_cast<std::size_t>(i)] : nullptr;
    }
    void buildPanel();
    void buildColumns();
    void buildRightColumn();
    void buildHidden();
    QSlider* makeSlider(int index, bool second, QRect place, int max, bool shown);
    void DrawAB(int index, bool refresh);
    void Canvas1_Paint();

    AlgorithmEditor::EditorModel model_;
    QWidget* canvas1_ = nullptr;
    Widgets::AlgClass* algC_ = nullptr;
    std::array<Widgets::ButtonInOutClass*, 5> inno_{};
    std::array<Widgets::ButtonInOutClass*, 4> outno_{};
    std::array<QWidget*, 8> algB_{};
    std::array<QWidget*, 4> sti_{};
    std::array<QWidget*, 4> sto_{};
    std::array<QLabel*, 4> stc_{};
    std::array<QSlider*, 5> css0_{};
    std::array<QSlider*, 5> css1_{};
    QTimer* timer1_ = nullptr;
    QLabel* stoc_ = nullptr;
    QLabel* stcOut_ = nullptr;
    std::array<Button_Class*, 5> butA_{};
    Widgets::AlgGridClass* algGrid_ = nullptr;
    QLabel* statA_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    Button_Class* butOK_ = nullptr;
    std::array<QImage, 9> buff_{};
    std::optional<OpenViews<AlgWin>> open_;
    std::optional<Subscription> gridView_;
    Subscription diagramShown_;
    bool closed_ = false;
};

// The window, made (and shown) when none is open.
AlgWin& AlgWinWindow();
// Whether the window is open.
bool AlgWinOpen();
// Closes the open window, if any.
void closeAlgWin();
