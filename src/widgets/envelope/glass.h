#pragma once
// The glass sheen laid over dark panels: a grey of the given level, seen through the opacity of the
// skin's glass mask stretched over the area.

class QPainter;

namespace Global_Module {

void SetGlass_1(QPainter& graphics, int x, int y, int width, int height, int level);

}  // namespace Global_Module
