// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A top-level window that is a plain widget passes to a screen reader for a
// filler, and is not announced as a window when it opens; these windows are
// told as windows (frames), as a window with a title bar is.

class QWidget;

// Marks window as one; call it in the window's constructor.
void AnnounceAsWindow(QWidget *window);

// Marks widget, a child of a window marked so, as read to a screen reader
// within another item (a cell of a table), or not at all (a shape drawn
// for the eye, whose meaning a label says), not among the window's own
// children: where the screen reader finds it once, or never.
void AccessibleElsewhere(QWidget *widget);

// Marks a plain widget that holds others (a panel) as a group whose children
// are found as a window's are, less those read elsewhere; a plain widget
// passes for a filler.
void AnnounceAsGroup(QWidget *panel);
