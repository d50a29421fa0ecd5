#pragma once
// FXSelect, the effect chain chooser: the stored effect chains in a list under the slot's title,
// the program's send level of the bus for the two aux slots, and "Select" and "Cancel". A double
// click or "Select" applies the chain to the slot it was opened for and closes the chooser; a chain
// the slot cannot take is told and the chooser stays. The logic is FXSelectModel's
// (effect_chain_selector_model.h). While it exists it is the effect chain selector the chain
// choice and the chain editor reach (CommandModule::EffectChainSelector).

#include <QWidget>

#include "editing/core/navigation_views.h"
#include "editors/effects/effect_chain_selector_model.h"

class QLabel;
class QListWidget;
class QPushButton;

class FXSelectWindow final : public QWidget, public CommandModule::EffectChainSelector {
    Q_OBJECT

public:
    FXSelectWindow();
    ~FXSelectWindow() override;

    // Sets the context, titles the window, lists the chains with `chain` current and shows it.
    void ShowMe(int kind, int channel, int a, int chain);

    const FXSelectModel::Context& context() const { return context_; }
    QListWidget* List() const { return list_; }
    QLabel* ValueField() const { return value_; }
    QPushButton* SelectButton() const { return select_; }

    // CommandModule::EffectChainSelector
    void Hide() override { hide(); }
    void ShowModal() override;
    void SetCur_Obj(int id) override;

private:
    void chooseCurrent();

    FXSelectModel::Context context_;
    QListWidget* list_ = nullptr;
    QLabel* value_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The single chooser, made on first use (not shown).
FXSelectWindow& FXSelect();
// Destroys the chooser where it exists (tests start afresh).
void releaseFXSelect();
