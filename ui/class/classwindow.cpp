// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/class/classwindow.h"

#include "core/runrecord.h"
#include "net/classprotocol.h"
#include "net/classserver.h"
#include "ui/common/plainmessage.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Read from the back of a classroom: the class number this large, the
// address and the count of pupils this.
constexpr int NumberPixels = 72;
constexpr int LinePixels = 22;

// The font comes in by value, so the caller's own font stays as it is and only the copy is
// resized.
QFont Sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Builds the window in its no-class state: the server object is made here, but this window asks it
// to listen only in Open(). From then on the server's Changed leads to Show(), which fills the
// changing labels and the pupil list from the server's present state, so no handler has to patch a
// single label.
ClassWindow::ClassWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(tr("课堂"));
    server_ = new ClassServer(Module1::Runs, this);
    server_->setObjectName(QStringLiteral("ClassServer"));

    auto *numberLabel = new QLabel(tr("课堂号"));
    numberLabel->setFont(Sized(font(), LinePixels));
    number_ = new QLabel;
    number_->setObjectName(QStringLiteral("ClassNumber"));
    number_->setFont(Sized(font(), NumberPixels, true));
    number_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addressLabel_ = new QLabel;
    addressLabel_->setWordWrap(true);
    address_ = new QLabel;
    address_->setObjectName(QStringLiteral("ClassAddress"));
    address_->setFont(Sized(font(), LinePixels, true));
    address_->setWordWrap(true);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    joined_ = new QLabel;
    joined_->setObjectName(QStringLiteral("ClassJoined"));
    joined_->setFont(Sized(font(), LinePixels, true));

    pupils_ = new QTreeWidget;
    pupils_->setObjectName(QStringLiteral("ClassPupils"));
    pupils_->setHeaderLabels({tr("名字"), tr("轮数"), tr("状态")});
    pupils_->setRootIsDecorated(false);
    pupils_->setAccessibleName(tr("加入课堂的同学"));
    pupils_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    pupils_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    pupils_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    pupils_->header()->setStretchLastSection(false);
    remove_ = new QPushButton(tr("移出"));
    remove_->setObjectName(QStringLiteral("RemovePupil"));
    remove_->setToolTip(tr("把选中的同学移出这节课，并去掉他交来的各轮"));
    remove_->setEnabled(false);
    end_ = new QPushButton(tr("下课"));
    end_->setObjectName(QStringLiteral("EndClass"));
    end_->setToolTip(tr("结束这节课：同学们不能再交来各轮，已经交来的留着"));
    auto *privacy = new QLabel(tr("同学的名字和各轮的次数在学校的网络上不加密传送；除此之外不传送同学电脑上的任何东西。"));
    privacy->setWordWrap(true);

    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(numberLabel, 0, Qt::AlignBottom);
    numberRow->addWidget(number_);
    numberRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    buttons->addWidget(end_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(numberRow);
    layout->addWidget(addressLabel_);
    layout->addWidget(address_);
    layout->addWidget(joined_);
    layout->addWidget(pupils_, 1);
    layout->addLayout(buttons);
    layout->addWidget(privacy);

    connect(server_, &ClassServer::Changed, this, &ClassWindow::Show);
    // One signal connected straight to another: the run's number goes out unchanged as this
    // window's own RunKept.
    connect(server_, &ClassServer::RunKept, this, &ClassWindow::RunKept);
    connect(pupils_, &QTreeWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!pupils_->selectedItems().isEmpty()); });
    connect(remove_, &QPushButton::clicked, this, &ClassWindow::RemoveChosen);
    connect(end_, &QPushButton::clicked, this, &ClassWindow::End);
    Show();
}

// The server is a child object, deleted only after this body has run, so it can still be closed
// here. Its connections are cut first so that nothing Close() emits can run Show() on a window
// that is being destroyed.
ClassWindow::~ClassWindow()
{
    // The pupils told, before this window's labels go.
    server_->disconnect(this);
    server_->Close();
}

QSize ClassWindow::sizeHint() const
{
    return {400, 520};
}

// With a class already open this keeps it, number and all, and returns true. Where the server
// can't listen, its Fault() goes into the message and false comes back before addresses_ is
// touched.
bool ClassWindow::Open()
{
    if (IsOpen())
        return true;
    if (!server_->Open(ListenOn(), 0, ClassProtocol::FindPort)) {
        // Nothing in Open() shows this window, so the message is given the parent to stand over.
        QMessageBox::warning(parentWidget(), tr("开始上课"),
                             tr("这台电脑不能在网络上开课：%1\n请检查网络，或请学校的网络管理员允许本程序接受连接。")
                                 .arg(server_->Fault()));
        return false;
    }
    // The machine's addresses for this class (one that changed would end
    // the pupils' connections anyway): not looked up again at every run.
    addresses_ = server_->Addresses();
    // Run now that addresses_ is filled: a Show() set off while the server was opening would have
    // used the list from before.
    Show();
    return true;
}

// One value for the whole program, made at the first call. Writing through the reference changes
// where the next class listens; one already open stays where it is.
QHostAddress &ClassWindow::ListenOn()
{
    static QHostAddress on(QHostAddress::Any);
    return on;
}

// addresses_ keeps its old content after the end; Show() and Summary() don't use it while no class
// is open.
void ClassWindow::End()
{
    server_->Close();
    hide();
}

bool ClassWindow::IsOpen() const
{
    return server_->IsOpen();
}

QString ClassWindow::Summary() const
{
    if (!IsOpen())
        return {};
    QString line = tr("课堂号 %1").arg(server_->ClassNumber());
    // Only the first address goes into the one line, while Show() lists them all. With no address
    // the middle part drops out together with its wide space.
    if (!addresses_.isEmpty())
        line += QStringLiteral("　") + addresses_.front();
    return line + QStringLiteral("　") + tr("已加入 %1 人").arg(server_->Joined());
}

// Not QWidget::show(): this fills in the contents and leaves the window's visibility alone. It
// tells three cases apart: no class, a class on a machine without an address, where the address
// line is hidden, and a class with addresses, one to a line.
void ClassWindow::Show()
{
    const bool open = IsOpen();
    number_->setText(open ? QString::number(server_->ClassNumber()) : QStringLiteral("—"));
    addressLabel_->setText(!open ? tr("下课了。")
                           : addresses_.isEmpty() ? tr("这台电脑没有连上局域网：同学们找不到这节课。")
                                                  : tr("找不到课堂时，在“加入课堂”里输入老师电脑的地址："));
    address_->setText(open ? addresses_.join(QLatin1Char('\n')) : QString());
    address_->setVisible(open && !addresses_.isEmpty());
    joined_->setText(tr("已加入 %1 人").arg(open ? server_->Joined() : 0));
    // The pupils in the order they came, the one chosen staying chosen.
    const QString chosen = pupils_->currentItem() ? pupils_->currentItem()->text(0) : QString();
    // Deletes the items, which is why the chosen name was copied out first.
    pupils_->clear();
    // A pupil whose joined is false still gets a row, so he can be chosen and removed along with
    // his runs.
    for (const ClassServer::Pupil &pupil : server_->Pupils()) {
        auto *item = new QTreeWidgetItem(pupils_, {pupil.name, QString::number(pupil.runs),
                                                   pupil.joined ? tr("在课堂上") : tr("已离开")});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The name is what finds the row again, as it is what RemoveChosen() passes to the server.
        // If it is no longer listed, no row is chosen here.
        if (pupil.name == chosen)
            pupils_->setCurrentItem(item);
    }
    // Has to follow the rebuild: clearing the list and choosing a row again can run the selection
    // handler, which looks at the selection alone and would overwrite the test for an open class.
    remove_->setEnabled(open && !pupils_->selectedItems().isEmpty());
    end_->setEnabled(open);
    emit Changed();
}

void ClassWindow::RemoveChosen()
{
    QTreeWidgetItem *item = pupils_->currentItem();
    if (!item)
        return;
    // Copied before the question is asked: while it waits for an answer a pupil may join or send a
    // run, and Show() then deletes this item. After this only the copies are used.
    const QString name = item->text(0);
    const int runs = item->text(1).toInt();
    const auto answer = PlainMessage::Show(
        this, QMessageBox::Question, tr("移出"),
        runs > 0 ? tr("把 %1 移出这节课？他交来的 %2 轮也会从各轮中去掉。").arg(name).arg(runs)
                 : tr("把 %1 移出这节课？").arg(name),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    server_->Remove(name);
    // Sent after the server has dropped the pupil, and also when he had handed in 0 runs, so a
    // listener may find nothing changed.
    emit RunsRemoved();
}

void ClassWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the class, once the teacher says so where
    // pupils are joined (the program, ending, closes it without asking).
    if (event->spontaneous() && IsOpen() && server_->Joined() > 0
        && QMessageBox::question(this, tr("下课"), tr("还有 %1 位同学在课堂上。现在下课吗？").arg(server_->Joined()))
               != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    End();
    event->accept();
}
