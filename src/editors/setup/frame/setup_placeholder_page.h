#pragma once
// A page of the setup editor whose controls this build does not have yet: it takes the page host's
// calls as a real page would (its zone, its update, its place when restored and hidden) and shows
// the page's title and the zone it is pointed at, so that the page area says which page it is.

#include <QString>
#include <QWidget>

#include "editors/setup/frame/setup_editor_targets.h"

namespace SetupEditor {

class PlaceholderPage final : public QWidget, public EmbeddedPage {
    Q_OBJECT

public:
    // `restored` and `hidden`: its places in its window when shown and hidden.
    PlaceholderPage(const QString& title, const Rect& restored, const Rect& hidden, QWidget* parent);

    const QString& title() const { return title_; }
    int updates() const { return updates_; }        // how often it was updated
    int lastArgument() const { return argument_; }  // the argument of the last update

    void Update(int argument) override;
    void RestoreMe() override;
    void HideMe() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    Rect restored_;
    Rect hidden_;
    int updates_ = 0;
    int argument_ = 0;
};

}  // namespace SetupEditor
