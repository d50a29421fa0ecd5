// The rename overlay on screen: it opens over its host with the controls at their places, routes
// the buttons, keys and presses to its model, and dims what lies under it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <string>
#include <vector>

#include "../widget_events.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/envelope/glass.h"
#include "widgets/rename/rename_container.h"

namespace rename_container_test {
namespace {

using Widgets::RenameContainer;

// A host window painted with the editor background and a light block, so the dimmer shows.
class Host final : public QWidget {
public:
    Host() { resize(800, 500); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        Global_Module::PaintBackground_MAIN(g, width(), height());
        g.fillRect(40, 40, 200, 60, QColor(200, 200, 200));
        Global_Module::SetGlass_1(g, 0, 0, width(), 120, 100);
    }
};

struct Opened {
    Host host;
    RenameContainer* overlay = new RenameContainer(&host);
    std::vector<std::string> events;

    Opened() {
        overlay->setGeometry(-1000, -1000, 285, 46);
        overlay->model().RenameObj = [this](const std::string& kind, int id, const std::string& name) {
            events.push_back(kind + " " + std::to_string(id) + " " + name);
        };
        overlay->model().OnHide = [this] { events.push_back("hide"); };
        host.show();
        overlay->ShowMe("Bank", "Piano  ", 0, 0, host.width(), host.height(), 200, 290);
    }
};

void key(QWidget& w, Qt::Key k, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &event);
}

TEST(RenameContainer, OpensOverTheHostWithItsControlsInPlace) {
    Opened o;
    EXPECT_TRUE(o.overlay->isVisible());
    EXPECT_EQ(o.overlay->geometry(), QRect(0, 0, 800, 500));
    EXPECT_EQ(o.overlay->bar()->geometry(), QRect(255, 131, 290, 91));
    EXPECT_EQ(o.overlay->field()->geometry(), QRect(20, 27, 250, 22));
    EXPECT_EQ(o.overlay->cancelButton()->geometry(), QRect(150, 60, 52, 18));
    EXPECT_EQ(o.overlay->okButton()->geometry(), QRect(214, 60, 52, 18));
    EXPECT_EQ(o.overlay->cancelButton()->Caption, "Cancel");
    EXPECT_EQ(o.overlay->okButton()->Caption, "OK");  // not the closing style's own caption
    EXPECT_TRUE(o.overlay->field()->isVisible());
    EXPECT_EQ(o.overlay->field()->text(), "Piano");
    EXPECT_EQ(o.overlay->field()->selectedText(), "Piano");

    const QImage shot = o.host.grab().toImage();
    shot.save("/tmp/rename_overlay.png");
    EXPECT_EQ(shot.size(), QSize(800, 500));
    EXPECT_GT(widget_events::colourCount(shot), 20u);
    // The light block under the dimmer is darkened to about half.
    const int dimmed = qRed(shot.pixel(100, 90));
    EXPECT_GT(dimmed, 90);
    EXPECT_LT(dimmed, 130);
}

TEST(RenameContainer, OkRenamesWhatWasTypedAndCloses) {
    Opened o;
    o.overlay->field()->setText("Grand ");
    widget_events::press(*o.overlay->okButton(), {10, 9});
    widget_events::release(*o.overlay->okButton(), {10, 9});
    EXPECT_EQ(o.events, (std::vector<std::string>{"Bank 200 Grand ", "hide"}));
    EXPECT_FALSE(o.overlay->isVisible());
    EXPECT_FALSE(o.overlay->field()->isVisible());
    EXPECT_EQ(o.overlay->geometry(), QRect(-1000, -1000, 100, 100));
}

TEST(RenameContainer, KeysAndPressesReachTheModel) {
    {
        Opened o;  // Escape leaves it open; Return confirms
        o.overlay->field()->setText("Organ");
        key(*o.overlay->field(), Qt::Key_Escape);
        EXPECT_TRUE(o.overlay->isVisible());
        key(*o.overlay->field(), Qt::Key_Return, "\r");
        EXPECT_EQ(o.events, (std::vector<std::string>{"Bank 200 Organ", "hide"}));
    }
    {
        Opened o;  // Enter confirms too
        o.overlay->field()->setText("Organ");
        key(*o.overlay->field(), Qt::Key_Enter, "\r");
        EXPECT_EQ(o.events, (std::vector<std::string>{"Bank 200 Organ", "hide"}));
    }
    {
        Opened o;  // Cancel
        o.overlay->field()->setText("Organ");
        widget_events::press(*o.overlay->cancelButton(), {10, 9});
        widget_events::release(*o.overlay->cancelButton(), {10, 9});
        EXPECT_EQ(o.events, std::vector<std::string>{"hide"});
    }
    {
        Opened o;  // a press on the bar keeps it open, one on the dimmed area closes it
        widget_events::press(*o.overlay, {300, 150});
        EXPECT_TRUE(o.overlay->isVisible());
        widget_events::press(*o.overlay, {20, 20});
        EXPECT_FALSE(o.overlay->isVisible());
        EXPECT_EQ(o.events, std::vector<std::string>{"hide"});
    }
}

// In a window narrower than 320 on each side of the bar, the bar is still centred and OK in view.
TEST(RenameContainer, NarrowHostKeepsOkInView) {
    Opened o;
    o.host.resize(600, 400);
    o.overlay->ShowMe("Lib", "Bass", 0, 0, 600, 400, 3, 290);
    EXPECT_EQ(o.overlay->bar()->x(), 155);
    const QRect ok = o.overlay->okButton()->geometry().translated(o.overlay->bar()->pos());
    EXPECT_TRUE(o.overlay->rect().contains(ok));
    o.host.grab().toImage().save("/tmp/rename_overlay_narrow.png");
}

TEST(PanelPaintingShot, APanelInTheScheme) {
    Host host;
    host.resize(400, 240);
    QImage shot = host.grab().toImage();
    {
        QPainter g(&shot);
        g.drawImage(200, 0, Global_Module::MakeDimmer(200, 240, 64));
    }
    shot.save("/tmp/panel_scheme.png");
    EXPECT_EQ(shot.pixel(300, 200) & 0xFFFFFFu, 0x141618u);
    EXPECT_GT(widget_events::colourCount(shot), 10u);
}

}  // namespace
}  // namespace rename_container_test
