// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class over the network as a school has it: the teacher's program and the
// pupils' as separate processes (vorlat-classdriver, each driving the real
// windows offscreen), through real sockets on the loopback address. What the
// teacher keeps is checked against what each pupil's own program holds.

#include "core/runrecord.h"
#include "core/runtext.h"
#include "tests/support/qtest.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// One machine of the class: the driven program, its lines as they come.
class Machine {
public:
    explicit Machine(const QStringList &arguments)
    {
        process_.setProgram(QStringLiteral(VORLAT_CLASSDRIVER));
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { Read(); });
        process_.start();
    }
    ~Machine()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        Send(QStringLiteral("quit"));
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(2000);
    }
    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;

    void Send(const QString &command) { process_.write(command.toUtf8() + '\n'); }
    int Count(const QString &prefix) const
    {
        return int(std::count_if(lines_.begin(), lines_.end(), [&](const QString &l) { return l.startsWith(prefix); }));
    }
    // The first line from from on that starts with prefix, waiting for it up
    // to ms; its index, or -1.
    int WaitFor(const QString &prefix, int from = 0, int ms = 60000)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            for (int k = from; k < lines_.size(); ++k)
                if (lines_[k].startsWith(prefix))
                    return k;
            if (waited.elapsed() > ms || process_.state() == QProcess::NotRunning) {
                Read();
                qWarning("%s: no \"%s\" in %lld ms; it said:\n%s", qPrintable(process_.arguments().join(u' ')),
                         qPrintable(prefix), waited.elapsed(), qPrintable(lines_.join(u'\n')));
                return -1;
            }
            QTest::qWait(10);
        }
    }
    // Whether count lines start with prefix, waiting for them up to ms: what
    // another process saw first may not have been read from this one yet.
    bool WaitForCount(const QString &prefix, int count, int ms = 30000)
    {
        QElapsedTimer waited;
        waited.start();
        while (Count(prefix) < count && waited.elapsed() < ms && process_.state() != QProcess::NotRunning)
            QTest::qWait(10);
        Read();
        return Count(prefix) == count;
    }
    QString Line(int at) const { return lines_.value(at); }
    // What 复制各轮 holds there.
    QString Record()
    {
        const int mark = int(lines_.size());
        Send(QStringLiteral("record"));
        const int end = WaitFor(QStringLiteral("end-record"), mark);
        QStringList text;
        for (int k = mark; k < end; ++k)
            if (lines_[k].contains(u'\t'))
                text << lines_[k];
        return text.join(u'\n');
    }
    bool Ended(int ms = 10000)
    {
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
    }

private:
    void Read()
    {
        buffer_ += process_.readAllStandardOutput();
        qsizetype end;
        while ((end = buffer_.indexOf('\n')) >= 0) {
            lines_ << QString::fromUtf8(buffer_.left(end));
            buffer_.remove(0, end + 1);
        }
    }

    QProcess process_;
    QByteArray buffer_;
    QStringList lines_;
};

// A teacher's class, once open: its number and port.
struct Open {
    QString number;
    QString port;
};
Open OpenClass(Machine &teacher)
{
    const QStringList words = teacher.Line(teacher.WaitFor(QStringLiteral("open "))).split(u' ');
    return {words.value(1), words.value(2)};
}

// Each pupil's runs in a copy, by name and their numbers on the pupil's
// machine: dice, throws, counts.
using Counts = std::tuple<int, int, std::vector<int>>;
using Record = std::map<QString, std::map<std::uint64_t, Counts>>;
Record Read(const QString &text)
{
    Record record;
    for (const RunText::Copy &copy : RunText::ReadCopies(text).copies)
        for (const Module1::KeptRun &run : copy.runs) {
            std::vector<int> counts;
            for (int s = 0; s < run.dice; ++s)
                for (const auto count : run.counts[std::size_t(s)])
                    counts.push_back(int(count));
            record[copy.name][run.ownNumber] = {run.dice, run.throws, counts};
        }
    return record;
}

// A connection between a pupil and the teacher that the test can cut, as a
// school's network drops: bytes passed on both ways until Cut().
class Relay {
public:
    explicit Relay(quint16 to)
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, to] {
            while (QTcpSocket *near = server_.nextPendingConnection()) {
                auto *far = new QTcpSocket(near);
                far->connectToHost(QHostAddress::LocalHost, to);
                QObject::connect(near, &QTcpSocket::readyRead, far, [near, far] { far->write(near->readAll()); });
                QObject::connect(far, &QTcpSocket::readyRead, near, [near, far] { near->write(far->readAll()); });
                QObject::connect(far, &QTcpSocket::disconnected, near, &QTcpSocket::disconnectFromHost);
                QObject::connect(near, &QTcpSocket::disconnected, near, &QObject::deleteLater);
                open_.push_back(near);
            }
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    void Cut()
    {
        for (QTcpSocket *socket : open_)
            if (socket)
                socket->abort();
        open_.clear();
    }

private:
    QTcpServer server_;
    std::vector<QPointer<QTcpSocket>> open_;
};

} // namespace

class TestClassLive : public QObject {
    Q_OBJECT

private slots:
    void fortyPupils();
    void dropRejoinRemoveAndEnd();
    void teacherProgramEnding();
};

// Forty pupils throwing three runs each at once: the teacher ends with
// exactly every run, each under its pupil's name as that pupil's program
// holds it, and the pool of the whole class is the sum of theirs.
void TestClassLive::fortyPupils()
{
    Machine teacher({QStringLiteral("teacher")});
    const Open open = OpenClass(teacher);
    QVERIFY(!open.port.isEmpty());
    // Forty, as a class has; fewer under the sanitizers (VORLAT_CLASS_PUPILS),
    // whose programs each take several times the memory.
    const int Pupils =
        qEnvironmentVariableIsSet("VORLAT_CLASS_PUPILS") ? qEnvironmentVariableIntValue("VORLAT_CLASS_PUPILS") : 40;
    constexpr int RunsEach = 3;
    std::vector<std::unique_ptr<Machine>> pupils;
    for (int k = 0; k < Pupils; ++k)
        pupils.push_back(std::make_unique<Machine>(
            QStringList{QStringLiteral("pupil"), QStringLiteral("127.0.0.1:") + open.port, open.number,
                        QStringLiteral("同学%1").arg(k + 1), QString::number(RunsEach), QString::number(k + 1)}));
    for (auto &pupil : pupils)
        for (int run = 0; run < RunsEach; ++run)
            QVERIFY(pupil->WaitFor(QStringLiteral("delivered %1").arg(run + 1), 0, 180000) >= 0);
    QVERIFY(teacher.WaitForCount(QStringLiteral("kept "), Pupils * RunsEach));

    const Record kept = Read(teacher.Record());
    QCOMPARE(int(kept.size()), Pupils);
    std::array<std::array<std::int64_t, 7>, Module1::MaxDice> sum{};
    for (int k = 0; k < Pupils; ++k) {
        const QString name = QStringLiteral("同学%1").arg(k + 1);
        const Record own = Read(pupils[std::size_t(k)]->Record());
        QCOMPARE(int(own.at(name).size()), RunsEach);
        QVERIFY2(kept.count(name) && kept.at(name) == own.at(name), qPrintable(name));
        for (const auto &[number, run] : own.at(name)) {
            const auto &[dice, throws, counts] = run;
            for (int s = 0; s < dice; ++s) {
                sum[std::size_t(s)][0] += throws;
                for (int f = 0; f < 6; ++f)
                    sum[std::size_t(s)][std::size_t(f + 1)] += counts[std::size_t(s * 6 + f)];
            }
        }
    }
    const int mark = teacher.Count(QString());
    teacher.Send(QStringLiteral("pool"));
    const int named = teacher.WaitFor(QStringLiteral("pool-name "), mark);
    QCOMPARE(teacher.Line(named), QStringLiteral("pool-name 全班 %1 人，共 %2 轮").arg(Pupils).arg(Pupils * RunsEach));
    for (int at = mark; at < named; ++at) {
        const QStringList cells = teacher.Line(at).split(u' ');
        const auto &die = sum[std::size_t(cells[1].toInt() - 1)];
        QStringList expected{QStringLiteral("pool"), cells[1]};
        for (const std::int64_t count : die)
            expected << QString::number(count);
        QCOMPARE(teacher.Line(at), expected.join(u' '));
    }
}

// A pupil whose connection drops is joined again by their program, and the
// runs thrown meanwhile reach the teacher once; a pupil found on the
// network; a pupil removed, with their runs, who cannot join again; 下课
// tells everyone, and the class is no longer found.
void TestClassLive::dropRejoinRemoveAndEnd()
{
    Machine teacher({QStringLiteral("teacher")});
    const Open open = OpenClass(teacher);
    Relay relay(quint16(open.port.toUInt()));
    const auto pupil = [&open](const QString &address, const char *name, int runs, int seed) {
        return std::make_unique<Machine>(QStringList{QStringLiteral("pupil"), address, open.number, QString::fromUtf8(name),
                                                     QString::number(runs), QString::number(seed)});
    };
    auto dropping = pupil(QStringLiteral("127.0.0.1:%1").arg(relay.Port()), "甲", 2, 11);
    auto removed = pupil(QStringLiteral("127.0.0.1:") + open.port, "乙", 2, 12);
    auto found = pupil(QStringLiteral("find"), "丙", 1, 13);
    QVERIFY(found->WaitFor(QStringLiteral("found ")) >= 0);
    QVERIFY(dropping->WaitFor(QStringLiteral("delivered 2")) >= 0);
    QVERIFY(removed->WaitFor(QStringLiteral("delivered 2")) >= 0);
    QVERIFY(found->WaitFor(QStringLiteral("delivered 1")) >= 0);

    relay.Cut();
    QVERIFY(dropping->WaitFor(QStringLiteral("out ")) >= 0);
    dropping->Send(QStringLiteral("throw 2"));
    QVERIFY(dropping->WaitFor(QStringLiteral("delivered 4"), 0, 30000) >= 0);
    QCOMPARE(dropping->Count(QStringLiteral("joined ")), 2);
    QVERIFY(teacher.WaitForCount(QStringLiteral("kept "), 7));
    Record kept = Read(teacher.Record());
    QCOMPARE(kept.at(QStringLiteral("甲")), Read(dropping->Record()).at(QStringLiteral("甲")));

    teacher.Send(QStringLiteral("remove 乙"));
    QVERIFY(removed->WaitFor(QStringLiteral("out 老师已经把你移出了这节课。")) >= 0);
    kept = Read(teacher.Record());
    QVERIFY(!kept.count(QStringLiteral("乙")));
    QCOMPARE(int(kept.size()), 2);
    removed->Send(QStringLiteral("rejoin"));
    QVERIFY(removed->WaitFor(QStringLiteral("out "), removed->Count(QString())) >= 0);
    QCOMPARE(removed->Count(QStringLiteral("out 老师已经把你移出了这节课。")), 2);
    QCOMPARE(removed->Count(QStringLiteral("joined ")), 1);

    teacher.Send(QStringLiteral("end"));
    QVERIFY(dropping->WaitFor(QStringLiteral("out 下课了。")) >= 0);
    QVERIFY(found->WaitFor(QStringLiteral("out 下课了。")) >= 0);
    // Every pupil keeps their runs.
    QCOMPARE(int(Read(found->Record()).at(QStringLiteral("丙")).size()), 1);
    auto late = pupil(QStringLiteral("find"), "丁", 1, 14);
    QVERIFY(late->WaitFor(QStringLiteral("not-found")) >= 0);
    QVERIFY(late->Ended());
}

// The teacher's program ending while pupils are joined: each is told the
// class has ended (not a dropped connection, which they would try again).
void TestClassLive::teacherProgramEnding()
{
    auto teacher = std::make_unique<Machine>(QStringList{QStringLiteral("teacher")});
    const Open open = OpenClass(*teacher);
    Machine pupil({QStringLiteral("pupil"), QStringLiteral("127.0.0.1:") + open.port, open.number,
                   QStringLiteral("戊"), QStringLiteral("1"), QStringLiteral("15")});
    QVERIFY(pupil.WaitFor(QStringLiteral("delivered 1")) >= 0);
    teacher->Send(QStringLiteral("quit"));
    QVERIFY(teacher->Ended());
    QVERIFY(pupil.WaitFor(QStringLiteral("out 下课了。")) >= 0);
    QCOMPARE(pupil.Count(QStringLiteral("joined ")), 1);
}

QTEST_MAIN(TestClassLive)
#include "tst_classlive.moc"
