#pragma once
// The value combos as boxes: an editable combo box whose drop-down rows are the list the opening
// built. As the user types, the box completes the text inline to the row that Return would take
// (TypedEntry), letter case ignored; Up and Down move to the row before or after (PageUp and
// PageDown ten rows), showing it in the box. Return or Enter applies the text and Escape applies
// nothing more; in a picker window both then close it, and the keys go no further.
//
// `CntCombo` takes a value only on Return or Enter. `Cnt_Combo`'s value follows its text: every
// change of a text that is not empty (each typed character, each completion, each row picked from
// the drop-down list or moved to) applies it at once, so a value reaches the control while the
// user is still typing. What they decide is in value_combo_core.h.

#include <QComboBox>
#include <QPointer>

#include "widgets/pickers/value_combo_core.h"

class QKeyEvent;
class QWheelEvent;

class PickerComboBox : public QComboBox {
public:
    explicit PickerComboBox(QWidget* parent = nullptr);

    static constexpr int kKeyEnter = 3;
    static constexpr int kKeyReturn = 13;
    static constexpr int kKeyEscape = 27;

    // Return or Enter (3, 13) and Escape (27); true when the key is consumed.
    virtual bool Event_KeyDown(int key) = 0;

protected:
    // The rows of the last opening.
    virtual const PickerValueList& listRows() const = 0;
    // Replaces the drop-down rows by the list's captions.
    void showRows(const PickerValueList& rows);
    // Sizes the box to its picker window, shows and focuses the window, and empties the text.
    void openInWindow();
    // Closes the picker window unless the combo stands alone.
    void closeWindow(bool standAlone);
    // Keys that reach the line edit itself, and those that reach the box.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel does not move in the list: a picker is opened to type or pick.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Return, Enter, Escape and the keys that move in the list; true when the key was taken here.
    bool handleKey(const QKeyEvent& event);
    void moveRow(int step);
    // Completes text the user has just typed (not deleted) to the caption Return would take, the
    // completed part selected.
    void completeTyped(const QString& text);

    QString typed_;  // the text as the user last left it, to tell typing from deleting
};

class CntCombo : public PickerComboBox {
public:
    explicit CntCombo(QWidget* parent = nullptr);

    CntComboCore core;
    QPointer<QWidget> TheForm;  // the host window given at opening

    // Opens the list of `kind` for parameter `index`; in a picker window it shows the window and
    // answers false. True only for a standalone combo whose list was built.
    bool SetMe(const QString& kind, int index, QWidget* host);
    bool Set_Me(const QString& kind, int index);  // keeps TheForm
    void ChangeValue();                           // typed entry of the box's text
    bool Event_KeyDown(int key) override;

protected:
    const PickerValueList& listRows() const override { return core.rows; }
};

class Cnt_Combo : public PickerComboBox {
public:
    explicit Cnt_Combo(QWidget* parent = nullptr);

    Cnt_ComboCore core;

    // Opens the list of the descriptor's domain; true when a list was built (and, in a picker window,
    // the window is shown).
    bool Set_Me(DescriptorRef descriptor, int channel, int layer, int value);
    void ChangeValue(const QString& text);
    bool Event_KeyDown(int key) override;
    // A change of the box's text: typed entry of a text that is not empty, then speech.
    void Event_TextChanged(const QString& text);

protected:
    const PickerValueList& listRows() const override { return core.rows; }
};
