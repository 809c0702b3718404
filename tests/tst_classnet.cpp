// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class over the network, through real sockets on the loopback address:
// pupils join the teacher's class and their runs are kept there, named, each
// once, a pupil dropping and joining again included; two pupils of one name
// told apart; a removed pupil and the class's end told to the pupils; finding
// the class by a datagram (on loopback, and through a subnet's broadcast in
// a network of the test's own), and not after 下课. And a hostile client for each
// way a class could break it: a wrong class number, text that is no message,
// a binary message, one over the size limit, a run before joining, a run
// whose counts do not add up, two runs in one message, a flood, a greeting
// that never comes, a handshake sent a byte at a time, more connections than
// a class has. Each is refused with its reason and nothing kept changes.

#include "core/module1.h"
#include "core/runrecord.h"
#include "core/runtext.h"
#include "net/classclient.h"
#include "net/classfinder.h"
#include "net/classprotocol.h"
#include "net/classserver.h"
#include "tests/support/qtest.h"
#include "tests/support/state.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QWebSocket>

#include <memory>
#include <vector>

using namespace Module1;
using ClassProtocol::Message;

namespace {

const QHostAddress Loopback(QHostAddress::LocalHost);

// A run of this machine's as the record keeps it: one die, throws all on
// face, numbered number.
KeptRun OwnRun(std::uint64_t number, int throws, int face)
{
    KeptRun run;
    run.number = number;
    run.dice = 1;
    run.throws = throws;
    run.counts[0][std::size_t(face - 1)] = throws;
    return run;
}

// The runs the record keeps under name.
std::vector<const KeptRun *> KeptUnder(const RunRecord &record, const QString &name)
{
    std::vector<const KeptRun *> found;
    for (const KeptRun &run : record.Runs())
        if (run.name == name)
            found.push_back(&run);
    return found;
}

// A client of its own making, that speaks as it is told: the hostile ones.
struct RawClient {
    QWebSocket socket;
    QStringList heard;
    bool closed = false;
    QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal;

    explicit RawClient(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) { heard << text; });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            closed = true;
            code = socket.closeCode();
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    }
    bool Connected() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }); }
    // The reason of the teacher's last refusal, or empty.
    QString LastRefusal() const
    {
        for (auto it = heard.crbegin(); it != heard.crend(); ++it) {
            const ClassProtocol::Parsed message = ClassProtocol::Parse(*it);
            if (message.kind == QLatin1String("refused"))
                return message.fields.value(1);
        }
        return {};
    }
    void Hello(int classNumber, const QString &name = QStringLiteral("小明"),
               const QString &from = QStringLiteral("0123456789abcdef"))
    {
        socket.sendTextMessage(Message(QStringLiteral("hello"), {QString::number(classNumber), name, from}));
    }
};

// A copy of one run of the pupil name, as their program writes it.
QString RunCopy(const QString &name, std::uint64_t own, int throws, int face)
{
    KeptRun run = OwnRun(own, throws, face);
    run.ownNumber = own;
    return RunText::CopyText(name, {&run}, true);
}

} // namespace

class TestClassNet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pupilsRunsKeptNamedOnce();
    void twoPupilsOfOneName();
    void droppedPupilJoinsAgain();
    void removedPupilAndTheClassEnding();
    void findingTheClass();
    void findingOnTheSubnet();

    void hostileMessages_data();
    void hostileMessages();
    void aFloodIsDropped();
    void slowAndSilentConnectionsAreDropped();
    void moreConnectionsThanAClass();

private:
    // The program's own record, which the views and PoolName read.
    RunRecord *record_ = &Runs;
    std::unique_ptr<ClassServer> server_;
};

void TestClassNet::init()
{
    Runs.Clear();
    server_ = std::make_unique<ClassServer>(*record_);
    QVERIFY2(server_->Open(Loopback, 0), qPrintable(server_->Fault()));
    QVERIFY(server_->ClassNumber() >= 1000 && server_->ClassNumber() <= 9999);
}

void TestClassNet::cleanup()
{
    server_.reset();
    Runs.Clear();
    RunFixture::StartState();
}

void TestClassNet::pupilsRunsKeptNamedOnce()
{
    std::vector<std::unique_ptr<ClassClient>> pupils;
    const QStringList names{QStringLiteral("小明"), QStringLiteral("小红"), QStringLiteral("王小明")};
    for (const QString &name : names) {
        pupils.push_back(std::make_unique<ClassClient>());
        QVERIFY(pupils.back()->Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), name));
    }
    for (auto &pupil : pupils)
        QTRY_VERIFY(pupil->Now() == ClassClient::State::Joined);
    QCOMPARE(server_->Joined(), 3);
    // Each pupil's runs 1 to 4, pupil p's run r all on face (p + r) % 6 + 1.
    std::vector<std::unique_ptr<QSignalSpy>> delivered;
    for (std::size_t p = 0; p < pupils.size(); ++p) {
        delivered.push_back(std::make_unique<QSignalSpy>(pupils[p].get(), &ClassClient::Delivered));
        for (int r = 1; r <= 4; ++r)
            pupils[p]->Send(OwnRun(std::uint64_t(r), 10 * r, int(p + r) % 6 + 1));
    }
    for (std::size_t p = 0; p < pupils.size(); ++p) {
        QTRY_COMPARE(delivered[p]->count(), 4);
        QCOMPARE(pupils[p]->Waiting(), 0);
    }
    QCOMPARE(int(record_->Runs().size()), 12);
    for (std::size_t p = 0; p < pupils.size(); ++p) {
        const auto theirs = KeptUnder(*record_, names[int(p)]);
        QCOMPARE(int(theirs.size()), 4);
        for (int r = 1; r <= 4; ++r) {
            const KeptRun &run = *theirs[std::size_t(r - 1)];
            QVERIFY(run.pasted);
            QCOMPARE(run.ownNumber, std::uint64_t(r));
            QCOMPARE(run.throws, 10 * r);
            QCOMPARE(run.counts[0][std::size_t(int(p + r) % 6)], 10 * r);
        }
    }
    // The class pooled: the sum of the pupils' throws.
    std::set<std::uint64_t> all;
    for (const KeptRun &run : record_->Runs())
        all.insert(run.number);
    QCOMPARE(record_->Pool(all).throws[0], std::int64_t(3 * (10 + 20 + 30 + 40)));
    QCOMPARE(PoolName(all), QStringLiteral("全班 3 人，共 12 轮"));
    const auto listed = server_->Pupils();
    QCOMPARE(int(listed.size()), 3);
    QVERIFY(listed[0].joined && listed[0].runs == 4);
}

void TestClassNet::twoPupilsOfOneName()
{
    ClassClient first, second;
    QVERIFY(first.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("张伟")));
    QTRY_VERIFY(first.Now() == ClassClient::State::Joined);
    QVERIFY(second.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("张伟")));
    QTRY_VERIFY(second.Now() == ClassClient::State::Joined);
    QCOMPARE(first.Name(), QStringLiteral("张伟"));
    QCOMPARE(second.Name(), QStringLiteral("张伟（2）"));
    QSignalSpy one(&first, &ClassClient::Delivered), two(&second, &ClassClient::Delivered);
    first.Send(OwnRun(1, 6, 1));
    second.Send(OwnRun(1, 6, 2));
    QTRY_VERIFY(one.count() == 1 && two.count() == 1);
    QCOMPARE(int(KeptUnder(*record_, QStringLiteral("张伟")).size()), 1);
    QCOMPARE(int(KeptUnder(*record_, QStringLiteral("张伟（2）")).size()), 1);
    QCOMPARE(KeptUnder(*record_, QStringLiteral("张伟（2）")).front()->counts[0][1], 6);
    // A name without letters is no name.
    ClassClient nameless;
    QVERIFY(!nameless.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral(" \t")));
}

// A pupil whose connection drops joins again under the same name and is the
// same pupil: the runs sent again are kept once, those that had not arrived
// are kept.
void TestClassNet::droppedPupilJoinsAgain()
{
    ClassClient pupil;
    QVERIFY(pupil.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小明")));
    QTRY_VERIFY(pupil.Now() == ClassClient::State::Joined);
    QSignalSpy delivered(&pupil, &ClassClient::Delivered), out(&pupil, &ClassClient::Out);
    pupil.Send(OwnRun(1, 30, 3));
    QTRY_COMPARE(delivered.count(), 1);
    pupil.Leave();   // as a dropped connection: the teacher's side sees it go
    QTRY_COMPARE(server_->Joined(), 0);
    pupil.Send(OwnRun(2, 40, 4));   // ended while out of the class
    QCOMPARE(pupil.Waiting(), 1);
    QVERIFY(pupil.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小明")));
    QTRY_VERIFY(pupil.Now() == ClassClient::State::Joined);
    QCOMPARE(pupil.Name(), QStringLiteral("小明"));
    QTRY_COMPARE(delivered.count(), 2);
    pupil.Send(OwnRun(1, 30, 3));   // the first again, as after a drop before its answer
    QTRY_COMPARE(delivered.count(), 3);
    QCOMPARE(int(KeptUnder(*record_, QStringLiteral("小明")).size()), 2);
    QCOMPARE(int(server_->Pupils().size()), 1);
}

void TestClassNet::removedPupilAndTheClassEnding()
{
    ClassClient removed, stays;
    QVERIFY(removed.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小红")));
    QVERIFY(stays.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小明")));
    QTRY_VERIFY(removed.Now() == ClassClient::State::Joined && stays.Now() == ClassClient::State::Joined);
    QSignalSpy gone(&removed, &ClassClient::Out), ended(&stays, &ClassClient::Out), kept(&stays, &ClassClient::Delivered);
    removed.Send(OwnRun(1, 12, 1));
    stays.Send(OwnRun(1, 12, 2));
    QTRY_VERIFY(kept.count() == 1 && record_->Runs().size() == 2);
    server_->Remove(QStringLiteral("小红"));
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(gone.first().first().toString(), QStringLiteral("老师已经把你移出了这节课。"));
    QVERIFY(KeptUnder(*record_, QStringLiteral("小红")).empty());
    QCOMPARE(int(record_->Runs().size()), 1);
    // Not again while the class is open.
    QVERIFY(removed.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小红")));
    QTRY_COMPARE(gone.count(), 2);
    QCOMPARE(gone.last().first().toString(), QStringLiteral("老师已经把你移出了这节课。"));
    // 下课: told, and the runs stay.
    server_->Close();
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toString(), QStringLiteral("下课了。"));
    QCOMPARE(int(KeptUnder(*record_, QStringLiteral("小明")).size()), 1);
    QVERIFY(!server_->IsOpen());
}

namespace {

// A UDP port free just now, for finding.
quint16 FreeUdpPort()
{
    QUdpSocket free;
    return free.bind(QHostAddress::AnyIPv4, 0) ? free.localPort() : 0;
}

// What a pupil's finder finds on findPort, at to (empty: the subnets'
// broadcast addresses).
std::vector<ClassFinder::Found> Finds(quint16 findPort, const QList<QHostAddress> &to)
{
    ClassFinder finder;
    QSignalSpy finished(&finder, &ClassFinder::Finished);
    finder.Find(findPort, to);
    if (!finished.wait(ClassFinder::ListenMs + 2000))
        qFatal("the finder never finished");
    return finished.first().first().value<std::vector<ClassFinder::Found>>();
}

} // namespace

void TestClassNet::findingTheClass()
{
    const quint16 findPort = FreeUdpPort();
    QVERIFY(findPort != 0);
    QVERIFY(server_->Open(Loopback, 0, findPort));
    std::vector<ClassFinder::Found> found = Finds(findPort, {Loopback});
    QCOMPARE(int(found.size()), 1);
    QCOMPARE(found.front().classNumber, server_->ClassNumber());
    QCOMPARE(found.front().port, server_->Port());
    QCOMPARE(found.front().address, Loopback);
    // Anything but a find is not answered.
    QUdpSocket probe;
    QVERIFY(probe.bind(Loopback, 0));
    probe.writeDatagram(QByteArrayLiteral("find"), Loopback, findPort);
    QTest::qWait(300);
    QVERIFY(!probe.hasPendingDatagrams());
    // After 下课 nothing is.
    server_->Close();
    QVERIFY(Finds(findPort, {Loopback}).empty());
}

// Run in a network of the test's own (tests/classnet-subnet.sh: a network
// namespace with a veth pair on 10.9.0.0/24): the class found through the
// subnet's broadcast address, as a pupil's program looks for it, and not
// after 下课.
void TestClassNet::findingOnTheSubnet()
{
    if (!qEnvironmentVariableIsSet("VORLAT_CLASSNET_SUBNET"))
        QSKIP("only in a network of the test's own (tests/classnet-subnet.sh)");
    const quint16 findPort = FreeUdpPort();
    QVERIFY(server_->Open(QHostAddress::AnyIPv4, 0, findPort));
    const std::vector<ClassFinder::Found> found = Finds(findPort, {});
    QCOMPARE(int(found.size()), 1);
    QCOMPARE(found.front().classNumber, server_->ClassNumber());
    QCOMPARE(found.front().address, QHostAddress(QStringLiteral("10.9.0.1")));
    // The pupil joins where it was found.
    ClassClient pupil;
    QVERIFY(pupil.Join(found.front().address.toString(), found.front().port, found.front().classNumber,
                       QStringLiteral("小明")));
    QTRY_VERIFY(pupil.Now() == ClassClient::State::Joined);
    server_->Close();
    QVERIFY(Finds(findPort, {}).empty());
}

void TestClassNet::hostileMessages_data()
{
    QTest::addColumn<bool>("greet");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("dropped");
    const QString name = QStringLiteral("小明");
    QTest::newRow("a wrong class number") << false << QStringLiteral("wrong number") << QStringLiteral("班号不对。") << true;
    QTest::newRow("not a message") << true << QStringLiteral("hello?") << QStringLiteral("这不是课堂的消息（或者来自另一个版本的程序）。") << false;
    QTest::newRow("another version") << true << QStringLiteral("vorlat-class 2 run\n")
                                     << QStringLiteral("这不是课堂的消息（或者来自另一个版本的程序）。") << false;
    QTest::newRow("a run before joining") << false << Message(QStringLiteral("run"), {}, RunCopy(name, 1, 6, 1))
                                          << QStringLiteral("要先加入课堂。") << true;
    QString badCounts = RunCopy(name, 1, 6, 1);
    badCounts.replace(QStringLiteral("\t6\t0"), QStringLiteral("\t6\t1"));
    QTest::newRow("counts that do not add up") << true << Message(QStringLiteral("run"), {}, badCounts)
                                               << QStringLiteral("小明的各轮，第 3 行：点数 1 到 6 的次数加起来是 7，不等于抛掷次数 6。") << false;
    QTest::newRow("two runs in one message") << true
        << Message(QStringLiteral("run"), {}, RunCopy(name, 1, 6, 1) + QStringLiteral("\n") + RunCopy(name, 2, 6, 2))
        << QStringLiteral("一条消息只能有一份一轮的记录。") << false;
    QTest::newRow("another name on the run") << true << Message(QStringLiteral("run"), {}, RunCopy(QStringLiteral("小红"), 1, 6, 1))
                                             << QStringLiteral("这一轮署的名字和加入课堂时的不一样。") << false;
    QTest::newRow("joining twice") << true << Message(QStringLiteral("hello"), {QStringLiteral("1"), name, QStringLiteral("0123456789abcdef")})
                                   << QStringLiteral("已经加入课堂了。") << false;
    QTest::newRow("an unknown kind") << true << Message(QStringLiteral("read"), {QStringLiteral("/etc/passwd")})
                                     << QStringLiteral("不认识这种消息。") << false;
}

// Each refused with its reason, the connection dropped where it cannot go
// on, and nothing kept.
void TestClassNet::hostileMessages()
{
    QFETCH(bool, greet);
    QFETCH(QString, sent);
    QFETCH(QString, refusal);
    QFETCH(bool, dropped);
    RawClient client(server_->Port());
    QVERIFY(client.Connected());
    if (greet) {
        client.Hello(server_->ClassNumber());
        QTRY_COMPARE(client.heard.size(), 1);
    }
    if (sent == QLatin1String("wrong number"))
        client.Hello(server_->ClassNumber() == 1000 ? 1001 : 1000);
    else
        client.socket.sendTextMessage(sent);
    QTRY_COMPARE(client.LastRefusal(), refusal);
    if (dropped)
        QTRY_VERIFY(client.closed);
    else
        QVERIFY(!client.closed);
    QVERIFY(record_->Runs().empty());
}

void TestClassNet::aFloodIsDropped()
{
    RawClient client(server_->Port());
    QVERIFY(client.Connected());
    client.Hello(server_->ClassNumber());
    QTRY_COMPARE(client.heard.size(), 1);
    // A binary message, one over the size limit, then a flood of runs.
    client.socket.sendBinaryMessage(QByteArray(10, 'x'));
    QTRY_COMPARE(client.LastRefusal(), QStringLiteral("只收文字消息。"));
    for (int k = 1; k <= 200; ++k)
        client.socket.sendTextMessage(Message(QStringLiteral("run"), {}, RunCopy(QStringLiteral("小明"), std::uint64_t(k), 6, 1)));
    QTRY_VERIFY(client.closed);
    QCOMPARE(client.LastRefusal(), QStringLiteral("消息发得太快了，连接已经断开。"));
    // The runs before the flood grew too fast are kept, each once; no more.
    QVERIFY(int(record_->Runs().size()) <= ClassServer::MostMessagesPerSecond);

    // A flood of binary messages alike.
    RawClient binary(server_->Port());
    QVERIFY(binary.Connected());
    binary.Hello(server_->ClassNumber(), QStringLiteral("小红"), QStringLiteral("fedcba9876543210"));
    QTRY_COMPARE(binary.heard.size(), 1);
    for (int k = 0; k < 200; ++k)
        binary.socket.sendBinaryMessage(QByteArray(10, 'x'));
    QTRY_VERIFY(binary.closed);
    QCOMPARE(binary.LastRefusal(), QStringLiteral("消息发得太快了，连接已经断开。"));

    RawClient big(server_->Port());
    QVERIFY(big.Connected());
    big.socket.sendTextMessage(QString(int(ClassProtocol::MostMessageBytes) + 1, QLatin1Char('x')));
    QTRY_VERIFY(big.closed);
    QCOMPARE(big.code, QWebSocketProtocol::CloseCodeTooMuchData);
}

// A connection that never greets, and one that sends its handshake a byte at
// a time, are dropped within a few seconds; the class answers meanwhile.
void TestClassNet::slowAndSilentConnectionsAreDropped()
{
    RawClient silent(server_->Port());
    QVERIFY(silent.Connected());
    QTcpSocket slow;
    slow.connectToHost(Loopback, server_->Port());
    QVERIFY(slow.waitForConnected(2000));
    const QByteArray handshake = QByteArrayLiteral("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n");
    QTimer drip;
    int sent = 0;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        if (sent < handshake.size() && slow.state() == QAbstractSocket::ConnectedState)
            slow.write(handshake.mid(sent++, 1));
    });
    drip.start(1000);
    ClassClient pupil;
    QVERIFY(pupil.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小明")));
    QTRY_VERIFY(pupil.Now() == ClassClient::State::Joined);
    QTRY_VERIFY_WITH_TIMEOUT(silent.closed, ClassServer::GreetingMs + 2000);
    QCOMPARE(silent.LastRefusal(), QStringLiteral("没有及时加入课堂。"));
    QTRY_VERIFY_WITH_TIMEOUT(slow.state() == QAbstractSocket::UnconnectedState, ClassServer::GreetingMs + 3000);
    QCOMPARE(pupil.Now(), ClassClient::State::Joined);
}

void TestClassNet::moreConnectionsThanAClass()
{
    // Each joins as soon as it is connected, so that none is dropped for
    // keeping silent however slowly the crowd comes in.
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int k = 0; k < ClassServer::MostConnections + 20; ++k) {
        crowd.push_back(std::make_unique<RawClient>(server_->Port()));
        RawClient *client = crowd.back().get();
        QObject::connect(&client->socket, &QWebSocket::connected, [this, client, k] {
            client->Hello(server_->ClassNumber(), QStringLiteral("学生%1").arg(k),
                          QStringLiteral("%1").arg(k + 1, 16, 16, QLatin1Char('0')));
        });
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(crowd.begin(), crowd.end(), [](const auto &c) { return c->closed; }) >= 20,
                             10000);
    int full = 0;
    for (const auto &c : crowd)
        full += c->LastRefusal() == QStringLiteral("这节课的连接已经满了。");
    QCOMPARE(full, 20);
    crowd.clear();
    // Room again once they are gone.
    ClassClient pupil;
    QVERIFY(pupil.Join(QStringLiteral("127.0.0.1"), server_->Port(), server_->ClassNumber(), QStringLiteral("小明")));
    QTRY_VERIFY_WITH_TIMEOUT(pupil.Now() == ClassClient::State::Joined, 10000);
}

QTEST_GUILESS_MAIN(TestClassNet)
#include "tst_classnet.moc"
