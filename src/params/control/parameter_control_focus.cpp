// The focus of a parameter control: its frame, and the announcement speech makes of it.
//
// A host gives the focus before it hands the control the press, wheel turn or step key that brought
// it, so the text InFocus hands to speech names the value from before that input's change. Speech
// waits a moment before it speaks (Speech_Module::Talk); an input that reaches the control while the
// announcement still waits came with the focus, and once its change is applied the control hands
// speech the announcement again, with the value its domain now holds. A press holds the
// announcement back until its release, which is where a click changes the value.

#include <utility>

#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "params/control/parameter_control.h"

namespace {

constexpr ControlPictures::Rgb kFocusColor = 0x00FFFF;

}  // namespace

void StSVirPRGCont::EH_GotFocus(int /*channel*/, int /*layer*/) { InFocus(); }
void StSVirPRGCont::EH_LostFocus(int /*channel*/, int /*layer*/) { Outfocus(); }

void StSVirPRGCont::InFocus() {
    announce();
    if (!underFocus_) underFocus_ = image().copy();
    image().drawRect(0, 0, width - 1, Height - 1, kFocusColor);
}

// The picture as it was before the focus frame comes back, then the control is redrawn over it:
// the frame goes with the focus, whatever lay under it.
void StSVirPRGCont::Outfocus() {
    focusAnnouncement_.clear();
    pressHoldsAnnouncement_ = false;
    if (underFocus_) ImageQ = std::move(underFocus_);
    Repaint();
}

std::string StSVirPRGCont::focusText() const {
    if (CntType != kLed) return caption + " " + ValueLabel;
    if (mValue == 0) return HelpTag + " OFF";
    if (mValue == 1) return HelpTag + " ON";
    return {};
}

void StSVirPRGCont::announce() {
    if (!editState().SpeachON) return;
    focusAnnouncement_ = focusText();
    Speech_Module::Talk(focusAnnouncement_);
}

bool StSVirPRGCont::inputCameWithFocus() const {
    return pressHoldsAnnouncement_ || (!focusAnnouncement_.empty() && Speech_Module::Waiting(focusAnnouncement_));
}

// Speech is handed nothing in place of the announcement, which waits for the release.
void StSVirPRGCont::holdAnnouncement() {
    pressHoldsAnnouncement_ = true;
    Speech_Module::Talk({});
}

void StSVirPRGCont::announceAfterInput(int channel, int layer) {
    pressHoldsAnnouncement_ = false;
    (void)ValueText(channel, layer);  // the value text of what the domain holds after the change
    announce();
}
