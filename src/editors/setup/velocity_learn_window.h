#pragma once
// VeloCatch, the velocity-range learn dialog: a borderless box with a vertical velocity bar, the
// hint "Use keyboard keys to set the note velocity zone range" (hidden for the zone page), "Cancel",
// "OK" and the last velocity played. While it is active it takes the velocities played on the
// instrument; OK writes them as the zone's velocity range. The logic is LearnDialogs::VelocityLearn
// (velocity_learn_model.h). Closed, it is destroyed.

#include <QWidget>

#include <string>

#include "editors/setup/velocity_learn_model.h"

class Button_Class;
class QLabel;
class ZoneVelClass;

class VeloCatchWindow final : public QWidget, public LearnDialogs::VelocityWindow {
public:
    static constexpr int kWidth = 201;
    static constexpr int kHeight = 167;

    VeloCatchWindow();
    ~VeloCatchWindow() override;

    LearnDialogs::VelocityLearn& model() { return model_; }
    void ShowMe(const std::string& tag, int channel, int index, int low, int high);

    ZoneVelClass* VelZone() const { return velZone_; }
    QLabel* StatUse() const { return statUse_; }
    QLabel* StatV() const { return statV_; }
    Button_Class* Cancel() const { return cancel_; }
    Button_Class* OK() const { return ok_; }

    // VelocityWindow
    void ShowRange(int low, int high) override;
    void ShowUse(bool shown) override;
    void ShowPlayed(const std::string& text) override;
    void CloseWindow() override { close(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LearnDialogs::VelocityLearn model_{*this};
    ZoneVelClass* velZone_ = nullptr;
    QLabel* statUse_ = nullptr;
    QLabel* statV_ = nullptr;
    Button_Class* cancel_ = nullptr;
    Button_Class* ok_ = nullptr;
};

// The one dialog, made on first use; a closed dialog is made anew.
VeloCatchWindow& VeloCatch();
bool VeloCatchExists();
void releaseVeloCatch();
