#pragma once
// FX_Xat_selector, the effect chain chooser's panel of category buttons (276 x 316): the list
// button BFX, whose caption the chooser rewrites ("Found", "A...Z", "All FX"), the 17 category
// buttons "Reverb" ... "EQ" and "Select None". It keeps no state: a click only raises the event
// of its button to the window that embeds it (an event without a handler does nothing). The
// places are FXCategorySelector's (effect_category_selector_model.h).

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "editors/effects/choosers/effect_category_selector_model.h"

class Button_Class;

class FX_Xat_selector : public QWidget {
    Q_OBJECT

public:
    explicit FX_Xat_selector(QWidget* parent = nullptr);

    struct Events {
        // A category button: its index (1 to 17) and its caption, a category name.
        std::function<void(int index, const std::string& caption)> Action;
        std::function<void()> ActionFound;    // the list button, whatever its caption
        std::function<void()> ActionSelnone;  // "Select None"
    };
    Events events;

    Button_Class& BFX() { return *list_; }
    Button_Class& BFXcat(int index) { return *categories_[static_cast<std::size_t>(index - 1)]; }
    Button_Class& BFXselnone() { return *none_; }

    // The caption of category button `index` (FXCategorySelector::GetFXCatName).
    static std::string GetFXCatName(int index) { return FXCategorySelector::GetFXCatName(index); }

private:
    void BFXcat_Click(int index);

    Button_Class* list_ = nullptr;
    std::array<Button_Class*, FXCategorySelector::kLastCategory> categories_{};
    Button_Class* none_ = nullptr;
};
