#include "model/views/transfer_views.h"

#include "model/core/change_hub.h"

void TransferView::ShowRecR(int code, int kind, int a, int b, int c) {
    if (auto* window = changeHub().view<TransferProgressWindow>()) window->ShowRecR(code, kind, a, b, c);
}
