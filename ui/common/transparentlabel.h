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
