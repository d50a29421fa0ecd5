/*
 * Builds the properties dialog and keeps it filled. Content comes in through the door object,
 * whose ShowModal reaches the single window, fills it and opens a modal loop if the window is not
 * yet visible. Reset and the browser subscription work from an id instead and go through
 * ShowStored. The subscription lasts from show to hide, so the window follows the browser just
 * while it is on screen.
 */
#include "library/program_properties_window.h"

#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>
#include <QTextEdit>

#include <vector>

#include "library/program_properties_model.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace ProgramProperties {

namespace {

using SingleProgPropWindow = Widgets::SingleWindow<ProgPropWindow>;

QRect rectOf(const Place& place) { return QRect(place.left, place.top, place.width, place.height); }

// The constants are 0xRRGGBB with an empty top byte; fromRgb ignores alpha, so they come out
// opaque. 0xF5D20A gives red 245, green 210, blue 10.
QColor colourOf(unsigned rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QTextEdit* makeTextArea(QWidget* parent, const Place& at, const TextLook& look) {
    auto* text = new QTextEdit(parent);
    text->setGeometry(rectOf(at));
    text->setFrameShape(QFrame::NoFrame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setAcceptRichText(false);
    QFont font = text->font();
    // Sized in pixels, not points, so the text keeps its proportion to the fixed pixel geometry
    // whatever the screen's DPI.
    font.setPixelSize(look.size);
    text->setFont(font);
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, colourOf(look.background));
    colours.setColor(QPalette::Text, colourOf(look.text));
    text->setPalette(colours);
    return text;
}

// The core's door to the window: a fill makes the window on first use, and the search's progress
// moves the window's bar.
class PropertiesDoor final : public ProgramPropertyView::ProgProp {
public:
    void ShowModal(const ProgramPropertyView::ProgramPropertyContent& content) override {
        ProgPropWindow::instance().ShowModal(content);
    }
    // The maximum is not passed on; progress reaches the bar through SetValue alone.
    void SetMaximum(int /*maximum*/) override {}
    // Going through instance() means progress reported before the first fill still finds a bar, in
    // a window made but not shown.
    void SetValue(int value) override { ProgPropWindow::instance().pbAR().SetValue(value); }
};

// One object for the whole run, made on the first call, so the reference door() hands out stays
// valid.
PropertiesDoor& propertiesDoor() {
    static PropertiesDoor theDoor;
    return theDoor;
}

}  // namespace

ProgramPropertyView::ProgProp& door() { return propertiesDoor(); }

ProgPropWindow::ProgPropWindow() {
    setObjectName("ProgProp");
    // Closing may delete the object, so no reference from instance() should be kept across a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(kTitle));
    // CustomizeWindowHint drops the default title bar set, so the hints named here decide what
    // appears: a title, close and maximize, but no minimize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setModal(true);
    resize(kWidth, kHeight);
    // The window resizes freely between these limits, but no layout manages the controls: they
    // keep their places and only the background around them grows or shrinks.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // The controls get this dialog as their parent, which ties their lifetime to it; the raw
    // member pointers are not deleted here.
    lcd_ = new LCDClass(this);
    lcd_->setGeometry(rectOf(kLcd));
    for (const CaptionArea& area : kLcdCaptions) {
        lcd_->Add_Label(area.at.left, area.at.top, area.at.width, area.at.height, area.centred, area.size, area.bold,
                        colourOf(area.colour));
    }

    editP_ = makeTextArea(this, kEditP, kPropertyText);
    editF_ = makeTextArea(this, kEditF, kSetupText);

    caption_ = new QLabel(QString::fromStdString(kUsedInSetups), this);
    caption_->setGeometry(rectOf(kStatCap1));
    QFont captionFont = caption_->font();
    captionFont.setPixelSize(kCaptionSize);
    caption_->setFont(captionFont);
    QPalette captionColours = caption_->palette();
    captionColours.setColor(QPalette::WindowText, colourOf(kCaptionColour));
    caption_->setPalette(captionColours);

    // The styles set their own text colours when the buttons open; these keep the window's.
    reset_ = Widgets::addCaptionButton(this, rectOf(kResetB), QString::fromStdString(kResetCaption), kButtonTextSize,
                                       kResetStyle, [this] { ResetB_Click(); });
    reset_->handlers.OpenMe = [](Button_Class& button) { button.TextColor = colourOf(kResetText); };
    exit_ = Widgets::addCaptionButton(this, rectOf(kExitO), QString::fromStdString(kExitCaption), kButtonTextSize,
                                      Button_Class::kCloseStyle, [this] { ExitO_Click(); });
    exit_->handlers.OpenMe = [](Button_Class& button) {
        button.Caption = QString::fromStdString(kExitCaption);
        button.TextColor = colourOf(kExitText);
    };

    bar_ = new Widgets::PBarClass(this);
    bar_->setGeometry(rectOf(kBar));
    bar_->setMultip(kBarStep);
    bar_->Forecolor = colourOf(kBarFore);
    bar_->BAckColor = colourOf(kBarBack);
}

ProgPropWindow::~ProgPropWindow() = default;

ProgPropWindow& ProgPropWindow::instance() {
    return SingleProgPropWindow::get([] { return new ProgPropWindow(); });
}

// Passes no factory, unlike instance(), so asking does not create a window.
ProgPropWindow* ProgPropWindow::existing() { return SingleProgPropWindow::existing(); }

void ProgPropWindow::Fill(const ProgramPropertyView::ProgramPropertyContent& content) {
    // Remembered so that Reset can ask for the same program again.
    lastChecked_ = content.lastChecked;
    lcd_->nameCap = QString::fromStdString(content.lcd.nameCap);
    std::vector<QString> captions;
    for (const std::string& line : content.lcd.lines) captions.push_back(QString::fromStdString(line));
    lcd_->SetCaptions(captions);
    // Plain text replaces the whole previous content and shows markup characters in names
    // literally.
    editF_->setPlainText(QString::fromStdString(content.setups));
    editP_->setPlainText(QString::fromStdString(content.content));
    bar_->reDraw(false);
}

// A fill while the window is shown changes its texts and nothing else: the modal loop that shows it
// goes on.
void ProgPropWindow::ShowModal(const ProgramPropertyView::ProgramPropertyContent& content) {
    // Filled before the loop starts, because execModal holds this call until the window is done.
    Fill(content);
    if (isVisible()) return;
    // Keep this the last statement: the window may be deleted on closing, so members must not be
    // touched afterwards.
    platform::execModal(*this);
}

// Before the first fill the id is 0, which ShowStored refuses, so nothing changes.
void ProgPropWindow::ResetB_Click() { ShowStored(lastChecked_); }

void ProgPropWindow::ExitO_Click() { close(); }

// Activated: the window takes the focus, and the next parameter change carries its full address.
bool ProgPropWindow::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    // QDialog's dispatch calls the paint, key, show and hide handlers below, so the event must
    // still be passed on.
    return QDialog::event(event);
}

void ProgPropWindow::paintEvent(QPaintEvent* /*event*/) { Widgets::fillBackground(*this, kBackground); }

void ProgPropWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

// While shown, the window follows the program the browser's display shows: a program selected on a
// channel, or the current program's common block arriving.
void ProgPropWindow::showEvent(QShowEvent* event) {
    // The change's value is taken as the id of the program to show.
    following_ = changeHub().subscribe({Subject::ProgramBrowserShown, kAny, kAny, kAny},
                                       [](const Change& change) { ShowStored(change.value); });
    QDialog::showEvent(event);
}

void ProgPropWindow::hideEvent(QHideEvent* event) {
    // Without this, a browser change after hiding would fill a window that is no longer visible,
    // and ShowModal would open it again.
    following_.reset();
    QDialog::hideEvent(event);
}


void release() { SingleProgPropWindow::release(); }

}  // namespace ProgramProperties
