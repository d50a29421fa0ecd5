/*
 * Lays the panel's buttons out on the cellPlace grid and turns their clicks into calls of the
 * handlers in events. A category's index is also its grid cell, which is why one loop counter
 * serves for place, caption and click.
 */
#include "editors/effects/choosers/effect_category_selector.h"

#include "editors/effects/choosers/chooser_buttons.h"
#include "widgets/buttons/drawn_button.h"

namespace {

using FXCategorySelector::cellPlace;
using FXCategorySelector::Place;

// Every button: the skin look, a dark teal face and a white 11-point caption.
constexpr EffectChooserParts::ButtonFace kFace{100, 21, 36, 42, 0xFFFFFF, 11, true};

// Cell 5, for example, is column 2 of row 1, so its button stands at left 182, top 64.
QRect buttonAt(Place place) {
    return {place.left, place.top, FXCategorySelector::kButtonWidth, FXCategorySelector::kButtonHeight};
}

}  // namespace

FX_Xat_selector::FX_Xat_selector(QWidget* parent) : QWidget(parent) {
    resize(FXCategorySelector::kWidth, FXCategorySelector::kHeight);
    list_ = EffectChooserParts::makeFacedButton(this, buttonAt(cellPlace(0)), QStringLiteral("Found"), kFace, [this] {
        // The handler is looked up at the click, so the embedding window may set events after
        // construction.
        if (events.ActionFound) events.ActionFound();
    });
    for (int index = FXCategorySelector::kFirstCategory; index <= FXCategorySelector::kLastCategory; ++index) {
        Button_Class* button = EffectChooserParts::makeFacedButton(this, buttonAt(cellPlace(index)), QString(), kFace,
                                                                   [this, index] { BFXcat_Click(index); });
        // The caption is the category's name, set as the button opens.
        auto faced = button->handlers.OpenMe;
        // The new handler wraps the one from makeFacedButton; a plain replacement would lose the
        // face colours.
        button->handlers.OpenMe = [faced, index](Button_Class& b) {
            faced(b);
            b.Caption = QString::fromStdString(GetFXCatName(index));
        };
        // Index 1 goes to element 0 and 17 to element 16, the same shift BFXcat uses to find them.
        categories_[static_cast<std::size_t>(index - 1)] = button;
    }
    none_ = EffectChooserParts::makeFacedButton(this, buttonAt(cellPlace(FXCategorySelector::kSelectNoneCell)),
                                                QStringLiteral("Select None"), kFace, [this] {
                                                    if (events.ActionSelnone) events.ActionSelnone();
                                                });
}

// The caption as it reads now travels with the event.
void FX_Xat_selector::BFXcat_Click(int index) {
    if (events.Action) events.Action(index, BFXcat(index).Caption.toStdString());
}
