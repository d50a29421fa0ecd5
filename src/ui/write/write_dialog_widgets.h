#pragma once
// The controls the write dialogs build alike, and how they take the model's state without
// raising their change signals.

#include <QRect>

#include <functional>
#include <string>
#include <vector>

#include "widgets/windows/single_window.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace WriteDialogWidgets {

QLabel* label(QWidget* parent, const char* text, QRect at);
// A text field.
QLineEdit* lineEdit(QWidget* parent, QRect at);
QPushButton* button(QWidget* parent, const char* text, QRect at);
// The 4-column list with column widths 60, 160, 100 and the rest, no heading, single selection,
// rows 16 pixels high.
QTreeWidget* bankList(QWidget* parent, QRect at);

// The combo box holds the entries (refilled only when they differ) with `index` selected (-1: none).
void fillCombo(QComboBox* combo, const std::vector<std::string>& entries, int index);
// The list's current row becomes `row` (-1: none), scrolled into view.
void selectRow(QTreeWidget* list, int row);
// The field shows the text, its cursor kept where the user left it when the text is the same.
void setText(QLineEdit* field, const std::string& text);

// The dialog's frame: the title, a close box only, and `closed` run whenever the dialog finishes.
void frame(QDialog* dialog, const std::string& title, std::function<void()> closed);

// Keeps the one open dialog of kind D (Widgets::SingleWindow<D>): a member of the dialog, declared
// after its model, so it is set once the model is made and cleared before the model goes.
template <class D>
class OpenDialog {
public:
    explicit OpenDialog(D* dialog) : dialog_(dialog) { Widgets::SingleWindow<D>::adopt(dialog); }
    ~OpenDialog() { Widgets::SingleWindow<D>::forget(dialog_); }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
    // The open dialog, or nullptr.
    static D* current() { return Widgets::SingleWindow<D>::existing(); }

private:
    D* dialog_;
};

// The destination and name controls and the two buttons both write dialogs hold at the same places.
struct DestinationControls {
    QLineEdit* EFT = nullptr;
    QTreeWidget* BankList = nullptr;
    QLabel* DestID = nullptr;
    QLineEdit* NameText = nullptr;
    QPushButton* CancelB = nullptr;
    QPushButton* WriteB = nullptr;

    // The "Destination:" caption, the typed id field at `eftAt`, the list, the destination label
    // and the name field with its caption, made in this order (the order Tab goes through them).
    void buildDestination(QWidget* parent, QRect eftAt);
    // The name field takes at most the name's characters.
    void NameText_Open();
    // Cancel, then Write, the default button.
    void buildButtons(QWidget* parent);
    // Shows the list's selection, the typed id, the name and the destination; Write is off while a
    // write waits for its answer.
    void showDestination(int selectedRow, const std::string& typedId, const std::string& name, const std::string& destId,
                         bool writing);
};

}  // namespace WriteDialogWidgets
