// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with a finger. The window's components act on mouse clicks; a tap reaches them as
// the mouse events Qt makes from an unhandled touch, and a second finger or a long press
// adds nothing to those. Some platforms send mouse copies of a touch of their own as well:
// once the window has seen a touch, those copies are dropped, so that a tap is one click.

class QWidget;

namespace ui {

// True when a touch screen is connected; needs the application object.
bool touchScreenPresent();

// Lets every tap on the window act as exactly one click, for as long as the window lives.
void makeTapsSingleClicks(QWidget &window);

// Hides the mouse pointer over the program's window, where it would jump to every finger.
void hideMousePointer();

} // namespace ui
