// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class over the network as the teacher's program meets it, through real
// sockets on the loopback address, the pupils in a process of their own (as
// their machines would be): 40 pupils sending 25 runs each, every pupil a
// run every 100 ms (400 runs a second reach the teacher), and meanwhile the
// longest the teacher's thread waits for its events (a 1 ms timer), and the
// longest from a pupil's run sent to the teacher's answer that it is kept;
// the teacher's memory with those 1000 runs kept; then a flood of 10,000
// messages that are no runs from another process, through connections
// dropped and opened again: the teacher's longest wait and its memory after.
// The chart is not open: these are the class's own costs.
//   bench_classnet                          the teacher, and the report
//   bench_classnet pupils|flood PORT NUMBER  the other side

#include "bench/figures.h"
#include "bench/waitprobe.h"
#include "core/module1.h"
#include "core/runrecord.h"
#include "net/classclient.h"
#include "net/classprotocol.h"
#include "net/classserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Pupils = 40;
constexpr int RunsEach = 25;
constexpr int FloodMessages = 10000;

// A run of this machine's, one die of 30 throws.
Module1::KeptRun OwnRun(std::uint64_t number)
{
    Module1::KeptRun run;
    run.number = number;
    run.dice = 1;
    run.throws = 30;
    run.counts[0] = {5, 5, 5, 5, 5, 5};
    return run;
}

// The pupils' side: each joins, then every 100 ms each sends its next run,
// until all have been answered or refused; prints how it went.
class Class : public QObject {
public:
    quint16 port = 0;
    int classNumber = 0;
    double longestAnswerMs = 0;
    int delivered = 0;
    int refused = 0;

    void Start()
    {
        for (int p = 0; p < Pupils; ++p) {
            auto pupil = std::make_unique<ClassClient>();
            ClassClient *one = pupil.get();
            connect(one, &ClassClient::Delivered, this, [this, p](std::uint64_t own) {
                longestAnswerMs = std::max(longestAnswerMs, double(sent_[std::size_t(p)][own - 1].nsecsElapsed()) / 1e6);
                if (++delivered + refused == Pupils * RunsEach)
                    Finish();
            });
            connect(one, &ClassClient::Refused, this, [this](std::uint64_t own) {
                if (own != 0 && delivered + ++refused == Pupils * RunsEach)
                    Finish();
            });
            connect(one, &ClassClient::StateChanged, this, [this] {
                if (std::all_of(pupils_.begin(), pupils_.end(),
                                [](const auto &c) { return c->Now() == ClassClient::State::Joined; }))
                    step_.start(100);
            });
            pupils_.push_back(std::move(pupil));
            sent_.emplace_back(RunsEach);
        }
        for (int p = 0; p < Pupils; ++p)
            pupils_[std::size_t(p)]->Join(QStringLiteral("127.0.0.1"), port, classNumber,
                                          QStringLiteral("学生%1").arg(p + 1));
        connect(&step_, &QTimer::timeout, this, [this] {
            if (next_ > RunsEach) {
                step_.stop();
                return;
            }
            for (std::size_t p = 0; p < pupils_.size(); ++p) {
                sent_[p][std::size_t(next_ - 1)].start();
                pupils_[p]->Send(OwnRun(std::uint64_t(next_)));
            }
            ++next_;
        });
    }

private:
    void Finish()
    {
        std::printf("%d %d %.3f\n", delivered, refused, longestAnswerMs);
        QCoreApplication::quit();
    }

    std::vector<std::unique_ptr<ClassClient>> pupils_;
    std::vector<std::vector<QElapsedTimer>> sent_;
    QTimer step_;
    int next_ = 1;
};

// The flood: messages that are no runs, back to back on a joined
// connection; when the teacher drops it, a new one, until all are sent;
// prints how many connections it took.
class Flood : public QObject {
public:
    quint16 port = 0;
    int classNumber = 0;
    int connections = 0;

    void Start() { Connect(); }

private:
    void Connect()
    {
        socket_ = std::make_unique<QWebSocket>();
        ++connections;
        connect(socket_.get(), &QWebSocket::connected, this, [this] {
            socket_->sendTextMessage(ClassProtocol::Message(
                QStringLiteral("hello"), {QString::number(classNumber), QStringLiteral("洪水"), QStringLiteral("00000000000f100d")}));
            Pour();
        });
        connect(socket_.get(), &QWebSocket::disconnected, this, [this] {
            socket_.release()->deleteLater();
            if (sent_ < FloodMessages)
                QTimer::singleShot(0, this, [this] { Connect(); });
            else {
                std::printf("%d\n", connections);
                QCoreApplication::quit();
            }
        });
        socket_->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    }
    void Pour()
    {
        for (int k = 0; k < 100 && sent_ < FloodMessages && socket_; ++k, ++sent_)
            socket_->sendTextMessage(QStringLiteral("no run %1").arg(sent_));
        if (sent_ < FloodMessages && socket_)
            QTimer::singleShot(0, this, [this] { Pour(); });
        else if (socket_)
            socket_->close();
    }

    std::unique_ptr<QWebSocket> socket_;
    int sent_ = 0;
};

// The bytes the teacher's heap holds now (what malloc has handed out): its
// data, not the code pages that the first class brings in. -1 where the C
// library does not tell.
long HeapKiB()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
#else
    return -1;
#endif
}

// Runs the other side (pupils or flood) as a process of its own, the
// teacher's loop meanwhile with its 1 ms timer watching; the teacher's
// longest wait, and what the other side printed.
double Against(const char *side, const ClassServer &teacher, QByteArray &said)
{
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(side), QString::number(teacher.Port()), QString::number(teacher.ClassNumber())});
    WaitProbe probe;
    probe.Start();
    QElapsedTimer limit;
    limit.start();
    while (other.state() != QProcess::NotRunning && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    probe.Stop();
    if (other.state() != QProcess::NotRunning) {
        other.kill();
        other.waitForFinished();
    }
    // The connections' last words.
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    said = other.readAllStandardOutput().trimmed();
    return probe.longestMs;
}

// The other side of the class, in this process.
int OtherSide(const QStringList &arguments)
{
    const quint16 port = quint16(arguments.value(2).toUInt());
    const int number = arguments.value(3).toInt();
    if (arguments.value(1) == QLatin1String("pupils")) {
        Class pupils;
        pupils.port = port;
        pupils.classNumber = number;
        pupils.Start();
        return QCoreApplication::exec();
    }
    Flood flood;
    flood.port = port;
    flood.classNumber = number;
    flood.Start();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() == 4)
        return OtherSide(app.arguments());
    ClassServer teacher(Module1::Runs);
    if (!teacher.Open(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "bench_classnet: %s\n", qPrintable(teacher.Fault()));
        return 1;
    }
    const long before = HeapKiB();

    QByteArray said;
    const double classWait = Against("pupils", teacher, said);
    const QList<QByteArray> figures = said.split(' ');
    const int delivered = figures.value(0).toInt(), refused = figures.value(1).toInt();
    const double longestAnswer = figures.value(2).toDouble();
    const int kept = int(Module1::Runs.Runs().size());
    const bool whole = kept == Pupils * RunsEach && delivered == kept && refused == 0;
    std::printf("40 pupils x 25 runs: %d kept, %d answered as kept, %d refused, teacher's longest wait %.1f ms, "
                "longest answer %.1f ms\n",
                kept, delivered, refused, classWait, longestAnswer);
    Figures::Report("the teacher's longest wait while 40 pupils send a run each every 100 ms (a 1 ms timer)",
                    Figures::Format("%.1f ms", classWait), "<= 16 ms", classWait <= 16 && whole);
    Figures::Report("the longest from a pupil's run sent to the teacher's answer that it is kept, 40 pupils at once",
                    Figures::Format("%.1f ms", longestAnswer), "<= 200 ms", longestAnswer <= 200 && whole);
    // The runs themselves take about sizeof(KeptRun) each; what the first
    // class brings besides (the server's and Qt's own) about 470 KiB
    // whatever the runs (measured with 400 runs and 1000).
    const long withRuns = HeapKiB();
    std::printf("a kept run: %zu bytes\n", sizeof(Module1::KeptRun));
    Figures::Report("the teacher's heap grown with 1000 runs from 40 pupils, the pupils gone",
                    Figures::Format("%.0f KiB", double(withRuns - before)), "<= 1536 KiB",
                    before >= 0 && withRuns - before <= 1536);

    QElapsedTimer took;
    took.start();
    const double floodWait = Against("flood", teacher, said);
    const long afterFlood = HeapKiB();
    std::printf("a flood of %d messages through %s connections: %.0f ms, teacher's longest wait %.1f ms, %d runs kept\n",
                FloodMessages, said.constData(), double(took.elapsed()), floodWait, int(Module1::Runs.Runs().size()));
    Figures::Report("the teacher's longest wait through a flood of 10,000 messages that are no runs",
                    Figures::Format("%.1f ms", floodWait), "<= 16 ms",
                    floodWait <= 16 && int(Module1::Runs.Runs().size()) == kept && !said.isEmpty());
    Figures::Report("the teacher's heap grown through that flood", Figures::Format("%.0f KiB", double(afterFlood - withRuns)),
                    "<= 256 KiB", afterFlood >= 0 && afterFlood - withRuns <= 256);
    return Figures::Status();
}
