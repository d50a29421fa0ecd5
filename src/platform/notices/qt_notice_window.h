#pragma once
// The notice window is made here, below the folder that sizes the program's windows: that folder
// names what it does to a window which lays its parts out again at any size, and the notice window
// has it done as it is made (before it first shows), so that its list takes the width the window has
// and wraps its rows there, on a screen of any size.

class QWidget;

namespace platform {

// Done to the notice window as it is made, and at once to one already made.
void whenNoticeWindowMade(void (*made)(QWidget& window));

}  // namespace platform
