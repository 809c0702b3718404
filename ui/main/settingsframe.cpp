// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/settingsframe.h"

#include "ui/common/captionframe.h"
#include "ui/common/dropdown.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"
#include "ui/main/inputrules.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The texts of the main window, for translators (Qt's tr()).
struct Words {
    // Puts the texts below under the translation context Form1; under another name, lookups would
    // miss the entries filed there and show the source text.
    Q_DECLARE_TR_FUNCTIONS(Form1)
};

// In twips; the frame relative to the window, its controls relative to it.
constexpr Twips::Place Layout[] = {
    {"Frame1", 360, 2085, 2430, 2445},
    {"Text1", 1395, 1335, 825, 285},
    {"Combo1", 1395, 645, 840, 300},
    {"Label2", 300, 1365, 765, 285},
    {"Label1", 285, 720, 870, 240},
};

using Twips::At;

} // namespace

// The returned struct holds plain pointers and owns nothing: Frame1 is the window's child and the
// two fields are Frame1's, so Qt deletes them with the window.
SettingsFrame SettingsFrame::Build(QWidget *window)
{
    SettingsFrame frame;
    const QColor text = window->palette().color(QPalette::WindowText);
    frame.Frame1 = new CaptionFrame(Words::tr("设置"), Qt::white, QColor::fromRgb(0x0000C0), window);
    frame.Frame1->setObjectName(QStringLiteral("Frame1"));
    frame.Frame1->setGeometry(At(Layout, "Frame1"));
    frame.Label1 = NewTransparentLabel(frame.Frame1, QStringLiteral("Label1"), text);
    frame.Label1->setGeometry(At(Layout, "Label1"));
    // Must follow setGeometry(): the width passed as the room for the text is the one just laid
    // out.
    SetFittedText(frame.Label1, Words::tr("骰子数目"), frame.Label1->width());
    frame.Label2 = NewTransparentLabel(frame.Frame1, QStringLiteral("Label2"), text);
    frame.Label2->setGeometry(At(Layout, "Label2"));
    SetFittedText(frame.Label2, Words::tr("投掷次数"), frame.Label2->width());

    // Made before Text1, since Qt's default Tab order follows creation: dice count first, then
    // throw count.
    QComboBox *combo = frame.Combo1 = new DropDown(frame.Frame1);
    combo->setObjectName(QStringLiteral("Combo1"));
    combo->setGeometry(At(Layout, "Combo1"));
    combo->setAttribute(Qt::WA_InputMethodEnabled, false);   // it takes no text
    combo->setAccessibleName(Words::tr("骰子数目"));
    combo->setAccessibleDescription(Words::tr("选择抛掷几枚骰子，1 到 6 枚"));

    QLineEdit *field = frame.Text1 = new QLineEdit(QStringLiteral("40"), frame.Frame1);
    field->setObjectName(QStringLiteral("Text1"));
    field->setGeometry(At(Layout, "Text1"));
    // setValidator() takes no ownership and leaves the "40" already set untouched; it limits what
    // is typed afterwards.
    field->setValidator(InputRules::NewThrowCountValidator(field));
    field->setAccessibleName(Words::tr("投掷次数"));
    // The limit is filled in after translation, so a translated text must keep its %1.
    field->setAccessibleDescription(Words::tr("每枚骰子抛掷的次数，1 到 %1").arg(Module1::MaxThrows));

    frame.Label1->setBuddy(combo);
    frame.Label2->setBuddy(field);
    return frame;
}
