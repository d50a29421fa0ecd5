#pragma once
// The arrangement panel of the program loader (ProgCont) and of the Multi loader (SetProgCont): a
// transparent area holding the dependency list and the LCD display at the places of the panel's
// layout, over the panel's model (arrangement_panel_model.h), which the loader's model owns. The
// widget hands the list's events to the model, shows what the model's answers tell, and shows the
// model again when its host says so (refresh). The list keeps 5 pixels above the panel's bottom
// edge whatever its height.

#include <QWidget>
#include <optional>

#include "loaders/arrangement/arrangement_panel_model.h"

class DependencyListView;
class LCDClass;

class ArrangementCont : public QWidget {
    Q_OBJECT

public:
    explicit ArrangementCont(ArrangementPanel::Model& model, QWidget* parent = nullptr);

    ArrangementPanel::Model& model() { return model_; }
    const ArrangementPanel::Model& model() const { return model_; }
    DependencyListView* DepList() const { return depList_; }
    LCDClass* LCD() const { return lcd_; }
    // The selected row of the list, or none.
    std::optional<int> selectedRow() const;

    // Shows the model's list, display and captions again.
    void refresh();
    void ResizeMe();

    void DepList_CellAction(int row, int column, bool ticked);
    void DepList_CellClick(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void declareLabels();
    void showDisplay();

    ArrangementPanel::Model& model_;
    DependencyListView* depList_ = nullptr;
    LCDClass* lcd_ = nullptr;
};

// The program loader's panel.
class ProgCont : public ArrangementCont {
    Q_OBJECT

public:
    using ArrangementCont::ArrangementCont;
};

// The Multi loader's panel.
class SetProgCont : public ArrangementCont {
    Q_OBJECT

public:
    using ArrangementCont::ArrangementCont;
};
