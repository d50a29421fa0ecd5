#pragma once
// The value combos as boxes: an editable combo box whose drop-down rows are the list the opening
// built, completing typed text inline from them, letter case ignored. Return or Enter applies the
// typed text and Escape applies nothing; in a picker window both then close it, and the keys go no
// further. `CntCombo` takes a value only on Return; `Cnt_Combo` also takes a row picked from the
// drop-down list. What they decide is in value_combo_core.h.

#include <QComboBox>
#include <QPointer>

#include "widgets/pickers/value_combo_core.h"

class PickerComboBox : public QComboBox {
public:
    explicit PickerComboBox(QWidget* parent = nullptr);

    static constexpr int kKeyEnter = 3;
    static constexpr int kKeyReturn = 13;
    static constexpr int kKeyEscape = 27;

    // Return or Enter (3, 13) and Escape (27); true when the key is consumed.
    virtual bool Event_KeyDown(int key) = 0;

protected:
    // Replaces the drop-down rows by the list's captions.
    void showRows(const PickerValueList& rows);
    // Sizes the box to its picker window, shows and focuses the window, and empties the text.
    void openInWindow();
    // Closes the picker window unless the combo stands alone.
    void closeWindow(bool standAlone);
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void rowPicked(int /*row*/) {}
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

protected:
    void rowPicked(int row) override;
};
