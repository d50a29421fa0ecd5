#pragma once
// The algorithm bank window AlgBank (323 x 456, modal, its width set by the usage panel only):
// the File and MIDI menu buttons, the grid of stored algorithm ids 1 to 2560 with their thumbnails,
// "Usage" and "Close"; the usage panel ("Alg usage in Program Layers:", the list, "Refresh" and the
// search's progress bar) lies right of x 336 and shows when the window widens. Its logic is
// algorithm_bank_model.h. One instance at a time, made when asked for; closing deletes it. While
// it is open it redraws its grid when an algorithm bank file is loaded.

#include <QDialog>

#include <array>
#include <memory>

#include "editors/program/algorithm/algorithm_bank_model.h"
#include "files/banks/bank_files.h"
#include "model/core/change_hub.h"

class Button_Class;
class QLabel;
class QPlainTextEdit;

namespace Widgets {
class AlgGridClass;
class PBarClass;
}  // namespace Widgets

class AlgBank : public QDialog, public AlgorithmBank::View, public ZR5_File_Module::AlgBankGridView {
    Q_OBJECT

public:
    // The single instance, made when none exists.
    static AlgBank& instance();
    // The open instance, nullptr when none.
    static AlgBank* openInstance();
    // Shows the window for the 0-based layer, modally; returns when it has closed.
    static void ShowMe(int layer);
    ~AlgBank() override;

    // Sets the layer and the title as ShowMe does, without showing the window.
    void fill(int layer);
    AlgorithmBank::Model& logic() { return logic_; }

    void Refresh() override;
    void reDraw(bool all) override;

    // ButA(0) "File", ButA(2) "MIDI"; any other index has no button.
    Button_Class* ButA(int index) const;
    Widgets::AlgGridClass* Alg_Grid = nullptr;
    Button_Class* ExitC = nullptr;
    QPlainTextEdit* EditF = nullptr;
    QLabel* StatCap = nullptr;
    Button_Class* ButU = nullptr;
    Widgets::PBarClass* pbAR = nullptr;
    Button_Class* ResetB = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class Bar;
    AlgBank();
    Button_Class* makeButton(const char* caption, QRect at, int style);
    void ButA_Click(int index);

    AlgorithmBank::Model logic_;
    std::array<Button_Class*, 3> butA_{};
    std::unique_ptr<Bar> bar_;
    Subscription gridView_;
};
