#pragma once
// The parameter send timing test window TestQPN, "Test I/O QPN": the count and time labels with
// Start and Stop, over SendTimingModel (send_timing_model.h). Closing it ends the test.

#include <QWidget>

#include "devtools/send_timing_model.h"

class QLabel;
class QPushButton;

namespace SendTiming {

class SendTimingWindow final : public QWidget {
    Q_OBJECT

public:
    SendTimingWindow();

    SendTimingModel& model() { return model_; }
    QLabel* NumS() const { return numS_; }
    QLabel* TimeS() const { return timeS_; }
    QPushButton* PushButton1() const { return start_; }
    QPushButton* PushButton2() const { return stop_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showLabels();

    SendTimingModel model_;
    QLabel* numS_ = nullptr;
    QLabel* timeS_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace SendTiming
