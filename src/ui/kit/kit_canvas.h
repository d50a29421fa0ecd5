#pragma once
// TKitCon: the template design canvas on the screen. It holds the kit controls (ParameterKIT) of
// its control set ParK as child widgets, answers the canvas model's requests (ui/kit/kit_canvas_model.h)
// and hands it the presses that the controls leave: a press with Shift and Option held moves a
// control. Its design size is 1016 x 300; it paints nothing of its own.

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/kit_canvas_model.h"
#include "ui/kit/kit_control.h"

namespace TemplateKit {

class TKitCon final : public QWidget, public KitCanvasHost {
public:
    static constexpr int kDesignWidth = 1016;
    static constexpr int kDesignHeight = 300;

    explicit TKitCon(QWidget* parent = nullptr);
    ~TKitCon() override;

    KitCanvasModel& model() { return *model_; }
    const KitCanvasModel& model() const { return *model_; }
    void setPanel(TKitProp* panel) { model_->setPanel(panel); }

    // The member with index i, none when there is no such member.
    ParameterKIT* ParK(int i) const;
    int CntCount() const { return model_->CntCount; }

    void Event_Open() { model_->Event_Open(); }
    void AddControl(bool flag) { model_->AddControl(flag); }
    void DelControl(int index) { model_->DelControl(index); }
    void CopyControl(int index) { model_->CopyControl(index); }
    void PasteControl() { model_->PasteControl(); }
    void SetControl(int index) { model_->SetControl(index); }
    void NewProject() { model_->NewProject(); }
    int KitPopMenu(const std::vector<std::string>& items, int x, int y) { return model_->KitPopMenu(items, x, y); }

    // Tests answer the choice pop-up here; without it a menu opens at the screen point.
    std::function<std::optional<int>(const std::vector<platform::MenuItem>&, QPoint)> popUp;

    // KitCanvasHost
    KitControlModel& MakeMember(int index) override;
    void SetMemberVisible(int index, bool visible) override;
    void InitMember(int index) override;
    void MemberMoved(int index) override;
    void SetCanvasHeight(int height) override;
    ScreenPoint CanvasOrigin() const override;
    std::optional<int> PopUp(const std::vector<platform::MenuItem>& items, ScreenPoint at) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<ParameterKIT*> controls_;
    std::unique_ptr<KitCanvasModel> model_;
};

}  // namespace TemplateKit
