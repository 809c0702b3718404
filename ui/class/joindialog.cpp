// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/class/joindialog.h"

#include "core/runrecord.h"
#include "core/runtext.h"
#include "net/classfinder.h"
#include "net/classprotocol.h"
#include "ui/common/plainmessage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Lets a pupil pick a class found on the network or type its number and address, and hands the
// result over as a Choice. Each row of the list carries a class's host, port, number and machine
// under these roles; making it current copies them into the fields that are also typed in, so
// Chosen() reads both ways alike. Only the machine's name is kept apart, in teacher_, and typing a
// number or address clears it. Check() switches the join button at each change, and accept() reads
// the address before the dialog may close, so Chosen() is best read after that.
enum Data { HostRole = Qt::UserRole, PortRole, NumberRole, MachineRole };

} // namespace

JoinDialog::JoinDialog(const QString &name, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("JoinDialog"));
    setWindowTitle(tr("加入课堂"));
    finder_ = new ClassFinder(this);

    found_ = new QListWidget;
    found_->setObjectName(QStringLiteral("FoundClasses"));
    found_->setAccessibleName(tr("找到的课堂"));
    auto *foundLabel = new QLabel(tr("局域网上找到的课堂："));
    foundLabel->setBuddy(found_);
    finding_ = new QLabel;
    findAgain_ = new QPushButton(tr("再找一次"));
    findAgain_->setObjectName(QStringLiteral("FindAgain"));

    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("JoinClassNumber"));
    // One to four digits without a leading zero, so typing can pass through 4, 48 and 482 on the
    // way to 4821. Check() then asks for all four, which leaves 1000 to 9999.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]{0,3}")), number_));
    number_->setPlaceholderText(tr("4 位数字"));
    address_ = new QLineEdit;
    address_->setObjectName(QStringLiteral("TeacherAddress"));
    address_->setMaxLength(255);
    address_->setPlaceholderText(tr("例如 192.168.1.20:%1").arg(ClassProtocol::ClassPort));
    name_ = new QLineEdit(name);
    name_->setObjectName(QStringLiteral("PupilName"));
    name_->setMaxLength(Module1::RunRecord::MaxNameChars);
    auto *note = new QLabel(tr("加入后，每轮结束时，你的名字和这一轮的次数会交给老师的电脑。"
                               "它们在学校的网络上不加密传送；除此之外不传送这台电脑上的任何东西。"));
    note->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("课堂号"), number_);
    form->addRow(tr("老师电脑的地址"), address_);
    form->addRow(tr("名字"), name_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    join_ = buttons->addButton(tr("加入"), QDialogButtonBox::AcceptRole);
    join_->setObjectName(QStringLiteral("Join"));
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(finding_, 1);
    findRow->addWidget(findAgain_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(foundLabel);
    layout->addWidget(found_, 1);
    layout->addLayout(findRow);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &JoinDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JoinDialog::reject);
    ConnectFinding();
    // textChanged is sent for setText() too, so filling the fields from the list updates the
    // button just as typing does.
    for (QLineEdit *field : {number_, address_, name_})
        connect(field, &QLineEdit::textChanged, this, &JoinDialog::Check);
    // textEdited, unlike textChanged, is not sent for setText(): a class chosen from the list
    // keeps its teacher's name, and only the pupil's own typing drops it.
    connect(number_, &QLineEdit::textEdited, this, [this] { teacher_.clear(); });
    connect(address_, &QLineEdit::textEdited, this, [this] { teacher_.clear(); });
    Check();
    // Comes after ConnectFinding(), so that Finished is already connected when the search starts.
    Find();
    (name.isEmpty() ? name_ : number_)->setFocus();
}

JoinDialog::~JoinDialog() = default;

// Joins the search to the list and the list to the fields: Finished rebuilds the rows, and a row
// that becomes current fills the number, the address and teacher_.
void JoinDialog::ConnectFinding()
{
    connect(findAgain_, &QPushButton::clicked, this, &JoinDialog::Find);
    connect(found_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // No row is current, as when the list is cleared for new results; the fields keep what
        // they hold.
        if (!item)
            return;
        number_->setText(QString::number(item->data(NumberRole).toInt()));
        address_->setText(QStringLiteral("%1:%2").arg(item->data(HostRole).toString()).arg(item->data(PortRole).toInt()));
        teacher_ = item->data(MachineRole).toString();
    });
    // Goes through the same accept() as the button, so it does nothing while the name is still
    // empty.
    connect(found_, &QListWidget::itemDoubleClicked, this, &JoinDialog::accept);
    connect(finder_, &ClassFinder::Finished, this, [this](const std::vector<ClassFinder::Found> &found) {
        found_->clear();
        for (const ClassFinder::Found &one : found) {
            auto *item = new QListWidgetItem(tr("%1 的课堂 %2").arg(one.machine).arg(one.classNumber), found_);
            QHostAddress address = one.address;
            bool ipv4 = false;
            const quint32 v4 = address.toIPv4Address(&ipv4);
            item->setData(HostRole, ipv4 ? QHostAddress(v4).toString() : address.toString());
            item->setData(PortRole, one.port);
            item->setData(NumberRole, one.classNumber);
            item->setData(MachineRole, one.machine);
        }
        finding_->setText(found.empty() ? tr("没有找到课堂：可以输入老师给的课堂号和地址。")
                                        : tr("找到 %1 个课堂，选一个。").arg(found.size()));
        findAgain_->setEnabled(true);
        // A lone class is chosen at once, which runs the row handler above; with two or more the
        // pupil has to pick.
        if (found.size() == 1)
            found_->setCurrentRow(0);
    });
}

// The button stays off until Finished turns it on again, so a click can't start a second search
// during the first.
void JoinDialog::Find()
{
    findAgain_->setEnabled(false);
    finding_->setText(tr("正在找……"));
    finder_->Find(ClassProtocol::FindPort, FindAt());
}

// Read at each Find(). The constructor already searches, so a change meant for a dialog's first
// search must be made before the dialog is.
QList<QHostAddress> &JoinDialog::FindAt()
{
    static QList<QHostAddress> at;
    return at;
}

// A name of which CleanName() leaves nothing counts as missing. Whether the address can be read is
// left to accept(), which can say what is wrong with it.
void JoinDialog::Check()
{
    join_->setEnabled(number_->text().size() == 4 && !address_->text().trimmed().isEmpty()
                      && !RunText::CleanName(name_->text()).isEmpty());
}

std::optional<JoinDialog::Address> JoinDialog::ReadAddress(const QString &typed)
{
    QString text = typed.trimmed();
    quint16 port = ClassProtocol::ClassPort;
    // "[::1]:47361", "10.0.0.2:47361", "10.0.0.2", "teacher-pc"
    static const QRegularExpression withPort(QStringLiteral("^(\\[[0-9A-Fa-f:.]+\\]|[^:\\[\\]]+):([0-9]{1,5})$"));
    // Colons before the port are matched only inside brackets, so a bare "::1" is not cut at its
    // last colon but goes on whole, with ClassPort.
    const QRegularExpressionMatch match = withPort.match(text);
    if (match.hasMatch()) {
        const int number = match.captured(2).toInt();
        // Five digits reach 99999, so the range is tested before the cast, which would turn 65537
        // into 1.
        if (number < 1 || number > 65535)
            return std::nullopt;
        port = quint16(number);
        text = match.captured(1);
    }
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    if (QHostAddress address; address.setAddress(text))
        return Address{address.toString(), port};
    // Each part between dots is one letter or digit and up to 62 more characters, 63 in all; with
    // the 253 below these are the length limits of DNS names.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*$"));
    if (text.size() <= 253 && name.match(text).hasMatch())
        return Address{text, port};
    return std::nullopt;
}

// An address that can't be read gives an empty host and port 0; after accept() has let the dialog
// close, the same text has already been read once.
JoinDialog::Choice JoinDialog::Chosen() const
{
    const std::optional<Address> address = ReadAddress(address_->text());
    return {address ? address->host : QString(), address ? address->port : quint16(0), number_->text().toInt(),
            RunText::CleanName(name_->text()), teacher_};
}

// A double-click in the list arrives without the button, so the button's state is worked out
// afresh and obeyed here. An unreadable address brings a message and the focus back to its field,
// and the dialog stays open.
void JoinDialog::accept()
{
    Check();
    if (!join_->isEnabled())
        return;
    if (!ReadAddress(address_->text())) {
        PlainMessage::Show(this, QMessageBox::Warning, tr("加入课堂"),
                             tr("“%1”不是一个地址。请输入老师电脑上“课堂”窗口里写的地址，例如 192.168.1.20:%2。")
                                 .arg(address_->text().trimmed().left(60))
                                 .arg(ClassProtocol::ClassPort));
        address_->setFocus();
        return;
    }
    QDialog::accept();
}
