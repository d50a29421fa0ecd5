#pragma once
// A list box of the spoken interface's window shown over one list model (VIMSListClass). A user's
// selection goes to the model's SelectRow and the focus to its GotFocus, which speak and report;
// the box itself redraws only from the model (rows, visibility, selection) when told to, since the
// engine writes the models directly.

#include <QListWidget>

#include <functional>

class VIMSListClass;

class SpokenListBox : public QListWidget {
    Q_OBJECT
public:
    SpokenListBox(VIMSListClass& model, QWidget* parent);

    VIMSListClass& model() const { return model_; }
    // Shows the model: its rows (rewritten only when they differ) up to the last with text, its
    // visibility and its selected row. Raises no selection event of its own.
    void syncFromModel();

    // Takes the keyboard focus without handing it to the model (the engine gave it already).
    void takeFocusQuietly();

    // Runs after a user's selection or the focus has reached the model, so that the window can show
    // what the engine changed.
    std::function<void()> afterUserEvent;

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Qt's End and Page Down may land on a hidden row: the keys stop at the last row shown.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void userSelected(int row);
    void done();

    VIMSListClass& model_;
    bool syncing_ = false;  // while set, the box's own selection events are not the user's
    bool quietFocus_ = false;
};
