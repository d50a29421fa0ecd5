#pragma once
// The parameter message browser window NRPNORAMA, "NRPN-O-RAMA": the channel list, six field rows
// of label, box and bar, and Send, over NrpnBrowserModel (nrpn_browser_model.h). Its messages go
// out through the editor's parameter-change sender.

#include <QWidget>

#include <array>

#include "devtools/nrpn/nrpn_browser_model.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace NrpnBrowser {

class NrpnBrowserWindow final : public QWidget {
    Q_OBJECT

public:
    NrpnBrowserWindow();

    NrpnBrowserModel& model() { return model_; }
    QComboBox* ChnBox() const { return chnBox_; }
    QLineEdit* TP(int row) const;
    QScrollBar* ScrollP(int row) const;
    QPushButton* BevelButton1() const { return send_; }

private:
    void ChnBox_Open();
    void ScrollP_ValueChanged(int row, int value);
    void TP_Return(int row);
    void showRow(int row);

    NrpnBrowserModel model_;
    QComboBox* chnBox_ = nullptr;
    std::array<QLineEdit*, kRows> tp_{};
    std::array<QScrollBar*, kRows> scrollP_{};
    QPushButton* send_ = nullptr;
};

}  // namespace NrpnBrowser
