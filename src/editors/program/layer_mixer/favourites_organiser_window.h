#pragma once
// LFAVORG, "Organize Favorites": a small floating window over the layer mixer in which the user puts
// the mixer's favourites in another order and removes favourites. It works on a copy (the logic is
// FavouritesOrganiser::Model, favourites_organiser_model.h); "OK" puts the copy into the mixer's
// favourites store, "Cancel", Escape and the close box drop it. With "Browse" checked, the favourite
// of a row the user selects is applied to the mixer's columns at once.
//
// The window belongs to the mixer that opened it and closes with it, so the store and the columns
// it works on are always that mixer's. Keys: Escape closes, Return is "OK", the arrows move in the
// list; no other key does anything here (no notes, no parameter edits).

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "editors/program/layer_mixer/favourites_organiser_model.h"
#include "editors/program/layer_mixer/layer_mixer_model.h"

class QCheckBox;
class QListWidget;
class QPushButton;

class LFAVORG final : public QWidget {
public:
    static constexpr int kWidth = 473;
    static constexpr int kHeight = 377;
    static constexpr int kMinimum = 250;

    using ApplyFavourite = std::function<void(const LayerMixer::Columns&)>;
    // A window over `mixer` for its favourites `store`; `apply` sets the mixer's columns.
    LFAVORG(QWidget* mixer, LayerMixer::Favourites& store, ApplyFavourite apply);

    std::string Typex;

    // A fresh working copy of `list` in the rows, no row selected; the window shown in front.
    void ShowMe(const std::string& typex, const FavouritesOrganiser::ColStrClass& list);

    QListWidget* ListF() const { return listF_; }
    QPushButton* PushB(int index) const { return pushB_.at(static_cast<std::size_t>(index)); }
    QCheckBox* CheckB() const { return checkB_; }
    const FavouritesOrganiser::Model& model() const { return model_; }

    void ListF_Change(int row);
    void PushB_Action(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillRows();
    void showSelection();
    void layOut();

    FavouritesOrganiser::Model model_;
    LayerMixer::Favourites& store_;
    ApplyFavourite apply_;
    QListWidget* listF_ = nullptr;
    std::array<QPushButton*, 5> pushB_{};
    QCheckBox* checkB_ = nullptr;
};
