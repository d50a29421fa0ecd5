/*
 * Maps a menu item number to the layer paste routines and passes their outcome on; other numbers,
 * kDuplicateLayer included, give a default-constructed outcome.
 */
#include "editing/layer_menu_actions.h"

#include "editing/layer_paste.h"

namespace Layer_Menu_Module {

platform::Outcome HandlerPopUpOne(int channel, int layer, int item) {
    switch (item) {
        case kRemoveLayer: return Paste_Module_Layer::Remove_Layer(channel, layer);
        case kAddLayer: return Paste_Module_Layer::Insert_Layer(channel, Paste_Module_Layer::Initial_Layer());
        default: return {};
    }
}

}  // namespace Layer_Menu_Module
