#pragma once
// The window the setup's and the master's aux effects windows ("Setup FX", "Master FX") are built
// on, over the shared model (aux_window_model.h) and their design: the two send rows with a
// send-point button under each knob, the exit button, the two override chain output buttons, the
// "Allocate FX per Channel:", "AUX 1" and "AUX 2" labels and the six override fields drawn on the
// window's own face through the shared drawn panel canvas. It hands the controls' events to the
// model and shows a parameter's value or visibility on the control that shows it; the window that
// derives from it makes its allocation panel and its own parts, and says what an activation does.
//
// Keys go to the shared window key handler: Escape and the close shortcut close it, Return, Enter
// and the arrows work the active control, other keys play notes.

#include <QImage>

#include <map>
#include <utility>
#include <vector>

#include "editing/core/instrument/answer_wait.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/paramcontrols/aux_window_model.h"

class AnswerStatusLabel;
class Button_Class;
class ButtonComClass;
class QLabel;
class QPainter;

namespace ParamControls {

class ParControlRow;

class AuxEffectsWindow : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    ~AuxEffectsWindow() override;

    AuxWindow::Model& windowModel() { return windowModel_; }

    // Controls by name; an array member by its index (nullptr for an index the array lacks).
    ParControlRow* ParAux1() const { return parAux1_; }
    ParControlRow* ParAux2() const { return parAux2_; }
    ButtonComClass* ParPA1(int i) const { return button(AuxWindow::Buttons::Aux1Point, i); }
    ButtonComClass* ParPA2(int i) const { return button(AuxWindow::Buttons::Aux2Point, i); }
    ButtonComClass* ParO(int i) const { return button(AuxWindow::Buttons::OverrideOutput, i); }
    Button_Class* ExitC() const { return exitC_; }
    QLabel* ST1() const { return st1_; }
    // Where the window says that its section stays unanswered; its wait is the window's.
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }

protected:
    explicit AuxEffectsWindow(const AuxWindow::Design& design);

    // Makes, in this order, the Aux 2 row and its send points, the Aux 1 row and its, the exit
    // button, the override chain outputs, the three labels and the status place.
    void makeControls();
    // A family's buttons; those inside a send row are placed relative to it.
    void makeButtons(AuxWindow::Buttons family, QWidget* parent, QPoint origin);
    QLabel* makeLabel(const AuxWindow::Rect& place, const char* text, int size, bool bold);
    // The rows' tab order and the face's buffer, once every control is made.
    void finishControls();
    ButtonComClass* button(AuxWindow::Buttons family, int index) const;

    // Shows parameter n's value on the control that shows it (nothing for one no control shows).
    void showValue(int n);
    // Shows or hides own field n: its descriptor's Visible flag, drawn or blanked at once.
    void showVisible(int n, bool visible);
    void run(const std::vector<AuxWindow::Step>& steps);
    // The wait for the section an activation asks for: the derived window starts it with the
    // request and ends it when the section is shown.
    AnswerWait::Wait& answer();

    // The allocation panel's cell n redrawn; what an activation does; the zone the keys play in;
    // what the window paints on its face after the own fields.
    virtual void allocationSetValue(int n) = 0;
    virtual void activated() = 0;
    virtual int keyZone() const { return 0; }
    virtual void paintFace(QPainter& /*g*/) {}

    QLabel* aux1Label() const { return aux1Label_; }
    QLabel* aux2Label() const { return aux2Label_; }

    void paintBuffer() override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ParControlRow* makeRow(AuxWindow::SendRow row);
    void PaintBack();

    const AuxWindow::Design& design_;
    AuxWindow::Model windowModel_;
    ParControlRow* parAux1_ = nullptr;
    ParControlRow* parAux2_ = nullptr;
    std::map<std::pair<AuxWindow::Buttons, int>, ButtonComClass*> buttons_;
    std::map<QObject*, std::pair<AuxWindow::Buttons, int>> hovered_;
    Button_Class* exitC_ = nullptr;
    QLabel* st1_ = nullptr;
    QLabel* aux1Label_ = nullptr;
    QLabel* aux2Label_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
};

}  // namespace ParamControls
