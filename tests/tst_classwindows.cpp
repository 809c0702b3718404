// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows of a class over the network, in one program: what 加入课堂
// takes, the chart following a pupil's run into the pool shown, and the class
// as the classroom view shows it. (A whole class as separate programs:
// tst_classlive.)

#include "core/runrecord.h"
#include "net/classprotocol.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"
#include "tests/support/state.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/classroombar.h"
#include "ui/chart/comparisonview.h"
#include "ui/class/classwindow.h"
#include "ui/class/joindialog.h"
#include "ui/main/form1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;

class TestClassWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readAddress_data();
    void readAddress();
    void joinNeedsNumberAddressAndName();
    void arrivingRunsJoinThePoolShown();
    void classInTheClassroomView();
    void namesShownAsTyped();
};

void TestClassWindows::init()
{
    RunFixture::StartState();
    JoinDialog::FindAt() = {QHostAddress(QHostAddress::LocalHost)};
    ClassWindow::ListenOn() = QHostAddress(QHostAddress::LocalHost);
}

void TestClassWindows::readAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("host");   // empty: no address
    QTest::addColumn<int>("port");
    const int usual = ClassProtocol::ClassPort;
    QTest::newRow("address and port") << "192.168.1.20:47361" << "192.168.1.20" << 47361;
    QTest::newRow("spaces around") << "  10.0.0.7:5000 " << "10.0.0.7" << 5000;
    QTest::newRow("address alone: the usual port") << "192.168.1.20" << "192.168.1.20" << usual;
    QTest::newRow("a machine's name") << "teacher-pc" << "teacher-pc" << usual;
    QTest::newRow("a name with a domain and port") << "pc12.school.lan:4000" << "pc12.school.lan" << 4000;
    QTest::newRow("IPv6 in brackets") << "[::1]:5000" << "::1" << 5000;
    QTest::newRow("IPv6 alone") << "fe80::1" << "fe80::1" << usual;
    QTest::newRow("port 0") << "192.168.1.20:0" << "" << 0;
    QTest::newRow("port too large") << "192.168.1.20:70000" << "" << 0;
    QTest::newRow("no host") << ":47361" << "" << 0;
    QTest::newRow("a web address") << "http://192.168.1.20" << "" << 0;
    QTest::newRow("a space inside") << "teacher pc" << "" << 0;
    QTest::newRow("Chinese") << "老师的电脑" << "" << 0;
    QTest::newRow("empty") << "" << "" << 0;
}

void TestClassWindows::readAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, host);
    QFETCH(int, port);
    const std::optional<JoinDialog::Address> read = JoinDialog::ReadAddress(typed);
    QCOMPARE(read.has_value(), !host.isEmpty());
    if (read) {
        QCOMPARE(read->host, host);
        QCOMPARE(int(read->port), port);
    }
}

// 加入 only with a class number of four digits, an address and a name; an
// address that is none is said calmly, and the dialog stays.
void TestClassWindows::joinNeedsNumberAddressAndName()
{
    JoinDialog dialog(QString(), nullptr);
    auto *join = Controls::Find<QPushButton>(&dialog, "Join");
    auto *number = Controls::Find<QLineEdit>(&dialog, "JoinClassNumber");
    auto *address = Controls::Find<QLineEdit>(&dialog, "TeacherAddress");
    auto *name = Controls::Find<QLineEdit>(&dialog, "PupilName");
    QVERIFY(!join->isEnabled());
    QTest::keyClicks(number, QStringLiteral("48x2a1"));   // the letters refused
    QCOMPARE(number->text(), QStringLiteral("4821"));
    QTest::keyClicks(number, QStringLiteral("5"));
    QCOMPARE(number->text(), QStringLiteral("4821"));
    address->setText(QStringLiteral("192.168.1.20"));
    QVERIFY(!join->isEnabled());
    name->setText(QStringLiteral("  \t "));
    QVERIFY(!join->isEnabled());
    name->setText(QStringLiteral(" 小明 "));
    QVERIFY(join->isEnabled());
    number->setText(QStringLiteral("482"));
    QVERIFY(!join->isEnabled());
    number->setText(QStringLiteral("4821"));

    address->setText(QStringLiteral("http://192.168.1.20"));
    const RunFixture::ModalSeen seen = RunFixture::AnswerModal([join] { join->click(); });
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.contains(QStringLiteral("不是一个地址")), qPrintable(seen.text));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    address->setText(QStringLiteral("192.168.1.20:5000"));
    join->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const JoinDialog::Choice choice = dialog.Chosen();
    QCOMPARE(choice.host, QStringLiteral("192.168.1.20"));
    QCOMPARE(int(choice.port), 5000);
    QCOMPARE(choice.classNumber, 4821);
    QCOMPARE(choice.name, QStringLiteral("小明"));
}

namespace {

// A pupil's run of 1 die that came over the network; its number here.
std::uint64_t ClassRun(const QString &name, const QString &from, std::uint64_t own)
{
    KeptRun run;
    run.dice = 1;
    run.throws = 6;
    run.counts[0] = {1, 1, 1, 1, 1, 1};
    run.ownNumber = own;
    return Runs.KeepClassRun(run, name, from);
}

} // namespace

// A run that arrives while the whole class is chosen joins the pool, as one
// of a pupil all of whose runs are chosen does; with other runs chosen (this
// machine's, or another pupil's) the pool stays as the teacher chose it.
void TestClassWindows::arrivingRunsJoinThePoolShown()
{
    const QString a = QStringLiteral("aaaaaaaaaaaaaaaa"), b = QStringLiteral("bbbbbbbbbbbbbbbb");
    RunFixture::RecordOneDie({3, 1, 4, 1, 5, 4});
    const std::uint64_t own = Runs.Keep(History, Speed::Standard);
    const std::uint64_t first = ClassRun(QStringLiteral("小明"), a, 1);
    const std::uint64_t second = ClassRun(QStringLiteral("小红"), b, 1);
    Form1 main;
    main.show();
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    ChartWindow *chart = main.Chart();
    chart->Refresh(0);

    const auto choose = [chart](const std::set<std::uint64_t> &runs) {
        chart->findChild<ComparisonView *>()->SetSelected(runs);
    };
    const struct {
        const char *what;
        std::set<std::uint64_t> chosen;
        const char *pupil;
        const char *from;
        bool joins;
    } cases[] = {
        {"the whole class chosen", {first, second}, "小红", "b", true},
        {"the whole class and this machine's", {own, first, second}, "新同学", "c", true},
        {"one pupil's runs, that pupil's run", {first}, "小明", "a", true},
        {"one pupil's runs, another pupil's run", {first}, "小红", "b", false},
        {"this machine's run alone", {own}, "小明", "a", false},
        {"nothing chosen", {}, "小明", "a", false},
    };
    std::uint64_t ownNumber = 10;
    for (const auto &c : cases) {
        // The runs that came before this case's are all in, so that "the whole
        // class" is every named run.
        std::set<std::uint64_t> chosen = c.chosen;
        if (c.chosen.count(first) && c.chosen.count(second))
            for (const KeptRun &run : Runs.Runs())
                if (!run.name.isEmpty())
                    chosen.insert(run.number);
        choose(chosen);
        const QString from = QString(16, QLatin1Char(c.from[0]));
        const std::uint64_t arrived = ClassRun(QString::fromUtf8(c.pupil), from, ++ownNumber);
        QVERIFY(arrived != 0);
        chart->FollowClassRun(arrived);
        QVERIFY2(chart->ChosenRuns().count(arrived) == (c.joins ? 1u : 0u), c.what);
        // What was chosen stays chosen.
        for (const std::uint64_t run : chosen)
            QVERIFY2(chart->ChosenRuns().count(run), c.what);
    }
}

// The class window over the chart; in the classroom view it gives the
// screen to the view, whose bar says the class number, address and who has
// joined, and ends the class with its own button.
void TestClassWindows::classInTheClassroomView()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    ChartWindow *chart = main.Chart();
    auto *start = Controls::Find<QPushButton>(chart, "StartClass");
    start->click();
    auto *window = Controls::Find<ClassWindow>(chart, "ClassWindow");
    QVERIFY(window->IsOpen());
    QVERIFY(window->isVisible());
    const QString number = Controls::Find<QLabel>(window, "ClassNumber")->text();
    QVERIFY2(number.size() == 4 && number.toInt() >= 1000, qPrintable(number));
    QCOMPARE(Controls::Find<QLabel>(window, "ClassJoined")->text(), QStringLiteral("已加入 0 人"));
    QCOMPARE(start->text(), QStringLiteral("下课"));
    QVERIFY(!Controls::Find<QPushButton>(chart, "JoinClass")->isEnabled());

    chart->SetClassroom(true);
    QVERIFY(!window->isVisible());
    auto *line = Controls::Find<QLabel>(chart->Bar(), "ClassroomClassLine");
    QVERIFY(line->isVisible());
    QVERIFY2(line->text().startsWith(QStringLiteral("课堂号 ") + number), qPrintable(line->text()));
    QVERIFY2(line->text().endsWith(QStringLiteral("已加入 0 人")), qPrintable(line->text()));
    auto *barButton = Controls::Find<QPushButton>(chart->Bar(), "ClassroomClass");
    QCOMPARE(barButton->text(), QStringLiteral("下课"));
    chart->SetClassroom(false);
    QVERIFY(window->isVisible());

    chart->SetClassroom(true);
    barButton->click();
    QVERIFY(!window->IsOpen());
    QVERIFY(!line->isVisible());
    QCOMPARE(barButton->text(), QStringLiteral("开始上课"));
    chart->SetClassroom(false);
    QVERIFY(!window->isVisible());
    QCOMPARE(start->text(), QStringLiteral("开始上课"));
    QVERIFY(Controls::Find<QPushButton>(chart, "JoinClass")->isEnabled());
}

// What pupils typed is shown as they typed it, never taken for markup: a
// pasted copy refused under a name with a tag, a name in a message.
void TestClassWindows::namesShownAsTyped()
{
    Form1 main;
    QGuiApplication::clipboard()->setText(
        QStringLiteral("名字\t<b>小明</b>\n轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n"
                       "1\t1\t1\t5\t1\t1\t1\t1\t1\t1\t公平\n"));
    const RunFixture::ModalSeen refused =
        RunFixture::AnswerModal([&] { Controls::Find<QAction>(&main, "PasteRuns")->trigger(); });
    QVERIFY(refused.shown);
    QVERIFY2(refused.text.startsWith(QStringLiteral("<b>小明</b>")), qPrintable(refused.text));
    QCOMPARE(refused.format, Qt::PlainText);
    QGuiApplication::clipboard()->setText(RunFixture::PupilCopy(QStringLiteral("<img src=x>"), 1, 6));
    const RunFixture::ModalSeen added =
        RunFixture::AnswerModal([&] { Controls::Find<QAction>(&main, "PasteRuns")->trigger(); });
    QVERIFY2(added.text.startsWith(QStringLiteral("加入了 1 位同学的 1 轮")), qPrintable(added.text));
    QCOMPARE(added.format, Qt::PlainText);
    QCOMPARE(Runs.Pupils(), QStringList{QStringLiteral("<img src=x>")});
}

QTEST_MAIN(TestClassWindows)
#include "tst_classwindows.moc"
