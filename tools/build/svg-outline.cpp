// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build helper: copies an SVG picture with every <text> element replaced by
// the outlines of its glyphs. The program then draws its pictures without
// laying out any text when it starts, and they look the same whatever fonts a
// system has.
//   vorlat-svg-outline IN.svg OUT.svg
// A text takes x, y, font-family, font-size (required), font-weight, fill,
// text-anchor and letter-spacing, from itself or an enclosing element. A
// character that the face chosen for it lacks fails the build, naming the
// face and the text.

#include "ui/common/fontnames.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

struct TextStyle {
    QString family;
    qreal size = 0;
    bool bold = false;
    QString anchor = QStringLiteral("start");
    qreal letterSpacing = 0;
};

TextStyle Apply(TextStyle style, const QXmlStreamAttributes &attributes)
{
    if (attributes.hasAttribute(QLatin1String("font-family")))
        style.family = attributes.value(QLatin1String("font-family")).toString();
    if (attributes.hasAttribute(QLatin1String("font-size")))
        style.size = attributes.value(QLatin1String("font-size")).toDouble();
    if (attributes.hasAttribute(QLatin1String("font-weight")))
        style.bold = attributes.value(QLatin1String("font-weight")) == QLatin1String("bold");
    if (attributes.hasAttribute(QLatin1String("text-anchor")))
        style.anchor = attributes.value(QLatin1String("text-anchor")).toString();
    if (attributes.hasAttribute(QLatin1String("letter-spacing")))
        style.letterSpacing = attributes.value(QLatin1String("letter-spacing")).toDouble();
    return style;
}

QString Number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString PathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                d += QLatin1Char('Z');
            d += QLatin1Char('M') + Number(e.x) + QLatin1Char(' ') + Number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + Number(e.x) + QLatin1Char(' ') + Number(e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QLatin1Char('C') + Number(e.x) + QLatin1Char(' ') + Number(e.y) + QLatin1Char(' ')
                + Number(c2.x) + QLatin1Char(' ') + Number(c2.y) + QLatin1Char(' ') + Number(end.x)
                + QLatin1Char(' ') + Number(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!d.isEmpty())
        d += QLatin1Char('Z');
    return d;
}

// A text element of the picture as its glyphs' outline, a path of the same
// fill, at at (its anchor's point) in style; false, with a word, where the
// face has no glyph for one of its characters.
bool WriteOutlined(QXmlStreamWriter &writer, const QXmlStreamAttributes &attributes, const TextStyle &style,
                   QPointF at, const QString &text, const char *file)
{
    QFont font(style.family);
    font.setPixelSize(qRound(style.size));
    font.setBold(style.bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A character the chosen face lacks would go into the picture as
    // a box: without the face the pictures cannot be made.
    const QFontMetricsF metrics(font);
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || metrics.inFontUcs4(c))
            continue;
        std::fprintf(stderr,
                     "vorlat-svg-outline: %s: the face %s (for %s) has no glyph for \"%s\" "
                     "in \"%s\"; install a face with Chinese, such as Debian's "
                     "fonts-noto-cjk\n",
                     file, qPrintable(QFontInfo(font).family()), qPrintable(style.family),
                     qPrintable(QString::fromUcs4(&c, 1)), qPrintable(text));
        return false;
    }
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    qreal left = at.x();
    if (style.anchor == QLatin1String("middle"))
        left -= advance / 2;
    else if (style.anchor == QLatin1String("end"))
        left -= advance;
    QPainterPath path;
    path.addText(QPointF(left, at.y()), font, text);

    writer.writeComment(QLatin1Char(' ') + text + QLatin1Char(' '));
    writer.writeEmptyElement(QStringLiteral("path"));
    if (attributes.hasAttribute(QLatin1String("fill")))
        writer.writeAttribute(QStringLiteral("fill"), attributes.value(QLatin1String("fill")).toString());
    writer.writeAttribute(QStringLiteral("fill-rule"),
                          path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                             : QStringLiteral("evenodd"));
    writer.writeAttribute(QStringLiteral("d"), PathData(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vorlat-svg-outline IN.svg OUT.svg\n");
        return 2;
    }
    QFont::insertSubstitutions(FontNames::SongTi, FontNames::SongTiSubstitutes);
    QFont::insertSubstitutions(FontNames::HeiTi, FontNames::HeiTiSubstitutes);

    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vorlat-svg-outline: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray result;
    QXmlStreamReader reader(&in);
    // Names and xmlns as written: the copy keeps the default namespace as is.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&result);
    std::vector<TextStyle> styles{TextStyle{}};

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const TextStyle style = Apply(styles.back(), attributes);
            const qreal x = attributes.value(QLatin1String("x")).toDouble();
            const qreal y = attributes.value(QLatin1String("y")).toDouble();
            const QString text = reader.readElementText();
            if (style.family.isEmpty() || style.size <= 0) {
                std::fprintf(stderr, "vorlat-svg-outline: %s: a text without font-family or "
                                     "font-size\n", argv[1]);
                return 1;
            }
            if (!WriteOutlined(writer, attributes, style, QPointF(x, y), text, argv[1]))
                return 1;
            continue;
        }
        if (reader.isStartElement())
            styles.push_back(Apply(styles.back(), reader.attributes()));
        else if (reader.isEndElement())
            styles.pop_back();
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "vorlat-svg-outline: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(result) != result.size()) {
        std::fprintf(stderr, "vorlat-svg-outline: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
