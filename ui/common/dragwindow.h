// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Moves a window with the mouse from a press on its surface, for windows that
// have no title bar to drag. Every mouse button starts the move.

class QMouseEvent;
class QWidget;

// Once the pointer has moved past the drag distance with the button held, the
// window follows it until that button is released (on Wayland, where a client
// cannot place its windows, through the compositor's interactive move). A
// click that does not move starts nothing.
void DragWindow(QWidget *window, const QMouseEvent *press);
