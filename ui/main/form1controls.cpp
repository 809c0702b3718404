// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/form1controls.h"

#include "rawpictures.h"
#include "ui/common/appearance.h"
#include "ui/common/fontnames.h"
#include "ui/common/picturebutton.h"
#include "ui/common/pictureview.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// The texts of the main window, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Form1)
};

// The controls of the window, in twips. The settings frame and the result
// cells have tables of their own.
constexpr Twips::Place Layout[] = {
    {"Command4", 7710, 1845, 270, 255},   // "<"
    {"Command1", 8520, 1845, 270, 255},   // ">"
    {"Command2", 5940, 5790, 1440, 390},  // Close
    {"Command3", 1950, 5790, 1470, 375},  // Start
    {"Label6", 8010, 1890},               // the die caption, sized to its text
    {"Label7", 3735, 405},                // the title, sized to its text
    {"Image1", 2715, 1575, 6390, 3060},
};

using Twips::At;

// The table's picture is stored as raw pixels at the size the table is shown.
static_assert(At(Layout, "Image1").size() == RawPictures::Table);

// A button with a picture on a plate, and its pressed picture.
PictureButton *NewPlateButton(QWidget *window, const char *name, const QRect &place,
                              const char *plate, const QString &text, const QColor &background)
{
    const QString picture = QStringLiteral(":/assets/%1.svg").arg(QLatin1String(plate));
    const QString pressed = QStringLiteral(":/assets/%1-pressed.svg").arg(QLatin1String(plate));
    auto *button = new PictureButton(picture, pressed, RawPictures::Start, text, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->SetBackground(background);
    button->setCursor(Appearance::HandCursor());
    return button;
}

QPushButton *NewStepButton(QWidget *window, const char *name, const QRect &place,
                           const QString &text)
{
    auto *button = new QPushButton(text, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

QLabel *NewSizedLabel(QWidget *window, const char *name, const QRect &place, const QColor &colour,
                      const QString &text)
{
    QLabel *label = NewTransparentLabel(window, QLatin1String(name), colour);
    label->move(place.topLeft());
    SetSizedText(label, text);
    return label;
}

} // namespace

Form1Controls Form1Controls::Build(QWidget *window)
{
    // Siblings created later are drawn on top: the table picture first, "<" last.
    Form1Controls c;
    const QColor windowText = window->palette().color(QPalette::WindowText);
    c.Image1 = new PictureView(QStringLiteral(":/assets/table.svg"), window);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    ResultCells::AnnounceAsTable(c.Image1);   // before anything asks a screen reader's view of it
    c.Image1->setGeometry(At(Layout, "Image1"));
    c.cells = ResultCells::Build(window);

    c.Label6 = NewSizedLabel(window, "Label6", At(Layout, "Label6"), windowText, Words::tr("骰子%1").arg(1));
    // The title: "Vorlat" in bold 宋体, light cyan; its kerning shows, so it is shaped.
    QFont title = Appearance::WithShaping(QFont(FontNames::SongTi));
    title.setPointSizeF(21.75);
    title.setBold(true);
    c.Label7 = NewTransparentLabel(window, QStringLiteral("Label7"), QColor::fromRgb(0xC0FFFF));
    c.Label7->setFont(title);
    c.Label7->move(At(Layout, "Label7").topLeft());
    SetSizedText(c.Label7, QStringLiteral("Vorlat"));

    c.Command3 = NewPlateButton(window, "Command3", At(Layout, "Command3"), "start", Words::tr("开始"),
                                window->palette().color(QPalette::Highlight));
    c.settings = SettingsFrame::Build(window);
    c.Command2 = NewPlateButton(window, "Command2", At(Layout, "Command2"), "close", Words::tr("关闭"),
                                Qt::white);
    c.Command1 = NewStepButton(window, "Command1", At(Layout, "Command1"), QStringLiteral(">"));
    c.Command4 = NewStepButton(window, "Command4", At(Layout, "Command4"), QStringLiteral("<"));

    // What a screen reader says of each; the cells and the settings name themselves.
    c.Command3->setAccessibleDescription(Words::tr("按设置开始抛掷"));
    c.Command2->setAccessibleDescription(Words::tr("关闭程序"));
    c.Command4->setAccessibleName(Words::tr("上一枚骰子"));
    c.Command4->setAccessibleDescription(Words::tr("显示上一枚骰子的结果"));
    c.Command1->setAccessibleName(Words::tr("下一枚骰子"));
    c.Command1->setAccessibleDescription(Words::tr("显示下一枚骰子的结果"));
    c.Image1->setAccessibleName(Words::tr("各点数出现频数频率表"));
    c.Label6->setAccessibleDescription(Words::tr("表中显示的骰子"));
    return c;
}
