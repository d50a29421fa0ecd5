#pragma once
// The destination chooser window (ObjSelect, "Select new destination..."): a modal list of every id
// of one object family, from which the user picks the id one object of an arrangement goes to. Each
// ShowMe makes a fresh window over the editor's store and the arrangement, shows it application
// modal and answers the code its model holds when it closed: the id, the id + 10000 (sequential),
// 777777 (assign free ids) or -1 (Cancel, the close box). Escape presses no button.
//
// ObjSelectChooser is the arrangement's DestinationChooser the application attaches for the run.

#include <QDialog>
#include <string>
#include <string_view>

#include "editing/arrangement/destination_chooser.h"
#include "loaders/destination/destination_chooser_model.h"

class QAbstractTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class SetupArrangeClass;
class ZR5Class;

class ObjSelect : public QDialog {
    Q_OBJECT

public:
    // Shows a fresh chooser for the record's objects of the family of `tag`, with `currentId`
    // selected and `objectText` as the object to place; answers when it has closed.
    static int ShowMe(const SetupArrangeClass& record, std::string_view tag, int currentId,
                      const std::string& objectText);
    // The chooser shown by the ShowMe running now, or nullptr.
    static ObjSelect* shown();

    ~ObjSelect() override;

    const DestinationChooserModel& model() const { return model_; }
    QLabel* NewD() const { return newD_; }
    QLabel* CurD2() const { return curD2_; }
    QLineEdit* EFT() const { return eft_; }
    QLabel* CurD() const { return curD_; }
    QTableView* ListB() const { return listB_; }
    QPushButton* SeqUU() const { return seqUU_; }
    QPushButton* SeqP() const { return seqP_; }
    QPushButton* CanP() const { return canP_; }
    QPushButton* SelP() const { return selP_; }

    void SelP_Action();
    void CanP_Action();
    void SeqP_Action();
    void SeqUU_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ObjSelect(const ZR5Class* store, const SetupArrangeClass& record, std::string_view tag);

    void makeList();
    void ListB_Change();
    void EFT_TextChange(const QString& text);
    void showModel();       // the labels and the field from the model
    void selectModelRow();  // the list's selection from the model
    void finish();      // closes with the answer the model holds

    DestinationChooserModel model_;
    QAbstractTableModel* rows_ = nullptr;  // the list's cells, read from model_
    bool answered_ = false;   // a button or a double click closed it
    bool selecting_ = false;  // the list's selection is being set from the model

    QLabel* newD_ = nullptr;
    QLabel* curD2_ = nullptr;
    QLineEdit* eft_ = nullptr;
    QLabel* curD_ = nullptr;
    QTableView* listB_ = nullptr;
    QPushButton* seqUU_ = nullptr;
    QPushButton* seqP_ = nullptr;
    QPushButton* canP_ = nullptr;
    QPushButton* selP_ = nullptr;
};

class ObjSelectChooser final : public Arrangement::DestinationChooser {
public:
    int ShowMe(const SetupArrangeClass& record, std::string_view tag, int currentId,
               const std::string& objectText) override;
};
