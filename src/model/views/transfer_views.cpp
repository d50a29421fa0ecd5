/*
 * Offers the call to the attached windows until one takes it.
 */
#include "model/views/transfer_views.h"

#include "model/views/transfer_window_views.h"

void TransferView::ShowRecR(int code, int kind, int a, int b, int c) {
    (void)takenByOne(&TransferWindowViews::ShowRecR, code, kind, a, b, c);
}
