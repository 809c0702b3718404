// SPDX-FileCopyrightText: 2027 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/weightbox.h"

#include "core/loading.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>

WeightBox::WeightBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    setRange(0, Loading::MaxWeight);
    setDecimals(2);
    // Read when the field is left or Enter pressed, not at each key: "0x10"
    // on its way was 0, and "1.255" 1.25.
    setKeyboardTracking(false);
    // Written with a point and no group separator, whatever the desktop's
    // language: the text it shows is a text it takes.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(plain);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] { SetRefused(QString()); });
}

QValidator::State WeightBox::validate(QString &text, int &pos) const
{
    // Full-width digits and point to their ASCII forms (the same length).
    for (QChar &c : text) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c.unicode() == 0xFF0E)
            c = u'.';
    }
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,4}(\\.[0-9]{0,2})?$|^\\.[0-9]{1,2}$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return QValidator::Intermediate;   // kept as typed, refused when left
    (void)pos;
    return trimmed.toDouble() <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void WeightBox::fixup(QString &text) const
{
    // Called when the text is read and cannot be taken: nothing is made of
    // it (the value stays), and it is told.
    met_ = text;
}

void WeightBox::Interpreted()
{
    if (!met_.isEmpty()) {
        SetRefused(std::exchange(met_, QString()));
        return;
    }
    QString text = cleanText();
    int pos = 0;
    if (validate(text, pos) == QValidator::Acceptable)
        SetRefused(QString());
}

void WeightBox::SetRefused(const QString &text)
{
    if (text == refused_)
        return;
    refused_ = text;
    setStyleSheet(refused_.isEmpty() ? QString() : QStringLiteral("QDoubleSpinBox { background: #FFD8D8; }"));
    emit RefusedChanged();
}

void WeightBox::keyPressEvent(QKeyEvent *event)
{
    QDoubleSpinBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Interpreted();
        // A refusal is read where it was typed: Enter does not also take
        // the dialog's default button.
        if (!refused_.isEmpty())
            event->accept();
    }
}

void WeightBox::focusOutEvent(QFocusEvent *event)
{
    QDoubleSpinBox::focusOutEvent(event);
    Interpreted();
}
