#pragma once
// SetupZoneCon, the setup editor's zone page (ZonePanel, 850 x 200, always shown): the zone's drawn
// controls on the setup page frame over the group-panel skin, the key-range and velocity-range
// bars with their learn buttons, the program LCD, "Edit Program", "Arp Settings", the played-key
// strip and the key-trigger group in its rounded frame. Its logic is SetupZonePage::Model
// (setup_zone_page_model.h); this places the controls and hands the model their events.

#include <array>
#include <memory>
#include <string>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/zone/setup_zone_page_model.h"

class Button_Class;
class LCDClass;
class NoteIndClass;
class ZoneKeyClass;
class ZoneVelClass;
namespace Widgets {
class ParameterSTP;
}

namespace SetupEditor {

class PageHost;
class ZoneLearnButton;

class SetupZoneCon final : public SetupPages::SetupPageFrame, private SetupZonePage::View {
    Q_OBJECT

public:
    // `pages`: the setup window's page host, which "Arp Settings" asks for the arpeggiator page.
    SetupZoneCon(PageHost* pages, QWidget* parent);
    ~SetupZoneCon() override;

    SetupZonePage::Model& model() { return *model_; }

    ZoneKeyClass* ZoneKey() const { return zoneKey_; }
    ZoneVelClass* VelZone() const { return velZone_; }
    QWidget* ButK() const;
    QWidget* ButV() const;
    Button_Class* ButA() const { return butA_; }
    Button_Class* ButP() const { return butP_; }
    Button_Class* ButKT() const { return butKT_; }
    NoteIndClass* NoteInd() const { return noteInd_; }
    Widgets::ParameterSTP* ParKT() const { return parKT_; }
    Widgets::ParameterSTP* ParKTD() const { return parKTD_; }
    Widgets::ParameterSTP* ParKTV() const { return parKTV_; }
    LCDClass* LCD() const { return lcd_; }

    void UpdateZN(int zone) { model_->UpdateZN(zone); }
    // EmbeddedPage: the host's update of the zone page is UpdateZN.
    void Update(int zone) override { UpdateZN(zone); }

    // The key-range and velocity-range bars show low..high; "Arp Settings" shown or hidden (the
    // model's view, and the setup refresh's).
    void ShowKeyZone(int low, int high) override;
    void ShowVelocityZone(int low, int high) override;
    void ShowArpButton(bool visible) override;

protected:
    void Punch(int w, int h) override;
    bool moveTakenBefore(int x, int y) override;

private:
    void buildBars();
    void buildButtons();
    void buildKeyTriggerGroup();
    void buildLcd();

    // View
    void Par_SetValueS(int n) override { SetupPageFrame::Par_SetValueS(n); }
    void ShowLcd(const std::string& name, const std::array<std::string, 4>& captions) override;
    void ShowKeyTrigger(const SetupZonePage::KeyTriggerShown& shown) override;

    std::unique_ptr<SetupZonePage::Model> model_;
    ZoneKeyClass* zoneKey_ = nullptr;
    ZoneVelClass* velZone_ = nullptr;
    ZoneLearnButton* butK_ = nullptr;
    ZoneLearnButton* butV_ = nullptr;
    Button_Class* butA_ = nullptr;
    Button_Class* butP_ = nullptr;
    Button_Class* butKT_ = nullptr;
    NoteIndClass* noteInd_ = nullptr;
    Widgets::ParameterSTP* parKT_ = nullptr;
    Widgets::ParameterSTP* parKTD_ = nullptr;
    Widgets::ParameterSTP* parKTV_ = nullptr;
    LCDClass* lcd_ = nullptr;
};

}  // namespace SetupEditor
