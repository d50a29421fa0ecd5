#include "devtools/nrpn/nrpn_status_window.h"

#include <QFont>
#include <QLabel>

#include "model/views/parameter_message_views.h"
#include "widgets/windows/single_window.h"

namespace Devtools {

namespace {

using StatusWindow = Widgets::SingleWindow<ParameterStatusWindow>;

// Stands in for the window until a write makes it; once made, the window is the latest monitor
// attached and is written to directly.
class MonitorDoor : public ParameterMonitorView {
public:
    void showParameterMessage(const std::string& DatMT, const std::string& DatCI) override {
        DEBUGNRPN().showParameterMessage(DatMT, DatCI);
    }
};

MonitorDoor& door() {
    static MonitorDoor monitor;
    return monitor;
}

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ParameterStatusWindow::ParameterStatusWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("DEBUGNRPN");
    setWindowTitle(qText(NrpnStatus::kTitle));
    setFixedSize(NrpnStatus::kWidth, NrpnStatus::kHeight);
    QFont font = this->font();
    font.setPixelSize(NrpnStatus::kFontPixels);
    for (const NrpnStatus::LabelRow& row : NrpnStatus::Labels()) {
        auto* label = new QLabel(this);
        label->setObjectName(qText(row.name));
        label->setFont(font);
        label->setAutoFillBackground(false);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
        labels_[std::string(row.name)] = label;
    }
    showTexts();
}

void ParameterStatusWindow::showTexts() {
    for (auto& [name, label] : labels_) label->setText(QString::fromStdString(model_.text(name)));
}

void ParameterStatusWindow::showParameterMessage(const std::string& DatMT, const std::string& DatCI) {
    model_.showParameterMessage(DatMT, DatCI);
    showTexts();
}

void ParameterStatusWindow::ShowME(int index) {
    model_.ShowME(index);
    showTexts();
}

void ParameterStatusWindow::ResetMe() {
    model_.ResetMe();
    showTexts();
}

QLabel* ParameterStatusWindow::label(const std::string& name) const {
    const auto found = labels_.find(name);
    return found == labels_.end() ? nullptr : found->second;
}

ParameterStatusWindow* ParameterStatusWindow::existing() { return StatusWindow::existing(); }

ParameterStatusWindow& DEBUGNRPN() {
    if (ParameterStatusWindow* window = StatusWindow::existing()) return *window;
    ParameterStatusWindow& window = StatusWindow::get([] { return new ParameterStatusWindow; });
    window.show();
    return window;
}

// The stand-in's subscription, kept for the run (never destroyed: the hub may go first).
Subscription& doorListening() {
    static auto* listening = new Subscription;
    return *listening;
}

void installParameterMonitor() { doorListening() = Listen(door()); }

void resetParameterMonitor() {
    doorListening().reset();
    StatusWindow::release();
}

}  // namespace Devtools
