#include "ui/main/form1.h"

#include "core/module1.h"
#include "ui/common/appearance.h"
#include "ui/common/captionframe.h"
#include "ui/common/dragwindow.h"
#include "ui/common/picturebutton.h"
#include "ui/common/pictureview.h"
#include "ui/common/svgpicture.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"
#include "ui/common/windowframe.h"
#include "ui/common/windowplace.h"
#include "ui/throw/form2.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <optional>

using namespace Module1;

namespace {

constexpr QSize WindowSize = Twips::Size(9360, 7065);
constexpr QSize BackgroundSize(625, 471);
constexpr QSize ButtonPlateSize(93, 23);
constexpr int MaxThrowDigits = 5;

// Left edges of the count and percentage cells, one per face 1 to 7.
constexpr std::array<int, 7> CountLefts{4290, 5025, 5715, 6420, 7125, 7860, 8535};
constexpr std::array<int, 7> CountTops{3195, 3195, 3195, 3180, 3195, 3195, 3195};
constexpr int CountDesignedWidth = 120;
constexpr int CountDesignedHeight = 240;
constexpr std::array<int, 7> PercentLefts{4110, 4815, 5535, 6225, 6930, 7665, 8340};
constexpr std::array<int, 7> PercentTops{4005, 4005, 4005, 3990, 4005, 3990, 4005};
constexpr QSize PercentSize = Twips::Size(540, 180);

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Up to five ASCII digits and nothing else. Unicode digit classes are not used
// on purpose: full-width "１２３" or "٣" must not get in.
bool IsThrowCountText(const QString &text)
{
    return text.size() <= MaxThrowDigits && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// Keeps the throw-count field to up to five ASCII digits however text arrives:
// pasting, dropping, an input method.
class ThrowCountValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        return IsThrowCountText(input) ? Acceptable : Invalid;
    }
};

// The character a key press types, or nothing for keys that type none. Keys
// that stand for control characters are recognised by the key, because
// keyboards and Qt Test disagree on their text (X11 gives Delete the text
// "\x7f" and Ctrl+V "\x16"; Qt Test gives Delete no text and Ctrl+V "v").
std::optional<char16_t> TypedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:   // edits, but types no character
    case Qt::Key_Tab:      // moves the focus
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return u'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Escape:
        return u'\x1b';
    default:
        break;
    }
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A
        && event->key() <= Qt::Key_Z)
        return static_cast<char16_t>(event->key() - Qt::Key_A + 1);
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    return text.at(0).unicode();
}

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The throw count in the field, or 0 when it is empty or not a whole number of
// up to five digits.
std::int32_t ThrowCountOf(const QString &text)
{
    return IsThrowCountText(text) ? text.toInt() : 0;   // "" reads as 0
}

// The dice count in the field; the list only offers "1" to "6".
std::int32_t DiceCountOf(const QString &text)
{
    bool ok = false;
    const int dice = text.toInt(&ok);
    return ok && dice >= 1 && dice <= 6 ? dice : 1;
}

QColor ColourOf(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// A screen reader reads each cell by its place in the table and its value:
// "点数3 频数：7".
QString CellName(int k, const char *row, const QString &text)
{
    const QString place = QStringLiteral("点数%1 %2").arg(k + 1).arg(QString::fromUtf8(row));
    return text.isEmpty() ? place : place + QStringLiteral("：") + text;
}

// To a screen reader the main window is a window (a frame), as a window with
// a title bar would be; a plain widget would pass for a filler.
QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Form1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    Appearance::SetUpOnce();
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vorlat程序"));
    setWindowIcon(Appearance::WindowIcon());
    setFont(QFont(Appearance::SongTi, 9));
    setFixedSize(WindowSize);
    CentreOnScreen(this);

    BuildControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::BuildControls()
{
    // Siblings created later are drawn on top, so the controls are made from
    // the bottom of the stack up: the table picture first, "<" last.
    Image1 = new PictureView(QStringLiteral(":/assets/table.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips::Rect(2715, 1575, 6390, 3060));

    Label3 = NewTransparentLabel(this, QStringLiteral("Label3"), ColourOf(0xC00000));
    Label3->move(Twips::Point(5280, 4695));

    for (int k = 6; k >= 0; --k) {
        QLabel *cell = NewTransparentLabel(this, QStringLiteral("Label4(%1)").arg(k),
                                           ColourOf(0x0000FF));
        cell->setFont(QFont(Appearance::SongTi, 12));
        cell->setAlignment(Qt::AlignCenter);
        cell->setGeometry(Twips::Rect(CountLefts[k], CountTops[k], CountDesignedWidth,
                                      CountDesignedHeight));
        Label4[k] = cell;
    }
    for (int k = 6; k >= 0; --k) {
        QLabel *cell = NewTransparentLabel(this, QStringLiteral("Label5(%1)").arg(k),
                                           ColourOf(0xFF0000));
        cell->setAlignment(Qt::AlignCenter);
        QRect box(Twips::Point(PercentLefts[k], PercentTops[k]), PercentSize);
        // The designed cell is 12 pixels high, less than a line of most CJK
        // fonts; let it grow about its centre so no digit is clipped.
        const int lineHeight = cell->fontMetrics().height();
        if (lineHeight > box.height()) {
            const int centre = box.center().y();
            box.setHeight(lineHeight);
            box.moveCenter(QPoint(box.center().x(), centre));
        }
        cell->setGeometry(box);
        Label5[k] = cell;
    }

    Label6 = NewTransparentLabel(this, QStringLiteral("Label6"), palette().color(QPalette::WindowText));
    Label6->move(Twips::Point(8010, 1890));
    SetSizedText(Label6, QStringLiteral("骰子1"));

    Label7 = NewTransparentLabel(this, QStringLiteral("Label7"), ColourOf(0xC0FFFF));
    QFont titleFont(Appearance::SongTi);
    titleFont.setPointSizeF(21.75);
    titleFont.setBold(true);
    Label7->setFont(titleFont);
    Label7->move(Twips::Point(3735, 405));
    SetSizedText(Label7, QStringLiteral("Vorlat"));

    Command3 = new PictureButton(QStringLiteral(":/assets/start.svg"),
                                 QStringLiteral(":/assets/start-pressed.svg"), ButtonPlateSize,
                                 QStringLiteral("开始"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(Twips::Rect(1950, 5790, 1470, 375));
    Command3->setBackground(palette().color(QPalette::Highlight));
    Command3->setCursor(Appearance::HandCursor());

    Frame1 = new CaptionFrame(QStringLiteral("设置"), Qt::white, ColourOf(0x0000C0), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::Rect(360, 2085, 2430, 2445));

    Label1 = NewTransparentLabel(Frame1, QStringLiteral("Label1"), palette().color(QPalette::WindowText),
                                 QStringLiteral("骰子数目"));
    Label1->setGeometry(Twips::Rect(285, 720, 870, 240));

    Label2 = NewTransparentLabel(Frame1, QStringLiteral("Label2"), palette().color(QPalette::WindowText),
                                 QStringLiteral("投掷次数"));
    Label2->setGeometry(Twips::Rect(300, 1365, 765, 285));

    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(Twips::Rect(1395, 645, 840, 300));
    Combo1->installEventFilter(this);
    Combo1->view()->installEventFilter(this);
    // No input method for a field that takes no text.
    Combo1->setAttribute(Qt::WA_InputMethodEnabled, false);

    Text1 = new QLineEdit(QStringLiteral("40"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::Rect(1395, 1335, 825, 285));
    Text1->setValidator(new ThrowCountValidator(Text1));
    Text1->installEventFilter(this);

    Label1->setBuddy(Combo1);
    Label2->setBuddy(Text1);

    Command2 = new PictureButton(QStringLiteral(":/assets/close.svg"),
                                 QStringLiteral(":/assets/close-pressed.svg"), ButtonPlateSize,
                                 QStringLiteral("关闭"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips::Rect(5940, 5790, 1440, 390));
    Command2->setBackground(Qt::white);
    Command2->setCursor(Appearance::HandCursor());

    Command1 = new QPushButton(QStringLiteral(">"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::Rect(8520, 1845, 270, 255));

    Command4 = new QPushButton(QStringLiteral("<"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(Twips::Rect(7710, 1845, 270, 255));

    for (QPushButton *small : {Command1, Command4})
        small->setStyleSheet(QStringLiteral("padding: 0px;"));

    // What a screen reader says of each control.
    Combo1->setAccessibleName(QStringLiteral("骰子数目"));
    Combo1->setAccessibleDescription(QStringLiteral("选择抛掷几枚骰子，1 到 6 枚"));
    Text1->setAccessibleName(QStringLiteral("投掷次数"));
    Text1->setAccessibleDescription(QStringLiteral("每枚骰子抛掷的次数，1 到 99999"));
    Command3->setAccessibleDescription(QStringLiteral("按设置开始抛掷"));
    Command2->setAccessibleDescription(QStringLiteral("关闭程序"));
    Command4->setAccessibleName(QStringLiteral("上一枚骰子"));
    Command4->setAccessibleDescription(QStringLiteral("显示上一枚骰子的结果"));
    Command1->setAccessibleName(QStringLiteral("下一枚骰子"));
    Command1->setAccessibleDescription(QStringLiteral("显示下一枚骰子的结果"));
    Image1->setAccessibleName(QStringLiteral("各点数出现频数频率表"));
    Label6->setAccessibleDescription(QStringLiteral("表中显示的骰子"));

    // Copying the whole run, every die, for a spreadsheet: Ctrl+C anywhere in
    // the window (a text field with the focus keeps Ctrl+C for its own text),
    // and the context menu of the results table.
    CopyResultsAction = new QAction(QStringLiteral("复制结果"), this);
    CopyResultsAction->setObjectName(QStringLiteral("CopyResults"));
    CopyResultsAction->setShortcut(QKeySequence::Copy);
    CopyResultsAction->setShortcutContext(Qt::WindowShortcut);
    addAction(CopyResultsAction);
    connect(CopyResultsAction, &QAction::triggered, this, &Form1::CopyResults);

    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command1);
    Combo1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::Form_Load()
{
    // Adding the first item makes "1" the shown text; nothing else is selected.
    for (int dice = 1; dice <= 6; ++dice)
        Combo1->addItem(QString::number(dice));
    ClearResults();
    CurrentDie = 1;
    DiceCount = 1;
}

void Form1::ClearResults()
{
    for (int k = 0; k < 7; ++k) {
        SetCountCell(k, QString());
        SetPercentCell(k, QString());
    }
    SetSizedText(Label3, QString());
    Label3->setAccessibleName(QStringLiteral("统计结果"));
    published_ = false;
}

// Count cells are sized to their text. Each one keeps the centre of its
// designed box, so a count that grows to five digits stays centred on its
// column, under its percentage cell.
void Form1::SetCountCell(int k, const QString &text)
{
    QLabel *cell = Label4[k];
    cell->setText(text);
    cell->setAccessibleName(CellName(k, "频数", text));
    const QRect designed = Twips::Rect(CountLefts[k], CountTops[k], CountDesignedWidth,
                                       CountDesignedHeight);
    QSize size = cell->sizeHint();
    if (text.isEmpty())
        size = designed.size();
    QRect box(QPoint(0, designed.top()), size);
    box.moveLeft(designed.center().x() - (size.width() - 1) / 2);
    cell->setGeometry(box);
}

void Form1::SetPercentCell(int k, const QString &text)
{
    Label5[k]->setText(text);
    Label5[k]->setAccessibleName(CellName(k, "频率", text));
}

void Form1::SetSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void Form1::ShowDieCaption()
{
    SetSizedText(Label6, QStringLiteral("骰子") + QString::number(CurrentDie));
}

void Form1::ShowDieResults(int n)
{
    for (int k = 0; k < 6; ++k) {
        const std::int32_t count = Tally(k + 1, n - 1);
        SetCountCell(k, CountText(count));
        SetPercentCell(k, PercentText(count, ThrowCount));
    }
}

void Form1::PublishRun()
{
    if (ThrowCount == 0)
        return;
    ShowDieResults(1);
    SetSizedText(Label3, SummaryText(DiceCount, ThrowCount));
    // The summary's new name is how a screen reader hears that the run is over.
    Label3->setAccessibleName(QStringLiteral("抛掷结束。") + Label3->text());
    published_ = true;
    SetCountCell(6, QStringLiteral("0"));
    SetPercentCell(6, QStringLiteral("0%"));
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Text that an input method commits would pick an item by its first
    // character, as typing would; the list takes no text of any kind.
    if (event->type() == QEvent::InputMethod && (watched == Combo1 || watched == Combo1->view()))
        return true;
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool inCombo = watched == Combo1 || watched == Combo1->view();
    if (watched != Text1 && !inCombo)
        return QWidget::eventFilter(watched, event);

    // Ctrl+C in the throw field copies its selection; with nothing selected
    // there, it copies the results, as everywhere else in the window.
    if (watched == Text1 && key->matches(QKeySequence::Copy) && !Text1->hasSelectedText()) {
        CopyResults();
        return true;
    }
    // Enter belongs to the default button before any field sees it; in the
    // open list it still picks the highlighted item.
    if (IsEnterKey(key) && watched != Combo1->view()) {
        PressDefaultButton();
        return true;
    }
    return inCombo ? Combo1_KeyPress(key) : Text1_KeyPress(key);
}

bool Form1::Combo1_KeyPress(const QKeyEvent *event) const
{
    // Every typed character is discarded: the dice count is only chosen from
    // the list (the arrow keys and the mouse still choose). This also stops
    // the list from jumping to an item by its first character.
    const std::optional<char16_t> typed = TypedCharacter(event);
    return typed.has_value() && !IsEnterKey(event);
}

bool Form1::Text1_KeyPress(const QKeyEvent *event) const
{
    const std::optional<char16_t> typed = TypedCharacter(event);
    if (!typed)
        return false;
    const char16_t c = *typed;
    // Digits are taken up to five; control characters (Backspace, Ctrl+V...)
    // pass while there is room; at five characters every character is refused.
    return Text1->text().size() >= MaxThrowDigits || (c >= 32 && !IsAsciiDigit(QChar(c)));
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    if (IsEnterKey(event)) {
        PressDefaultButton();
        return;
    }
    // Escape has no role in this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::PressDefaultButton()
{
    // A focused button takes Enter for itself; everywhere else Enter is Start.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *button = focused && focused->isEnabled() ? focused : Command3;
    if (button->isEnabled())
        button->click();
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Presses on a control belong to that control; only the window's own
    // surface starts a drag.
    if (!childAt(event->position().toPoint()))
        Form_MouseDown(event);
    event->accept();
}

void Form1::Form_MouseDown(QMouseEvent *event)
{
    DragWindow(this, event);
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, SvgPicture::Render(QStringLiteral(":/assets/background.svg"),
                                                BackgroundSize, devicePixelRatioF()));
}

void Form1::changeEvent(QEvent *event)
{
    // Of fixed size, the window is never maximised or full screen; if the
    // window system puts it there, it comes straight back.
    if (event->type() == QEvent::WindowStateChange && WindowFrame::RefusedState(windowState()))
        QTimer::singleShot(0, this, [this] {
            if (WindowFrame::RefusedState(windowState()))
                setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
    QWidget::changeEvent(event);
}

void Form1::Command3_Click()
{
    // The run window shuts out this window while it is open, but a click
    // can still arrive in the moment between its closing and Start
    // returning; one run at a time. Once the window is closing, a click
    // that was already on its way starts nothing: the program is ending.
    if (throwWindow_ || closing_)
        return;
    ClearResults();
    CurrentDie = 1;
    ShowDieCaption();
    Command1->setEnabled(true);
    Command4->setEnabled(true);
    DiceCount = DiceCountOf(Combo1->currentText());
    ThrowCount = ThrowCountOf(Text1->text());
    if (ThrowCount == 0) {
        ShowMissingThrowCount();
        return;
    }
    OpenThrowWindow();
}

void Form1::ShowMissingThrowCount()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"),
                    QStringLiteral("请设置投掷次数！"), QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

void Form1::OpenThrowWindow()
{
    // A window of its own for every run, gone when Start returns. It lives
    // on this frame, so nothing that runs while it is open can delete it.
    Form2 window(this);
    connect(&window, &Form2::RunFinished, this, &Form1::PublishRun);
    throwWindow_ = &window;
    window.exec();
    throwWindow_ = nullptr;
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The program ends only from here; not while a run is open.
    if (throwWindow_) {
        event->ignore();
        return;
    }
    closing_ = true;
    QWidget::closeEvent(event);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    // Only the results table has a menu; it adds no control to the window.
    if (!Image1->geometry().contains(event->pos())) {
        QWidget::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(CopyResultsAction);
    CopyResultsAction->setEnabled(published_);
    menu.exec(event->globalPos());
    CopyResultsAction->setEnabled(true);
}

QString Form1::ResultsText() const
{
    if (!published_)
        return QString();
    // Tab-separated, as spreadsheets paste it: a header row, then for every
    // die its counts and its percentages as the cells show them, then the
    // summary line.
    QStringList lines;
    QStringList header{QStringLiteral("点数")};
    for (int face = 1; face <= 7; ++face)
        header << QString::number(face);
    lines << header.join(QLatin1Char('\t'));
    for (int slot = 0; slot < DiceCount; ++slot) {
        const QString die = QStringLiteral("骰子%1 ").arg(slot + 1);
        QStringList counts{die + QStringLiteral("频数")};
        QStringList percents{die + QStringLiteral("频率")};
        for (int face = 1; face <= 6; ++face) {
            counts << CountText(Tally(face, slot));
            percents << PercentText(Tally(face, slot), ThrowCount);
        }
        counts << Label4[6]->text();
        percents << Label5[6]->text();
        lines << counts.join(QLatin1Char('\t')) << percents.join(QLatin1Char('\t'));
    }
    lines << Label3->text();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Form1::CopyResults()
{
    // Without a published run there is nothing to copy, and the clipboard
    // keeps what it holds.
    const QString text = ResultsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void Form1::Command2_Click()
{
    close();
}

void Form1::Command1_Click()
{
    if (CurrentDie >= DiceCount) {
        Command1->setEnabled(false);
        return;
    }
    Command4->setEnabled(true);
    Increment(CurrentDie);
    ShowDieCaption();
    ShowDieResults(CurrentDie);
}

void Form1::Command4_Click()
{
    if (CurrentDie <= 1) {
        Command4->setEnabled(false);
        return;
    }
    Command1->setEnabled(true);
    --CurrentDie;
    ShowDieCaption();
    ShowDieResults(CurrentDie);
}
