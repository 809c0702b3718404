#pragma once

// Moves a window with the mouse from a press on its surface, for windows that
// have no title bar to drag. Every mouse button starts the move.

class QMouseEvent;
class QWidget;

// Asks the window system for an interactive move; where it cannot (no window
// manager, the offscreen platform), the window follows the mouse itself until
// the button is released.
void DragWindow(QWidget *window, const QMouseEvent *press);
