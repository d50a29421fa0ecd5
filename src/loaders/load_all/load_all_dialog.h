#pragma once
// SelectLoadALL, "Select Load Mode" (439 x 181): the modal dialog of the load-all-data road. It
// shows the counts of an image's user Multis, programs, FX chains and algorithms, an info button
// per row that lists them in a pop-up, and three buttons, the only way to close it, each with its
// answer. What it shows and answers is SelectLoadALLModel::Model's.
//
// Each use makes the dialog afresh and destroys it when it closes.

#include <map>
#include <string>

#include "loaders/load_all/load_all_dialog_model.h"
#include "widgets/windows/buttons_only_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class SelectLoadALL final : public Widgets::ButtonsOnlyDialog {
public:
    // Shows the dialog modally on the image's counts, with the status text on top; answers the
    // index of the button that closed it (3, 1 or 0).
    static int SelectMode(const ZR5Class& image, const std::string& status);
    // The dialog while it is open (tests reach it from inside its modal loop).
    static SelectLoadALL* existing();

    explicit SelectLoadALL(const ZR5Class& image);
    ~SelectLoadALL() override;

    SelectLoadALLModel::Model& model() { return model_; }
    QLabel& StatO() { return *statO_; }
    QLabel& Stat(int index) { return *stat_.at(index); }
    QLabel& NObj(int index) { return *nObj_.at(index); }
    QPushButton& BevB(int index) { return *bevB_.at(index); }
    QPushButton& PushB(int index) { return *pushB_.at(index); }
    QComboBox& PopM() { return *popM_; }

    void PushB_Action(int index);
    void BevB_Action(int index);

private:
    SelectLoadALLModel::Model model_;
    QLabel* statO_ = nullptr;
    std::map<int, QLabel*> stat_;
    std::map<int, QLabel*> nObj_;
    std::map<int, QPushButton*> bevB_;
    std::map<int, QPushButton*> pushB_;
    QComboBox* popM_ = nullptr;
};
