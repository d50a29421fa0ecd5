// The notice window: one non-modal window that lists each distinct notice with its count, the
// latest first, each shown whole (wrapped within its row); and the installed notices.
//
// The window is made with the first notice and then only updated and raised, never reopened, so a
// flood of notices costs one row update each. Without a QApplication notices go to the standard
// error stream.

#include "platform/notices/notices.h"

#include "platform/notices/front_keeper.h"
#include "platform/notices/qt_notice_window.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Texts of the program may break lines with CR alone; a row shows them on one line.
QString rowText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shown;
}

// Rows wrap to their column's width: at word boundaries, and a word wider than the column (an
// address, a path) anywhere in it, so that nothing of a notice runs past the column's right edge.
// Rows are measured with the column's width (the tree view itself measures rows as if the text
// stood on one line) and drawn as measured.
class WrappedRows final : public QStyledItemDelegate {
public:
    explicit WrappedRows(QTreeWidget& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const int width = list_.header()->sectionSize(index.column());
        item.rect = QRect(0, 0, width, 1);
        QSize size = QStyledItemDelegate::sizeHint(item, index);
        QTextLayout layout(item.text, item.font);
        const int height = static_cast<int>(std::ceil(layOut(layout, width - 2 * textMargin(item))));
        size.setHeight(std::max(size.height(), height + 2 * textMargin(item)));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();  // the row's background and selection as the style draws them
        style(item).drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const int margin = textMargin(item);
        const QRect place = option.rect.adjusted(margin, 0, -margin, 0);
        QTextLayout layout(text, item.font);
        const qreal height = layOut(layout, place.width());
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(place.left(), place.top() + std::max(0.0, (place.height() - height) / 2)));
        painter->restore();
    }

private:
    static QStyle& style(const QStyleOptionViewItem& item) {
        return item.widget != nullptr ? *item.widget->style() : *QApplication::style();
    }
    static int textMargin(const QStyleOptionViewItem& item) {
        return style(item).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    }
    // Lays the text out in lines of `width`, one under the other; the height they take.
    static qreal layOut(QTextLayout& layout, int width) {
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrapping);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }

    QTreeWidget& list_;
};

class NoticeWindow final : public QWidget {
public:
    static constexpr int kLeastColumnWidth = 20;

    NoticeWindow() {
        setObjectName(QStringLiteral("noticeWindow"));
        setWindowTitle(QStringLiteral("Notices"));
        setAttribute(Qt::WA_QuitOnClose, false);  // never keeps the program running
        // A notice never takes the keyboard from the window the user works in.
        setAttribute(Qt::WA_ShowWithoutActivating);
        list_ = new QTreeWidget(this);
        // The message column takes the width the window has, however narrow it is made: a
        // stretched column keeps at least the size its columns are made at.
        list_->header()->setMinimumSectionSize(kLeastColumnWidth);
        list_->header()->setDefaultSectionSize(kLeastColumnWidth);
        list_->setColumnCount(2);
        list_->setHeaderLabels({QStringLiteral("Times"), QStringLiteral("Message")});
        list_->setRootIsDecorated(false);
        // A long notice wraps within its row, never cut with "…" nor running out of sight.
        list_->setWordWrap(true);
        list_->setTextElideMode(Qt::ElideNone);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->header()->setStretchLastSection(true);
        list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        list_->setItemDelegate(new WrappedRows(*list_));
        // Rows are measured again when the message column changes width (the window resized).
        connect(list_->header(), &QHeaderView::sectionResized, list_, [this] { list_->doItemsLayout(); });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list_);
        resize(520, 240);
    }

    // Follows one change of the log. Rows are the log's entries newest first, so that the latest
    // notice is in sight without scrolling.
    void follow(const NoticeLog::Change& change, const Notice& latest) {
        const int last = list_->topLevelItemCount() - 1;
        QTreeWidgetItem* row = nullptr;
        if (change.movedFrom) {
            row = list_->takeTopLevelItem(last - static_cast<int>(*change.movedFrom));
        } else {
            if (change.droppedOldest) delete list_->takeTopLevelItem(last);
            row = new QTreeWidgetItem;
            row->setText(1, rowText(latest.text));
        }
        row->setText(0, QString::number(latest.count));
        list_->insertTopLevelItem(0, row);
    }

    // Brings the window to the front for a new line, above the windows that the action which
    // brought the notice opens (front_keeper.h), without taking the keyboard from the window in
    // use; a hidden or minimized window shows at once. While a modal window is up, the window shows and rises
    // when that window goes: the window system keeps a modal window's group above it, so that the
    // notice shown meanwhile ends behind the main window.
    void present() {
        if (waitForModal()) return;
        // A minimized window counts as visible: it comes back as it was before it was minimized.
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
        if (!isVisible()) show();
        front_.bringToFront();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == modal_ && (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)) {
            watched->removeEventFilter(this);
            modal_ = nullptr;
            QTimer::singleShot(0, this, [this] { present(); });  // once the modal window has gone
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // True while a modal window other than this one is up; the window then presents itself when
    // that window hides.
    bool waitForModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == this || !modal->isVisible()) return false;
        if (modal_ != modal) {
            if (modal_ != nullptr) modal_->removeEventFilter(this);
            modal_ = modal;
            modal->installEventFilter(this);
        }
        return true;
    }

    QTreeWidget* list_ = nullptr;
    FrontKeeper front_{*this};
    QPointer<QWidget> modal_;
};

class QtNotices final : public Notices {
public:
    void whenWindowMade(void (*made)(QWidget&)) {
        made_ = made;
        if (window_ != nullptr && made_ != nullptr) made_(*window_);
    }

    void add(const std::string& text) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            fallback_.add(text);
            return;
        }
        const NoticeLog::Change change = log_.add(text);
        NoticeWindow& shown = window();
        shown.follow(change, log_.notices().back());
        shown.present();
    }

private:
    NoticeWindow& window() {
        if (!window_) {
            window_ = new NoticeWindow;
            if (made_ != nullptr) made_(*window_);
            // A QWidget may not outlive the application; a run that quits removes the window first.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, window_, [this] {
                delete window_;
                window_ = nullptr;
                log_.clear();
            });
        }
        return *window_;
    }

    NoticeLog log_;
    NoticeWindow* window_ = nullptr;
    void (*made_)(QWidget&) = nullptr;
    StderrNotices fallback_;
};

Notices* installedNotices = nullptr;

QtNotices& qtNotices() {
    static QtNotices shown;
    return shown;
}

}  // namespace

Notices& notices() {
    return installedNotices ? *installedNotices : qtNotices();
}

void whenNoticeWindowMade(void (*made)(QWidget& window)) {
    qtNotices().whenWindowMade(made);
}

void setNotices(Notices* notices) {
    installedNotices = notices;
}

}  // namespace platform
