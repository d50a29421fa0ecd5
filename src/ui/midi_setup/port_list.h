#pragma once
// A port list of the MIDI set-up window: two columns (port number, name), single selection of
// whole rows, white-blue rows on black. While it holds no row it says so in words across its
// view, with what brings a port: the words are no row, so they cannot be chosen, and they go as
// soon as a row comes.

#include <QTableWidget>

class QLabel;

namespace MidiSetup {

class PortList : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kNameColumnWidth = 300;
    static inline const QColor kRowText{205, 226, 252};

    PortList(const QString& emptyText, QWidget* parent);
    ~PortList() override;
    PortList(const PortList&) = delete;
    PortList& operator=(const PortList&) = delete;

    // The words shown while the list is empty; hidden while it has rows.
    const QLabel* emptyWord() const { return emptyWord_; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void showWordWhenEmpty();

    QLabel* emptyWord_ = nullptr;
};

}  // namespace MidiSetup
