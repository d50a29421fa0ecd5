#pragma once
// The all-data loader's working area (ZR5LoadCont): it owns the image read from an all-data file and
// the view state of its lists, and shows them: the kind chooser, the object list, the two displays,
// the send and options buttons, the dependency list with its Send boxes and the dependency table.
// The logic lives in the loader's models; this widget lays out their state and hands events back.

#include <QWidget>
#include <functional>
#include <memory>

#include "loaders/arrangement/loader_container_model.h"
#include "loaders/arrangement/loader_view_state.h"
#include "loaders/dependency_list_view.h"

class Button_Class;
class LCDClass;
class QComboBox;
class QLabel;
class QTableWidget;
class ZR5Class;

namespace LoaderSendSelected {
class Host;
}

class ZR5LoadCont : public QWidget {
    Q_OBJECT

public:
    explicit ZR5LoadCont(QWidget* parent = nullptr);
    ~ZR5LoadCont() override;

    ZR5Class& ZR5mOBJ() { return *image_; }
    LoaderView::State& state() { return state_; }

    QComboBox* SelectObj() const { return selectObj_; }
    QTableWidget* ListObj() const { return listObj_; }
    LCDClass* LCDs() const { return lcds_; }
    LCDClass* LCDp() const { return lcdp_; }
    Button_Class* ButtonC() const { return buttonC_; }
    Button_Class* ButtonO() const { return buttonO_; }
    QLabel* SetLab() const { return setLab_; }
    DependencyListView* DependList() const { return dependList_; }
    QTableWidget* DisList() const { return disList_; }

    // The write dialogs and the arrangement's sends "Send Selected" uses; without them it tells
    // that it cannot send.
    LoaderSendSelected::Host* sendHost = nullptr;
    // Where the options menu asks for its choice (tests answer it); by default the platform's pop-up.
    std::function<std::optional<int>()> chooseOption;

    // The object list shows the kind (chooser row 0 to 3), the chooser following.
    void DisplayObj(int kind);
    // Shows the view state anew after an operation changed it.
    void refresh();

    void SelectObj_Change(int row);
    void ListObj_Change();
    void DependList_CellAction(int row, int column, bool checked);
    void ButtonC_Click();
    void ButtonO_Click();
    // Saves the shown Multi's arrangement text (".5stp"); false when nothing was saved.
    bool Save_Setup_Arrangements(bool showDialog, const std::string& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void ResizeMe();
    void showObjectList();
    void tintObjectList();
    void showDependList();
    void showDisList();
    void showDisplays();

    std::unique_ptr<ZR5Class> image_;
    LoaderView::State state_;
    bool filling_ = false;

    QComboBox* selectObj_ = nullptr;
    QTableWidget* listObj_ = nullptr;
    LCDClass* lcds_ = nullptr;
    LCDClass* lcdp_ = nullptr;
    Button_Class* buttonC_ = nullptr;
    Button_Class* buttonO_ = nullptr;
    QLabel* setLab_ = nullptr;
    DependencyListView* dependList_ = nullptr;
    QTableWidget* disList_ = nullptr;
};
