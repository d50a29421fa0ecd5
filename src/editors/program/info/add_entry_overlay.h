#pragma once
// VPaddCont, the add-entry overlay of the info window: embedded hidden, it covers the window while
// open and shows, on a skinned panel, the controllers that no info page of the current channel
// uses yet ("Available Controllers"), where a chosen one already works as a modulation source, the
// field for the new entry's description and the buttons "Cancel" and "Add". What it shows and does
// is AddEntryOverlayModel's; this class places the controls and hands the model their events.
// The host sets OnShow, OnHide and AddVP and calls ShowMe again with its new size when it is
// resized while the overlay is shown.

#include <functional>
#include <string>

#include "editors/program/info/add_entry_overlay_model.h"
#include "editors/program/info/overlay_lists.h"

class QLineEdit;

class VPaddCont final : public ProgramInfo::OverlayLists {
public:
    explicit VPaddCont(QWidget* parent = nullptr);

    ProgramInfo::AddEntryOverlayModel& model() { return model_; }

    // Raised with the description and the controller when the user adds an entry.
    std::function<void(const std::string& description, int controller)> AddVP;

    // Lays the overlay over the host (0, 0, width, height) and shows it; the two integers after
    // the kind are not used.
    void ShowMe(const std::string& kind, int a, int b, int width, int height);
    void HideMe();
    void ExecuteMe();
    void InitializeMe();
    void DisplayPar(int controller);

    Widgets::StsGridControl* CntGrid() const { return leftGrid(); }
    QLineEdit* EditF() const { return editF_; }
    Button_Class* ExitCancel() const { return exitCancel_; }
    Button_Class* ExitOK() const { return exitOK_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ExitOK_Click();
    void ExitCancel_Click();
    bool EditF_KeyDown(const QKeyEvent& key);

    ProgramInfo::AddEntryOverlayModel model_;
    QLineEdit* editF_ = nullptr;
    Button_Class* exitCancel_ = nullptr;
    Button_Class* exitOK_ = nullptr;
};
