/*
 * Fetches mixer pictures from the skin at the current screen scale.
 */
#include "widgets/mixer/mixer_pictures.h"

#include "widgets/skin/skin.h"

namespace Widgets::Mixer {

const QImage& mixerPicture(const std::string& name) { return Skin::picture(name, Skin::screenScale()); }

}  // namespace Widgets::Mixer
