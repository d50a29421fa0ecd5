/*
 * Keeps one non-owning View pointer, which is null until setView provides one.
 */
#include "model/layer_summary_view.h"

namespace LayerSummary {

namespace {
View* registered = nullptr;
}  // namespace

void setView(View* view) { registered = view; }
View* view() { return registered; }

}  // namespace LayerSummary
