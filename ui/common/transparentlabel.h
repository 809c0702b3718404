#pragma once

// Labels without a background of their own, so the window's picture shows
// through; text in the given colour.

#include <QColor>
#include <QLabel>

QLabel *NewTransparentLabel(QWidget *parent, const QString &objectName, const QColor &colour,
                            const QString &text = QString());
