// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Labels without a background of their own, so the window's picture shows
// through; text in the given colour.

#include <QColor>
#include <QLabel>

QLabel *NewTransparentLabel(QWidget *parent, const QString &objectName, const QColor &colour,
                            const QString &text = QString());

// Makes a label of a class of its own such a label.
void MakeTransparentLabel(QLabel *label, const QString &objectName, const QColor &colour);

// Gives a label that is sized to its text a new text, and its size; the
// top-left corner stays where it is.
void SetSizedText(QLabel *label, const QString &text);

// Gives a label a text kept within width pixels: a translation may be longer
// than the designed text its place was made for. A text that fits keeps the
// label's own font; a longer one is set smaller (to 6 points at least), and
// what is still too wide is cut with "…", the whole text then its tooltip.
void SetFittedText(QLabel *label, const QString &text, int width);
