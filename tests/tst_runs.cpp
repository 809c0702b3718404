// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs of one use of the program: which are kept, how they pool, and the
// texts copied and pasted for a spreadsheet and between machines.

#include "core/module1.h"
#include "core/runexport.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "tests/support/qtest.h"
#include "tests/support/state.h"

#include <QRegularExpression>

#include <numeric>
#include <vector>

using namespace Module1;

namespace {

using RunFixture::RecordRun;

// This machine's copy as another machine's would be: the same runs under
// other numbers (100 on), so that they are not taken for the ones kept here.
QString FromAnotherMachine(QString copy)
{
    static const QRegularExpression row(QStringLiteral("^(\\d+)\t"), QRegularExpression::MultilineOption);
    return copy.replace(row, QStringLiteral("10\\1\t"));
}

// Pasting text adds nothing: its held copies are passed over, counted, and
// the record's own copy stays as it was.
void PassedOver(const QString &text, int held)
{
    const QString kept = Runs.Text();
    const PasteResult result = Runs.PasteRuns(text);
    QCOMPARE(result.fault, QString());
    QCOMPARE(result.runs, 0);
    QCOMPARE(result.held, held);
    QCOMPARE(Runs.Text(), kept);
}

void Cycle(int dice, std::int32_t throws)
{
    RecordRun(dice, throws, [](std::int32_t t, int s) { return int((t + s) % 6) + 1; });
}

} // namespace

class TestRuns : public QObject {
    Q_OBJECT

private slots:
    void init() { Reset(); }
    void whichRunsAreKept_data();
    void whichRunsAreKept();
    void theOldestGoFirst();
    void pooledAgainstTheRunsOwn();
    void poolNames();
    void copiedRuns();
    void copiedResultsGainTheSums();
    void copiedThrows();
    void pasting_data();
    void pasting();
    void pastedRunsTooMany();
    void pastedTextTooLong();
    void classPaste_data();
    void classPaste();
    void aPupilCopiesAgain();
    void classOfFortyInOnePaste();
    void pupilsOwnNumbersKept();
    void namesOnTheCopyAndThePools();
    void namesThatPassForOthers_data();
    void namesThatPassForOthers();
    void thisMachinesNameAndCopy();
};

// Ended and cancelled runs are kept, once each; a run without a throw is not.
void TestRuns::whichRunsAreKept_data()
{
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("planned");
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("keeps");   // how often Keep is called for it
    QTest::addColumn<bool>("kept");
    QTest::newRow("ended") << 2 << 40 << 40 << 1 << true;
    QTest::newRow("cancelled after 7") << 3 << 40 << 7 << 1 << true;
    QTest::newRow("cancelled at once") << 1 << 40 << 0 << 1 << false;
    QTest::newRow("published twice") << 6 << 10 << 10 << 2 << true;
}

void TestRuns::whichRunsAreKept()
{
    QFETCH(int, dice);
    QFETCH(int, planned);
    QFETCH(int, made);
    QFETCH(int, keeps);
    QFETCH(bool, kept);
    Cycle(1, 5);
    QCOMPARE(Runs.Keep(History, Speed::Standard), std::uint64_t(1));
    History.Start(dice, planned);
    std::vector<std::int32_t> faces(static_cast<std::size_t>(dice), 4);
    for (int t = 0; t < made; ++t)
        History.Record(faces);
    std::uint64_t number = 0;
    for (int k = 0; k < keeps; ++k)
        number = Runs.Keep(History, Speed::Fast);
    QCOMPARE(number, kept ? std::uint64_t(2) : std::uint64_t(0));
    QCOMPARE(int(Runs.Runs().size()), kept ? 2 : 1);
    if (!kept)
        return;
    const KeptRun &run = Runs.Runs().back();
    QCOMPARE(run.number, std::uint64_t(2));
    QCOMPARE(run.dice, dice);
    QCOMPARE(run.throws, made);
    QCOMPARE(run.speed, Speed::Fast);
    QVERIFY(!run.pasted);
    for (int s = 0; s < MaxDice; ++s)
        QCOMPARE(run.counts[std::size_t(s)][3], s < dice ? made : 0);
    QCOMPARE(run.sums[std::size_t(4 * dice)], made);
    QCOMPARE(std::accumulate(run.sums.begin(), run.sums.end(), 0), made);
    QCOMPARE(Runs.Find(1)->throws, 5);
}

// At most 1000 runs: the 1001st pushes the first out, numbers go on, and the
// run shown in the main window loses its mark when it goes.
void TestRuns::theOldestGoFirst()
{
    for (int r = 1; r <= RunRecord::MaxRuns; ++r) {
        Cycle(1 + r % 6, 1 + r % 50);
        Runs.Keep(History, Speed::Instant);
    }
    Runs.SetShown(1);
    QCOMPARE(int(Runs.Runs().size()), RunRecord::MaxRuns);
    Cycle(2, 3);
    QCOMPARE(Runs.Keep(History, Speed::Instant), std::uint64_t(1001));
    QCOMPARE(int(Runs.Runs().size()), RunRecord::MaxRuns);
    QCOMPARE(Runs.Runs().front().number, std::uint64_t(2));
    QVERIFY(!Runs.Find(1));
    QCOMPARE(Runs.Find(500)->dice, 1 + 500 % 6);
    QCOMPARE(Runs.Find(500)->throws, 1 + 500 % 50);
    QCOMPARE(Runs.Shown(), std::uint64_t(0));
    Reset();
    QVERIFY(Runs.Runs().empty());
}

// Pooled counts are the runs' own added up, die by die; sums pool only over
// runs of the same dice that have them.
void TestRuns::pooledAgainstTheRunsOwn()
{
    RecordRun(2, 30, [](std::int32_t t, int s) { return s == 0 ? 6 : int(t % 3) + 1; });
    Runs.Keep(History, Speed::Standard);   // 1
    RecordRun(2, 12, [](std::int32_t t, int) { return int(t % 6) + 1; });
    Runs.Keep(History, Speed::Standard);   // 2
    RecordRun(1, 7, [](std::int32_t, int) { return 2; });
    Runs.Keep(History, Speed::Standard);   // 3

    const RunPool two = Runs.Pool({1, 2});
    QCOMPARE(two.dice, 2);
    QCOMPARE(two.throws[0], 42);
    QCOMPARE(two.throws[1], 42);
    QCOMPARE(two.counts[0][5], 30 + 2);
    QCOMPARE(two.counts[1][0], 10 + 2);
    QVERIFY(two.sumsPooled);
    QCOMPARE(two.sumThrows, 42);
    for (std::size_t total = 0; total < two.sums.size(); ++total)
        QCOMPARE(two.sums[total], std::int64_t(Runs.Find(1)->sums[total]) + Runs.Find(2)->sums[total]);
    QCOMPARE(two.sums[7], 10 + 0);   // 6 + 1 in run 1; run 2 throws doubles
    QCOMPARE(two.sums[12], 2);

    const RunPool mixed = Runs.Pool({1, 2, 3, 99});
    QCOMPARE(mixed.numbers, (std::set<std::uint64_t>{1, 2, 3}));
    QCOMPARE(mixed.throws[0], 49);
    QCOMPARE(mixed.throws[1], 42);   // run 3 has no second die
    QCOMPARE(mixed.counts[0][1], 0 + 2 + 7);
    QVERIFY(!mixed.sumsPooled);
    QVERIFY(Runs.Pool({}).numbers.empty());

    QVERIFY(Runs.Paste(FromAnotherMachine(Runs.Text())).isEmpty());   // 4 to 6, without sums
    QVERIFY(!Runs.Pool({4, 5}).sumsPooled);
    // Run 4 is run 1 again: pooled, each count twice its own.
    QCOMPARE(Runs.Pool({1, 4}).counts[1][2], 2 * std::int64_t(Runs.Find(1)->counts[1][2]));
}

void TestRuns::poolNames()
{
    QCOMPARE(PoolName({}), QString());
    QCOMPARE(PoolName({3}), QStringLiteral("第 3 轮"));
    QCOMPARE(PoolName({3, 4, 5, 6, 7}), QStringLiteral("第 3-7 轮合计"));
    QCOMPARE(PoolName({1, 3, 5, 6, 7}), QStringLiteral("第 1、3、5-7 轮合计"));
    QCOMPARE(PoolName({1, 2}), QStringLiteral("第 1-2 轮合计"));
}

// "复制各轮": a row per run and die; a loaded die says so, a mystery stays one.
void TestRuns::copiedRuns()
{
    QCOMPARE(Runs.Text(), QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n"));
    Cycle(2, 8);
    Runs.Keep(History, Speed::Standard);
    History.Start(1, 6);
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0] = Loading::OneFace(6, 2);
    History.SetLoadings(loadings, false);
    for (const std::int32_t face : {6, 6, 1, 6, 2, 6})
        History.Record(std::span<const std::int32_t>(&face, 1));
    Runs.Keep(History, Speed::Fast);
    History.Start(1, 1);
    History.SetLoadings(loadings, true);
    const std::int32_t three = 3;
    History.Record(std::span<const std::int32_t>(&three, 1));
    Runs.Keep(History, Speed::Fast);
    QCOMPARE(Runs.Text(), QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n"
                                         "1\t2\t1\t8\t2\t2\t1\t1\t1\t1\t公平\n"
                                         "1\t2\t2\t8\t1\t2\t2\t1\t1\t1\t公平\n"
                                         "2\t1\t1\t6\t1\t1\t0\t0\t0\t4\t做了手脚\n"
                                         "3\t1\t1\t1\t0\t0\t1\t0\t0\t0\t神秘\n"));
}

// "复制结果" keeps its rows and adds the sums after them.
void TestRuns::copiedResultsGainTheSums()
{
    RecordRun(2, 4, [](std::int32_t t, int s) { return s == 0 ? 1 : int(t) + 1; });
    TallyTable tally;
    for (int t = 0; t < 4; ++t) {
        tally.Increment(1, 0);
        tally.Increment(t + 1, 1);
    }
    const QString before = RunAsTabSeparatedText(2, 4, tally);
    const QString after = RunAsTabSeparatedText(2, 4, tally, &History);
    QVERIFY(after.startsWith(before));
    QCOMPARE(after.mid(before.size()), QStringLiteral("点数之和\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"
                                                      "次数\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\n"));
    // History of another run adds nothing.
    QCOMPARE(RunAsTabSeparatedText(2, 5, tally, &History), RunAsTabSeparatedText(2, 5, tally));
}

void TestRuns::copiedThrows()
{
    QCOMPARE(ThrowsAsTabSeparatedText(History), QString());
    RecordRun(3, 4, [](std::int32_t t, int s) { return int(t + 2 * s) % 6 + 1; });
    QCOMPARE(ThrowsAsTabSeparatedText(History), QStringLiteral("抛掷\t骰子1\t骰子2\t骰子3\n"
                                                               "1\t1\t3\t5\n"
                                                               "2\t2\t4\t6\n"
                                                               "3\t3\t5\t1\n"
                                                               "4\t4\t6\t2\n"));
    Cycle(6, 99999);
    const QString all = ThrowsAsTabSeparatedText(History);
    QCOMPARE(all.count(QLatin1Char('\n')), 100000);
    QVERIFY(all.endsWith(QStringLiteral("\n99999\t3\t4\t5\t6\t1\t2\n")));
}

// Pasted text is checked whole: good text adds its runs, as pasted ones with
// numbers of their own; bad text adds nothing and names its first bad line.
void TestRuns::pasting_data()
{
    const QString header = QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("message");
    QTest::newRow("two runs") << header + "7\t2\t1\t6\t1\t1\t1\t1\t1\t1\t公平\n7\t2\t2\t6\t0\t0\t0\t0\t0\t6\t做了手脚\n"
                                          "9\t1\t1\t3\t3\t0\t0\t0\t0\t0\t神秘\n"
                              << 2 << QString();
    QTest::newRow("from a spreadsheet (CRLF, blank lines at the end)")
        << QString(header).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) + "1\t1\t1\t2\t1\t1\t0\t0\t0\t0\t公平\r\n\r\n\r\n"
        << 1 << QString();
    QTest::newRow("empty clipboard") << QString() << 0
                                     << QStringLiteral("剪贴板里没有文字。请先在另一台电脑上用“复制各轮”复制。");
    QTest::newRow("results, not runs") << QStringLiteral("点数\t1\t2\t3\t4\t5\t6\t7\n") << 0
                                       << QStringLiteral("第 1 行不是“复制各轮”复制的表头（轮次、骰子数目、骰子、抛掷次数……）。");
    QTest::newRow("only the header") << header << 0 << QStringLiteral("只有表头，没有一轮的数据。");
    QTest::newRow("a count not whole") << header + "1\t1\t1\t6\t1\t1\t1.5\t1\t1\t1\t公平\n" << 0
                                       << QStringLiteral("第 2 行：“1.5”不是 0 到 99999 的整数。");
    QTest::newRow("a count too large") << header + "1\t1\t1\t100000\t100000\t0\t0\t0\t0\t0\t公平\n" << 0
                                       << QStringLiteral("第 2 行：“100000”不是 0 到 99999 的整数。");
    QTest::newRow("a negative count") << header + "1\t1\t1\t6\t-1\t2\t1\t1\t1\t2\t公平\n" << 0
                                      << QStringLiteral("第 2 行：“-1”不是 0 到 99999 的整数。");
    QTest::newRow("faces do not add up") << header + "1\t1\t1\t6\t1\t1\t1\t1\t1\t1\t公平\n"
                                                     "2\t1\t1\t6\t1\t1\t1\t1\t1\t2\t公平\n"
                                         << 0 << QStringLiteral("第 3 行：点数 1 到 6 的次数加起来是 7，不等于抛掷次数 6。");
    QTest::newRow("no throw") << header + "1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t公平\n" << 0
                              << QStringLiteral("第 2 行：抛掷次数是 0，这样的一轮不能加入。");
    QTest::newRow("a die missing") << header + "1\t2\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n2\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n"
                                   << 0 << QStringLiteral("第 3 行：从第 2 行起的第 1 轮还缺骰子2 的一行。");
    QTest::newRow("a die missing at the end") << header + "1\t2\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n" << 0
                                              << QStringLiteral("第 2 行：从第 2 行起的第 1 轮还缺骰子2 的一行。");
    QTest::newRow("seven dice") << header + "1\t7\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n" << 0
                                << QStringLiteral("第 2 行：骰子数目“7”不是 1 到 6 的整数。");
    QTest::newRow("too few columns") << header + "1\t1\t1\t1\t1\t0\t0\t0\t0\t0\n" << 0
                                     << QStringLiteral("第 2 行应有 11 列，用制表符或空格分开；这一行有 10 列。");
    QTest::newRow("an unknown setting") << header + "1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t不知道\n" << 0
                                        << QStringLiteral("第 2 行：骰子设置“不知道”应是“公平”、“做了手脚”或“神秘”。");
    QTest::newRow("a run twice") << header + "1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n2\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n"
                                             "1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n"
                                 << 0 << QStringLiteral("第 4 行：第 1 轮在前面已经有过。");
    QTest::newRow("a blank line between runs") << header + "1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n\n"
                                                          "2\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n"
                                               << 0 << QStringLiteral("第 4 行像是一轮的数据，但它前面没有“复制各轮”的表头。");
    QTest::newRow("blank lines before the header") << "\n\n" + header + "1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n" << 1
                                                   << QString();
    QTest::newRow("no header, a chat line first") << QStringLiteral("\n小明 10:32\n1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n") << 0
                                                  << QStringLiteral("第 3 行像是一轮的数据，但它前面没有“复制各轮”的表头。");
    // A cell quoted in a message shows its control characters as their code
    // (a NUL once cut the sentence there) and at most 20 characters.
    QTest::newRow("a NUL in a cell") << header + QStringLiteral("1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公") + QChar(0)
                                                  + QStringLiteral("平\n")
                                     << 0 << QStringLiteral("第 2 行：骰子设置“公\\0平”应是“公平”、“做了手脚”或“神秘”。");
    QTest::newRow("escape and direction override") << header + QStringLiteral("1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t")
                                                          + QChar(0x1B) + QChar(0x202E) + QStringLiteral("平\n")
                                                   << 0 << QStringLiteral("第 2 行：骰子设置“\\x1B\\u202E平”应是“公平”、“做了手脚”或“神秘”。");
    QTest::newRow("a long cell") << header + QString(30, QLatin1Char('7')) + "\t1\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n" << 0
                                 << QStringLiteral("第 2 行：轮次“77777777777777777777…”不是正整数。");
    QTest::newRow("throws differ in a run") << header + "1\t2\t1\t1\t1\t0\t0\t0\t0\t0\t公平\n1\t2\t2\t2\t1\t1\t0\t0\t0\t0\t公平\n"
                                            << 0 << QStringLiteral("第 3 行：骰子数目或抛掷次数和第 1 轮前面的行不同。");
}

void TestRuns::pasting()
{
    QFETCH(QString, text);
    QFETCH(int, added);
    QFETCH(QString, message);
    Cycle(2, 10);
    Runs.Keep(History, Speed::Standard);
    const QString before = Runs.Text();
    QCOMPARE(Runs.Paste(text), message);
    QCOMPARE(int(Runs.Runs().size()), 1 + added);
    if (!message.isEmpty()) {
        QCOMPARE(Runs.Text(), before);
        return;
    }
    QVERIFY(Runs.Runs().back().pasted);
    for (const std::int32_t c : Runs.Runs().back().sums)
        QCOMPARE(c, 0);
    QCOMPARE(Runs.Runs().back().number, std::uint64_t(1 + added));
    // This machine's copy pasted back is passed over: its runs are here.
    const QString copied = Runs.Text();
    PassedOver(copied, 1);
    if (QTest::currentTestFailed())
        return;
    // From another machine, it comes in as it was, under new numbers.
    QVERIFY(Runs.Paste(FromAnotherMachine(copied)).isEmpty());
    QCOMPARE(int(Runs.Runs().size()), 2 * (1 + added));
    for (int k = 0; k <= added; ++k) {
        const KeptRun &first = Runs.Runs()[std::size_t(k)];
        const KeptRun &again = Runs.Runs()[std::size_t(k + 1 + added)];
        QCOMPARE(again.dice, first.dice);
        QCOMPARE(again.throws, first.throws);
        QCOMPARE(again.counts, first.counts);
        QCOMPARE(again.loaded, first.loaded);
        QCOMPARE(again.mystery, first.mystery);
        QVERIFY(again.pasted);
    }
}

// A text longer than a class could send is refused unread, whatever it
// holds, with a word naming its size; one at the limit is read as usual.
void TestRuns::pastedTextTooLong()
{
    const QString run = QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n"
                                       "1\t1\t1\t1\t0\t0\t0\t0\t0\t1\t公平\n");
    Runs.Clear();
    QString atLimit = run + QString(RunRecord::MaxPasteChars - run.size(), QLatin1Char('\n'));
    QCOMPARE(atLimit.size(), RunRecord::MaxPasteChars);
    QCOMPARE(Runs.Paste(atLimit), QString());
    QCOMPARE(int(Runs.Runs().size()), 1);
    atLimit += QLatin1Char('\n');
    QCOMPARE(Runs.Paste(atLimit),
             QStringLiteral("剪贴板里的文字有 401 万个字符，“粘贴各轮”最多读 400 万个；一个班的各轮远少于这些。"));
    QCOMPARE(int(Runs.Runs().size()), 1);
    // Characters, not the text's units: an emoji is one character, two units.
    Runs.Clear();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2");   // U+1F3B2, a die
    QString emojis = run;
    for (qsizetype left = RunRecord::MaxPasteChars - run.size(); left > 0; --left)
        emojis += emoji;
    QCOMPARE(emojis.size(), 2 * RunRecord::MaxPasteChars - run.size());
    QCOMPARE(Runs.Paste(emojis), QString());
    QCOMPARE(int(Runs.Runs().size()), 1);
    QCOMPARE(Runs.Paste(emojis + emoji),
             QStringLiteral("剪贴板里的文字有 401 万个字符，“粘贴各轮”最多读 400 万个；一个班的各轮远少于这些。"));
}

// More than 1000 runs in one text are refused at the 1001st; 1000 pushed in
// on kept ones leave the newest 1000.
void TestRuns::pastedRunsTooMany()
{
    QString text = QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n");
    for (int r = 1; r <= 1001; ++r)
        text += QStringLiteral("%1\t1\t1\t1\t0\t0\t0\t0\t0\t1\t公平\n").arg(r);
    Cycle(1, 3);
    Runs.Keep(History, Speed::Standard);
    QCOMPARE(Runs.Paste(text), QStringLiteral("第 1002 行：已经有 1000 轮了，一次最多粘贴 1000 轮。"));
    QCOMPARE(int(Runs.Runs().size()), 1);
    text.truncate(text.lastIndexOf(QStringLiteral("1001\t")));
    QVERIFY(Runs.Paste(text).isEmpty());
    QCOMPARE(int(Runs.Runs().size()), RunRecord::MaxRuns);
    QCOMPARE(Runs.Runs().front().number, std::uint64_t(2));
    QVERIFY(Runs.Runs().front().pasted);
}

// Many pupils' copies in one text, as a class shares them in a document or a
// chat: each run added under a number of its own, with its pupil's name and
// number; other lines passed over and counted; a bad line anywhere, a copy
// twice or one name for two pupils adds nothing and says which copy.
void TestRuns::classPaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("passedOver");
    QTest::addColumn<int>("goodCopies");
    QTest::addColumn<QString>("said");    // the fault, else each copy refused
    QTest::addColumn<QString>("notes");
    const QString chat = QStringLiteral("小明 10:32\n发送了一段文字\n");
    QTest::newRow("five named copies, chat lines between, spaces for tabs")
        << RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30) + chat + RunFixture::PupilCopy(QStringLiteral("小红"), 3, 20, QStringLiteral("    "))
               + QStringLiteral("\n\n") + RunFixture::PupilCopy(QStringLiteral("阿杰"), 1, 10) + chat
               + RunFixture::PupilCopy(QStringLiteral("Li Ming"), 2, 12, QStringLiteral(" ")) + RunFixture::PupilCopy(QStringLiteral("小芳"), 2, 6)
        << 10 << 5 << 4 << 5 << QString() << QString();
    QTest::newRow("any line ends, blank lines first")
        << QStringLiteral("\r\n\r\n") + RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30).replace(QLatin1Char('\n'), QLatin1Char('\r'))
               + RunFixture::PupilCopy(QStringLiteral("小红"), 1, 9).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        << 3 << 2 << 0 << 2 << QString() << QString();
    QTest::newRow("LF CR line ends")
        << RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30).replace(QStringLiteral("\n"), QStringLiteral("\n\r"))
        << 2 << 1 << 0 << 1 << QString() << QString();
    // The same unnamed copy twice is one copy pasted twice: its throws once.
    QTest::newRow("copies with no name")
        << RunFixture::PupilCopy(QString(), 2, 30) + RunFixture::PupilCopy(QString(), 2, 30) + RunFixture::PupilCopy(QStringLiteral("小明"), 1, 5)
        << 3 << 1 << 0 << 3 << QString() << QString();
    // A copy with a fault is refused whole, by its name and line; the
    // others go in.
    QTest::newRow("a bad line in the third copy")
        << RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30) + RunFixture::PupilCopy(QStringLiteral("小红"), 1, 30)
               + RunFixture::PupilCopy(QStringLiteral("阿杰"), 2, 30).replace(QStringLiteral("1\t1\t1\t30\t"), QStringLiteral("1\t1\t1\t31\t"))
        << 3 << 2 << 0 << 2 << QStringLiteral("阿杰的各轮，第 10 行：点数 1 到 6 的次数加起来是 30，不等于抛掷次数 31。") << QString();
    QTest::newRow("a bad line in the first of two")
        << RunFixture::PupilCopy(QStringLiteral("小明"), 3, 30).replace(QStringLiteral("2\t1\t1\t30\t"), QStringLiteral("2\t1\t1\t-30\t"))
               + chat + RunFixture::PupilCopy(QStringLiteral("小红"), 1, 30)
        << 1 << 1 << 2 << 1 << QStringLiteral("小明的各轮，第 4 行：“-30”不是 0 到 99999 的整数。") << QString();
    QTest::newRow("the second unnamed copy is told by its place")
        << RunFixture::PupilCopy(QString(), 1, 6) + RunFixture::PupilCopy(QString(), 1, 6).replace(QStringLiteral("公平"), QStringLiteral("不知道"))
        << 1 << 0 << 0 << 1 << QStringLiteral("第 2 份各轮，第 4 行：骰子设置“不知道”应是“公平”、“做了手脚”或“神秘”。") << QString();
    // A copy cut in two by a blank line is refused whole.
    QTest::newRow("a copy cut by a blank line")
        << RunFixture::PupilCopy(QStringLiteral("小红"), 1, 30) + RunFixture::PupilCopy(QStringLiteral("小明"), 3, 30).replace(QStringLiteral("\n2\t"), QStringLiteral("\n\n2\t"))
        << 1 << 1 << 0 << 1 << QStringLiteral("小明的各轮，第 8 行像是一轮的数据，但它前面没有“复制各轮”的表头。") << QString();
    QTest::newRow("a copy twice")
        << RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30) + chat + RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30)
        << 2 << 1 << 2 << 2 << QString() << QString();
    // Two pupils of one name: both kept, the second numbered apart.
    QTest::newRow("one name, two pupils")
        << RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30) + RunFixture::PupilCopy(QStringLiteral("小明"), 1, 8)
        << 3 << 2 << 0 << 2 << QString() << QStringLiteral("“小明”这个名字已经有人用了，从第 6 行起的一份记作“小明（2）”。");
    QTest::newRow("a name with no header after it")
        << QStringLiteral("名字\t小明\n你好\n") + RunFixture::PupilCopy(QString(), 1, 3)
        << 1 << 0 << 1 << 1 << QStringLiteral("第 1 行：名字“小明”的下一行应是“复制各轮”的表头。") << QString();
    QTest::newRow("a line of no name over a copy")
        << QStringLiteral("名字\t\u200B\n") + RunFixture::PupilCopy(QString(), 1, 3) + RunFixture::PupilCopy(QStringLiteral("小红"), 1, 5)
        << 1 << 1 << 0 << 1 << QStringLiteral("第 1 行：“名字”后面没有名字。") << QString();
    QTest::newRow("only chat") << chat << 0 << 0 << 0 << 0
                               << QStringLiteral("第 1 行不是“复制各轮”复制的表头（轮次、骰子数目、骰子、抛掷次数……）。") << QString();
}

void TestRuns::classPaste()
{
    QFETCH(QString, text);
    QFETCH(int, runs);
    QFETCH(int, names);
    QFETCH(int, passedOver);
    QFETCH(int, goodCopies);
    QFETCH(QString, said);
    QFETCH(QString, notes);
    Cycle(2, 10);
    Runs.Keep(History, Speed::Standard);   // 第 1 轮, this machine's
    const QString before = Runs.Text();
    const PasteResult result = Runs.PasteRuns(text);
    QCOMPARE(result.fault.isEmpty() ? result.refused.join(QLatin1Char('\n')) : result.fault, said);
    QCOMPARE(result.notes.join(QLatin1Char('\n')), notes);
    if (!result.fault.isEmpty() || runs == 0) {
        QCOMPARE(int(Runs.Runs().size()), 1);
        QCOMPARE(Runs.Text(), before);
        return;
    }
    QCOMPARE(result.runs, runs);
    QCOMPARE(result.names, names);
    QCOMPARE(result.passedOver, passedOver);
    QCOMPARE(int(Runs.Runs().size()), 1 + runs);
    // Numbers of their own, in the order pasted; each pupil's own numbers
    // (every pupil has a 第 1 轮) kept beside them.
    std::set<std::uint64_t> numbers;
    for (const KeptRun &run : Runs.Runs())
        numbers.insert(run.number);
    QCOMPARE(int(numbers.size()), 1 + runs);
    const KeptRun &first = Runs.Runs()[1];
    QCOMPARE(first.number, std::uint64_t(2));
    QCOMPARE(first.ownNumber, std::uint64_t(1));
    QCOMPARE(first.counts[0][1], first.throws);   // its run 1: every throw a 2
    // No run of a refused copy is in: every pupil's runs kept are a whole
    // copy of theirs.
    for (const QString &refused : result.refused)
        for (const QString &pupil : Runs.Pupils())
            QVERIFY2(!refused.startsWith(pupil + QStringLiteral("的各轮")), qPrintable(pupil));
    // The same text again (a chat pasted once more): every good copy is here
    // already, and passed over; the bad ones are refused again.
    const QString kept = Runs.Text();
    const PasteResult again = Runs.PasteRuns(text);
    QCOMPARE(again.runs, 0);
    QCOMPARE(again.held, goodCopies);
    QCOMPARE(again.refused, result.refused);
    QCOMPARE(Runs.Text(), kept);
    // The pupils' copies changed (those written with tabs): other pupils of
    // those names, numbered apart; the pupils kept keep their runs.
    const QStringList pupils = Runs.Pupils();
    const std::uint64_t last = Runs.Runs().back().number;
    const PasteResult changed = Runs.PasteRuns(QString(text).replace(QStringLiteral("\t公平"), QStringLiteral("\t做了手脚")));
    QCOMPARE(Runs.Pupils().mid(0, pupils.size()), pupils);
    QCOMPARE(int(changed.notes.filter(QStringLiteral("记作")).size()), int(Runs.Pupils().size() - pupils.size()));
    for (const KeptRun &run : Runs.Runs())
        if (run.number > last && !run.name.isEmpty())
            QVERIFY2(run.name.endsWith(QStringLiteral("）")) && pupils.contains(run.name.left(run.name.indexOf(QStringLiteral("（")))),
                     qPrintable(run.name));
}

// A pupil who copies again after more runs: the chat holds the old copy and
// the new one, pasted once or twice; only the new runs are added, and a
// latecomer's copy goes in beside copies pasted before.
void TestRuns::aPupilCopiesAgain()
{
    const QString first = RunFixture::PupilCopy(QStringLiteral("王小明"), 2, 30);
    const QString later = RunFixture::PupilCopy(QStringLiteral("王小明"), 4, 30);
    const QString late = RunFixture::PupilCopy(QStringLiteral("李雷"), 1, 12);
    QCOMPARE(Runs.PasteRuns(first).runs, 2);
    const PasteResult result = Runs.PasteRuns(first + later + late);
    QCOMPARE(result.refused, QStringList());
    QCOMPARE(result.runs, 3);
    QCOMPARE(result.held, 1);
    QCOMPARE(result.notes, QStringList{QStringLiteral("王小明又加入了 2 轮。")});
    QCOMPARE(Runs.Pupils(), (QStringList{QStringLiteral("王小明"), QStringLiteral("李雷")}));
    std::vector<std::uint64_t> own;
    for (const KeptRun &run : Runs.Runs())
        if (run.name == QStringLiteral("王小明"))
            own.push_back(run.ownNumber);
    QCOMPARE(own, (std::vector<std::uint64_t>{1, 2, 3, 4}));
    // Copied on from here, they read back as they were.
    const QString copied = Runs.Text();
    Runs.Clear();
    QCOMPARE(Runs.PasteRuns(copied).runs, 5);
}

// A class of forty, 25 runs each (the record's 1000), in one text.
void TestRuns::classOfFortyInOnePaste()
{
    QString text;
    for (int pupil = 1; pupil <= 40; ++pupil)
        text += QStringLiteral("同学%1 发来：\n").arg(pupil) + RunFixture::PupilCopy(QStringLiteral("同学%1").arg(pupil), 25, 100) + QLatin1Char('\n');
    const PasteResult result = Runs.PasteRuns(text);
    QCOMPARE(result.fault, QString());
    QCOMPARE(result.runs, 1000);
    QCOMPARE(result.names, 40);
    QCOMPARE(result.passedOver, 40);
    QCOMPARE(int(Runs.Runs().size()), 1000);
    QCOMPARE(Runs.Runs().back().name, QStringLiteral("同学40"));
    QCOMPARE(Runs.Runs().back().ownNumber, std::uint64_t(25));
    QCOMPARE(Runs.Runs().back().number, std::uint64_t(1000));
}

// A pupil's runs keep the numbers their copy gives them, whatever those are
// (runs 3 and 7, say, where the pupil's record let go of the others): named
// so in the chart, and written so in the teacher's copy.
void TestRuns::pupilsOwnNumbersKept()
{
    QString copy = RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30);
    copy.replace(QRegularExpression(QStringLiteral("(?m)^1\t1\t1\t")), QStringLiteral("3\t1\t1\t"));
    copy.replace(QRegularExpression(QStringLiteral("(?m)^2\t1\t1\t")), QStringLiteral("7\t1\t1\t"));
    const PasteResult result = Runs.PasteRuns(copy);
    QCOMPARE(result.fault, QString());
    QCOMPARE(result.runs, 2);
    QCOMPARE(RunName(Runs.Runs()[0]), QStringLiteral("小明 第 3 轮"));
    QCOMPARE(RunName(Runs.Runs()[1]), QStringLiteral("小明 第 7 轮"));
    const QString back = Runs.Text();
    QVERIFY2(back.contains(QRegularExpression(QStringLiteral("名字\t小明\n[^\n]+\n3\t1\t1\t30\t[^\n]+\n7\t1\t1\t30\t"))),
             qPrintable(back));
}

// The name goes on the copy; pasted runs are named by their pupils, in the
// pools' captions too; the teacher's copy gives each pupil's runs back under
// their names.
void TestRuns::namesOnTheCopyAndThePools()
{
    Runs.SetName(QStringLiteral("  小\t明 \n"));
    QCOMPARE(Runs.Name(), QStringLiteral("小 明"));
    Runs.SetName(QString(30, QLatin1Char('x')));
    QCOMPARE(Runs.Name().size(), RunRecord::MaxNameChars);
    Runs.SetName(QStringLiteral("老师"));
    Cycle(1, 6);
    Runs.Keep(History, Speed::Standard);   // 第 1 轮
    QVERIFY(Runs.Text().startsWith(QStringLiteral("名字\t老师\n轮次\t")));
    QCOMPARE(Runs.Paste(RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30) + RunFixture::PupilCopy(QStringLiteral("小红"), 3, 20)), QString());
    // 2-3 小明's, 4-6 小红's.
    QCOMPARE(PoolName({2}), QStringLiteral("小明 第 1 轮"));
    QCOMPARE(PoolName({2, 3}), QStringLiteral("小明的 2 轮"));
    QCOMPARE(PoolName({2, 3, 4}), QStringLiteral("2 位同学，共 3 轮"));
    QCOMPARE(PoolName({2, 3, 4, 5, 6}), QStringLiteral("全班 2 人，共 5 轮"));
    QCOMPARE(PoolName({1, 2, 3, 4, 5, 6}), QStringLiteral("第 1 轮和全班 2 人，共 5 轮"));
    QCOMPARE(RunName(Runs.Runs()[4]), QStringLiteral("小红 第 2 轮"));
    // The teacher's copy, pasted on another machine, brings every run back
    // with its pupil.
    const QString copied = Runs.Text();
    QVERIFY(copied.contains(QStringLiteral("\n名字\t小明\n")));
    QVERIFY(copied.contains(QStringLiteral("\n名字\t小红\n")));
    Runs.Clear();
    const PasteResult result = Runs.PasteRuns(copied);
    QCOMPARE(result.fault, QString());
    QCOMPARE(result.runs, 6);
    QCOMPARE(result.names, 3);
    QCOMPARE(Runs.Runs()[0].name, QStringLiteral("老师"));
    QCOMPARE(Runs.Runs()[5].name, QStringLiteral("小红"));
    QCOMPARE(Runs.Runs()[5].ownNumber, std::uint64_t(3));
}

// Names that would pass for another's, or for none: format characters
// (direction overrides, zero-width ones) dropped, composed and decomposed
// forms one name, and a name of nothing else refused as an empty one.
void TestRuns::namesThatPassForOthers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("zero-width space") << QStringLiteral("小\u200B明") << QStringLiteral("小明");
    QTest::newRow("zero-width joiner and non-joiner") << QStringLiteral("\u200D小\u200C明\uFEFF") << QStringLiteral("小明");
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E明小\u202C") << QStringLiteral("明小");
    QTest::newRow("isolates and marks") << QStringLiteral("\u2067小\u200F明\u2069\u061C") << QStringLiteral("小明");
    QTest::newRow("decomposed") << QStringLiteral("Ame\u0301lie") << QStringLiteral("Am\u00E9lie");
    QTest::newRow("only invisible") << QStringLiteral("\u200B\u200D\u2060") << QString();
    QTest::newRow("a pair not cut at the end") << QString(19, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x8E\xB2")
                                               << QString(19, QLatin1Char('x'));
}

void TestRuns::namesThatPassForOthers()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Runs.SetName(typed);
    QCOMPARE(Runs.Name(), kept);
    Runs.SetName(QString());
    // The same name on a pasted copy.
    const PasteResult result = Runs.PasteRuns(QStringLiteral("名字\t") + typed + QLatin1Char('\n')
                                              + RunFixture::PupilCopy(QString(), 1, 6));
    if (kept.isEmpty()) {
        QCOMPARE(result.refused, QStringList{QStringLiteral("第 1 行：“名字”后面没有名字。")});
        QVERIFY(Runs.Runs().empty());
        return;
    }
    QCOMPARE(result.fault, QString());
    QCOMPARE(Runs.Pupils(), QStringList{kept});
    // The name as first written and as cleaned are one pupil: their copy
    // with a run more adds that run to them.
    const PasteResult more = Runs.PasteRuns(RunFixture::PupilCopy(kept, 2, 6));
    QCOMPARE(more.notes, QStringList{QStringLiteral("%1又加入了 1 轮。").arg(kept)});
    QCOMPARE(Runs.Pupils(), QStringList{kept});
}

// This machine's own copy pasted back adds nothing (its throws would count
// twice), said as passed over; a pupil's copy under this machine's own name
// goes under "name（2）", as the teacher's copy could not be read again with
// two pupils of one name in it.
void TestRuns::thisMachinesNameAndCopy()
{
    Runs.SetName(QStringLiteral("老师"));
    Cycle(2, 12);
    Runs.Keep(History, Speed::Standard);
    QCOMPARE(Runs.Paste(RunFixture::PupilCopy(QStringLiteral("小红"), 2, 6)), QString());
    const QString copied = Runs.Text();
    PassedOver(copied, 2);
    PassedOver(copied.mid(copied.indexOf(QLatin1Char('\n')) + 1), 2);   // without the name line too
    if (QTest::currentTestFailed())
        return;
    const QString theirs = RunFixture::PupilCopy(QStringLiteral("老师"), 1, 9);
    const PasteResult result = Runs.PasteRuns(QStringLiteral("你好\n") + theirs);
    QCOMPARE(result.runs, 1);
    QCOMPARE(result.notes, QStringList{QStringLiteral("“老师”这个名字已经有人用了，从第 3 行起的一份记作“老师（2）”。")});
    QCOMPARE(Runs.Pupils(), (QStringList{QStringLiteral("小红"), QStringLiteral("老师（2）")}));
    const QString withTheirs = Runs.Text();
    PassedOver(QStringLiteral("你好\n") + theirs, 1);   // pasted again: theirs already
    Runs.Clear();
    QCOMPARE(Runs.PasteRuns(withTheirs).runs, 4);
    Runs.Clear();
    Runs.SetName(QStringLiteral("老师"));
    Cycle(2, 12);
    Runs.Keep(History, Speed::Standard);
    QCOMPARE(Runs.Paste(RunFixture::PupilCopy(QStringLiteral("小红"), 2, 6)), QString());
    QCOMPARE(Runs.Text(), copied);
    // Nor does this machine take a pupil's name: its copy would hold two
    // copies of one name.
    QVERIFY(!Runs.SetName(QStringLiteral(" 小红 ")));
    QCOMPARE(Runs.Name(), QStringLiteral("老师"));
    QCOMPARE(Runs.Text(), copied);
    QVERIFY(Runs.SetName(QStringLiteral("小红老师")));
    QVERIFY(Runs.SetName(QStringLiteral("老师")));
    // The copy still reads back whole elsewhere.
    Runs.Clear();
    QCOMPARE(Runs.PasteRuns(copied).runs, 3);
}

QTEST_GUILESS_MAIN(TestRuns)
#include "tst_runs.moc"
