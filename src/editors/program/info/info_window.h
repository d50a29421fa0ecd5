#pragma once
// VinfoP, the program info window: the info pages and the virtual parameter table of one program
// as a table of entries, with the buttons "Write", "OK", "Add" and "Edit Mods" along the bottom and
// the rename, add-entry and modulation-editor overlays embedded hidden. What it does is
// VinfoPModel's (info_window_model.h); this class places the controls, paints the background and
// the entry sliders, and hands the model the events.
//
// One instance at a time, reached through VinfoP::instance(); a closed window is gone and the next
// use makes a new one. It shows application-modal without blocking its caller, so the event loop
// (and with it the MIDI input) keeps running while it is shown.

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "editors/program/info/info_window_model.h"
#include "model/views/transaction_views.h"

class AnswerStatusLabel;
class Button_Class;
class ModEditCont;
class QLabel;
class VPaddCont;
namespace Widgets {
class RenameContainer;
class VptGridControl;
}

class VinfoP final : public QWidget, public VinfoP_Module::InfoWindowScreen {
    Q_OBJECT

public:
    // The open window, or a new one (not shown yet).
    static VinfoP& instance();
    // The open window, or nullptr.
    static VinfoP* openInstance();

    ~VinfoP() override;

    VinfoP_Module::VinfoPModel& model() { return *model_; }

    void ShowMePrg(int channel, ZR5ProgClass* program) { model_->ShowMePrg(channel, program); }
    void ShowMeObj(int id, const ObjProgramClass& program) { model_->ShowMeObj(id, program); }

    // The controls.
    QWidget* DBar() const { return dBar_; }
    QWidget* FBar() const { return fBar_; }
    Button_Class* ExitC() const { return exitC_; }
    Button_Class* ButF(int index) const;
    Widgets::VptGridControl* IPT() const { return ipt_; }
    AnswerStatusLabel* AnswerStatusLine() const { return answerStatus_; }
    QLabel* Cap(int index) const;
    Widgets::RenameContainer* RenameCon() const { return renameCon_; }
    VPaddCont* VPadd() const { return vpadd_; }
    ModEditCont* ModEdit() const { return modEdit_; }
    Button_Class* bReqGB() const { return bReqGB_; }
    Button_Class* bReqGR() const { return bReqGR_; }
    Button_Class* bReqSB() const { return bReqSB_; }

    // InfoWindowScreen
    void SetTitle(const std::string& title) override;
    void ShowModal() override;
    void CloseWindow() override { close(); }
    void SetPlace(int left, int top, int width, int height) override;
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void ApplyLayout(const VinfoP_Module::Layout& layout) override;
    void SetBarsVisible(bool visible) override;
    void SetGridVisible(bool visible) override;
    void SetGridRows(int rows) override;
    void ReDrawGrid() override;
    void RedrawSliderCell(int row) override;
    bool RenameVisible() const override;
    void RenameShowMe(const std::string& kind, const std::string& text, int left, int top, int width, int height,
                      int value, int barWidth) override;
    bool AddVisible() const override;
    void AddShowMe(const std::string& kind, int left, int top, int width, int height) override;
    bool ModEditVisible() const override;
    void ModEditShowMe(const std::string& kind, int left, int top, int width, int height, int dimmer) override;
    StatusLabel* AnswerStatus() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    VinfoP();
    void CreateControls();
    void IPT_Open();
    void IPT_GetPicture(QPainter& g, int column, int row);
    Button_Class* makeButton(QWidget* parent, const char* caption, int style, QRect at);
    void init_BUFF();
    void set_LTWH();

    std::unique_ptr<VinfoP_Module::VinfoPModel> model_;
    QWidget* dBar_ = nullptr;
    QWidget* fBar_ = nullptr;
    Button_Class* exitC_ = nullptr;
    std::array<Button_Class*, 6> butF_{};
    Widgets::VptGridControl* ipt_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    std::array<QLabel*, 6> cap_{};  // no Cap(4)
    Widgets::RenameContainer* renameCon_ = nullptr;
    VPaddCont* vpadd_ = nullptr;
    ModEditCont* modEdit_ = nullptr;
    Button_Class* bReqGB_ = nullptr;
    Button_Class* bReqGR_ = nullptr;
    Button_Class* bReqSB_ = nullptr;
    QImage BUFF;
    int gWidth = 0;
    int gHeight = 0;
    bool opened_ = false;
};

namespace VinfoP_Module {

// Opens and closes the window for the editors' openers; the composition root attaches it.
InfoWindowOpener& infoWindowOpener();

}  // namespace VinfoP_Module
