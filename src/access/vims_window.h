#pragma once
// The spoken interface's main window (VIMS, "ZR5 for ROZ", 847 x 364, fixed size): thirteen tree
// lists, the parameter list, the parameter canvas, the search box, the value list and combo and the
// two status texts at the places of its layout, under its own menu bar. One window at a time,
// deleted when it closes. Its logic is VIMSWindowModel; the window binds the engine when it first
// shows, shows what the engine's models hold after each event, and unbinds when it closes.

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

#include "access/vims_window_model.h"
#include "editing/banks/search_combo_model.h"

class QAction;
class QComboBox;
class QLabel;
class SpokenListBox;
class VimsQtMenuBar;
class VIMSListClass;

class VIMS : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 847;
    static constexpr int kHeight = 364;
    static constexpr const char* kTitle = "ZR5 for ROZ";

    // The window that exists, or a new one, built hidden.
    static VIMS& instance();
    static VIMS* existing();
    static void release();
    // Makes or raises the one window; its menu items not the window's own go to `application`.
    static void ShowMe(VIMSApplication* application);

    ~VIMS() override;

    SpokenListBox* XList(int index) const;
    SpokenListBox* ParList() const { return parList_; }
    QWidget* ParDSPL() const { return parDSPL_; }
    QComboBox* SearC() const { return searC_; }
    QWidget* ROZValL() const { return rozValL_; }
    QWidget* ROZValC() const { return rozValC_; }
    QLabel* StatL() const { return statL_; }
    QLabel* StatV() const { return statV_; }
    // The content area the controls are placed on (847 x 364).
    QWidget* surface() const { return surface_; }
    QAction* menuItem(const std::string& name, int index = 0) const;

    VIMSWindowModel& model() { return model_; }
    // Between its first showing and its close.
    bool isOpen() const { return opened_; }
    BankSearch::SearchComboModel& search() { return search_; }

    // Shows what the engine's lists, boxes and texts hold; run after every handler and after the
    // engine was called from elsewhere.
    void syncFromEngine();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VIMS();
    void Layout();
    void CreateControls();
    void makeLists();
    void makeRightColumn();
    void setTabOrder();
    void Event_Open();
    void Event_Close();
    void focusLastControl();

    BankSearch::SearchComboModel search_;
    VIMSWindowModel model_;
    class SummaryLists;
    std::unique_ptr<SummaryLists> summaries_;

    QWidget* surface_ = nullptr;
    VimsQtMenuBar* bar_ = nullptr;
    std::array<SpokenListBox*, 13> xList_{};
    SpokenListBox* parList_ = nullptr;
    QWidget* parDSPL_ = nullptr;
    QComboBox* searC_ = nullptr;
    QWidget* rozValL_ = nullptr;
    QWidget* rozValC_ = nullptr;
    QLabel* statL_ = nullptr;
    QLabel* statV_ = nullptr;
    bool opened_ = false;
    const VIMSListClass* lastControl_ = nullptr;  // the engine's list used last, as last focused
};
