#pragma once
// VeloCatch, the velocity-range learn dialog: a borderless box with a vertical velocity bar, the
// hint "Use keyboard keys to set the note velocity zone range" (hidden for the zone page), "Cancel",
// "OK" and the last velocity played. While it is active it takes the velocities played on the
// instrument; OK writes them as the zone's velocity range. The logic is LearnDialogs::VelocityLearn
// (velocity_learn_model.h). Closed, it is destroyed.

#include <string>

#include "editors/setup/learn/learn_dialog_window.h"
#include "editors/setup/learn/velocity_learn_model.h"

class QLabel;
class ZoneVelClass;

extern template class LearnDialogs::LearnDialogWindow<LearnDialogs::VelocityLearn, LearnDialogs::VelocityWindow>;

class VeloCatchWindow final
    : public LearnDialogs::LearnDialogWindow<LearnDialogs::VelocityLearn, LearnDialogs::VelocityWindow> {
public:
    static constexpr int kWidth = 201;
    static constexpr int kHeight = 167;

    VeloCatchWindow();
    ~VeloCatchWindow() override;


    ZoneVelClass* VelZone() const { return velZone_; }
    QLabel* StatUse() const { return statUse_; }
    QLabel* StatV() const { return statV_; }

    // VelocityWindow
    void ShowRange(int low, int high) override;
    void ShowUse(bool shown) override;
    void ShowPlayed(const std::string& text) override;

private:
    ZoneVelClass* velZone_ = nullptr;
    QLabel* statUse_ = nullptr;
    QLabel* statV_ = nullptr;
};

// The one dialog, made on first use; a closed dialog is made anew.
VeloCatchWindow& VeloCatch();
bool VeloCatchExists();
void releaseVeloCatch();
