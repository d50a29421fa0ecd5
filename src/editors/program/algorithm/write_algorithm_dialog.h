#pragma once
// The Write Algorithm dialog WriteAlg (410 x 166, modal, fixed size, close box only): the grid of
// algorithm ids 1 to 2560 with their thumbnails, the destination "ID# n", the preview of the
// algorithm, Write (the default button) and Cancel. Its logic is write_algorithm_model.h. One
// instance at a time, made when asked for; closing deletes it, so every opening starts afresh.

#include <QDialog>

#include "editors/program/algorithm/write_algorithm_model.h"

class QLabel;
class QPushButton;

namespace Widgets {
class AlgGridClass;
}

class WriteAlg : public QDialog, public WriteAlgorithm::View {
    Q_OBJECT

public:
    // The single instance, made when none exists.
    static WriteAlg& instance();
    // The open instance, nullptr when none.
    static WriteAlg* openInstance();
    // Fills the dialog for the id and mode and shows it modally. Answers, once it has closed, the
    // destination chosen for the all-data loader (loader mode): 0 when none was chosen.
    static int ShowMe(int id, int mode);

    // Fills the dialog as ShowMe does, without showing it.
    void fill(int id, int mode);
    // Shows an algorithm, as packed for sending, in the preview (the receive side calls it while
    // the dialog is open).
    void SetAlg(const platform::ByteBuffer& packed) { logic_.SetAlg(packed); }
    WriteAlgorithm::Dialog& logic() { return logic_; }

    void Refresh() override;
    void CloseWindow() override { close(); }

    Widgets::AlgGridClass* AlgGrid = nullptr;
    QPushButton* WriteB = nullptr;
    QPushButton* CancelB = nullptr;
    QLabel* DestCap = nullptr;
    QLabel* DestID = nullptr;
    QLabel* AlgPic = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    WriteAlg();
    void showPreview();
    // "Save alg as:" as wide as its text, the id after it as wide as the row leaves.
    void placeDestination();

    WriteAlgorithm::Dialog logic_;
};
