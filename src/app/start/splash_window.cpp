#include "app/start/splash_window.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <filesystem>
#include <system_error>

#include "app/main_window/app_object.h"
#include "app/shell/app_windows.h"
#include "app/shell/data_folder_load.h"
#include "platform/data/folders.h"
#include "widgets/windows/window_placement.h"

namespace app {

namespace {

constexpr QColor kSplashBackdrop(0x14, 0x16, 0x18);

}  // namespace

QImage splashPicture() {
    // A missing picture is the plain backdrop; asking Qt's reader for it would load every image
    // plugin in search of the file under other extensions.
    const std::filesystem::path file = platform::resourcesFolder() / "splash_new.png";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    return QImage(QString::fromStdString(file.string()), "PNG");
}

SplashWindow::SplashWindow(Intr::Actions actions)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), sequence_(std::move(actions)), verLab_(new QLabel(this)) {
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    verLab_->setGeometry(10, 0, 204, 16);
    verLab_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = verLab_->font();
    font.setPointSize(12);
    font.setItalic(true);
    verLab_->setFont(font);
    // White words on the backdrop; a label paints no background of its own.
    QPalette palette = verLab_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    verLab_->setPalette(palette);
    verLab_->setTextInteractionFlags(Qt::NoTextInteraction);
}

void SplashWindow::open(const std::string& longVersion) {
    backdrop_ = splashPicture();
    if (!backdrop_.isNull()) resize(backdrop_.size());
    // The plain backdrop and a picture without transparency cover the window: its own background
    // is not painted under them first.
    setAttribute(Qt::WA_OpaquePaintEvent, backdrop_.isNull() || !backdrop_.hasAlphaChannel());
    setFixedSize(size());
    Widgets::centreOnScreen(*this);
    sequence_.Event_Open(longVersion);
    verLab_->setText(QString::fromStdString(sequence_.VerLab()));
    show();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backdrop_.isNull()) {
        painter.fillRect(rect(), kSplashBackdrop);
    } else {
        painter.drawImage(0, 0, backdrop_);
    }
}

namespace {

struct SplashInstance {
    QPointer<SplashWindow> window;
    bool made = false;
};

SplashInstance& splashInstance() {
    static SplashInstance instance;
    return instance;
}

}  // namespace

SplashWindow* splashWindow() {
    SplashInstance& instance = splashInstance();
    if (!instance.made) {
        instance.made = true;
        auto* window = new SplashWindow({[] { loadDataFolder(); }, [] { windows().Show("VMAIN"); },
                                         [] {
                                             if (SplashWindow* open = splashInstance().window) open->close();
                                         }});
        window->setAttribute(Qt::WA_DeleteOnClose);
        instance.window = window;
        window->open(App().version.longVersion);
    }
    return instance.window.data();
}

void resetSplashWindow() {
    SplashInstance& instance = splashInstance();
    delete instance.window.data();
    instance = SplashInstance{};
}

}  // namespace app
