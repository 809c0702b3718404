// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared run state and its rules: percentages, the summary line, drawing a
// face, and the counters' limits.

#include "core/loading.h"
#include "core/module1.h"
#include "core/runexport.h"
#include "tests/support/qtest.h"
#include "tests/support/state.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>

using namespace Module1;

// Exercises the dice core through Qt Test. A slot whose name ends in _data fills a table, and the
// slot it is named after then runs once per row, fetching values by column name. Several tests
// write the global counters or replace the clock and random source through Seams, so they depend
// on cleanup between rows. Draws are checked twice over: with injected values, where one r must
// give one face, and statistically with the program's own generator. Loaded dice are checked from
// weights to bounds to faces, and then in the texts that describe them.
class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The valid rows of
    // tallyIndexesAreChecked need it: they expect a cell to be exactly 1 after one increment, so
    // the shared tallies must be zero when a row begins.
    void cleanup() { RunFixture::StartState(); }

    void percentText_data();
    void percentText();
    void percentTextMatchesIntegerTruncation();
    void countText();
    void summaryText_data();
    void summaryText();

    void drawFaceBounds_data();
    void drawFaceBounds();
    void drawFaceReseedsEveryDraw();
    void drawFaceIsFair_data();
    void drawFaceIsFair();
    void loadedMappingIsExact_data();
    void loadedMappingIsExact();
    void loadedWeightsChecked_data();
    void loadedWeightsChecked();
    void loadingInOneSentence_data();
    void loadingInOneSentence();

    void tallyIndexesAreChecked_data();
    void tallyIndexesAreChecked();
    void incrementsNeverWrap();
    void resetRestoresStartState();

    void runAsTabSeparatedText();
};

// The expected texts cut after one decimal and drop a zero decimal. For 7 of 40 that is 175
// tenths, so 17.5%; for 10 of 40 it is 250 tenths, so 25% and not 25.0%.
void TestModule1::percentText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("throws");
    QTest::addColumn<QString>("text");

    QTest::newRow("10 of 40") << 10 << 40 << "25%";
    QTest::newRow("7 of 40") << 7 << 40 << "17.5%";
    QTest::newRow("1 of 3 truncates") << 1 << 3 << "33.3%";
    QTest::newRow("2 of 3 truncates, not 66.7") << 2 << 3 << "66.6%";
    QTest::newRow("1 of 300 has a leading zero") << 1 << 300 << "0.3%";
    QTest::newRow("0 of 40") << 0 << 40 << "0%";
    QTest::newRow("all of them") << 40 << 40 << "100%";
    QTest::newRow("1 of 1000") << 1 << 1000 << "0.1%";
    QTest::newRow("1 of 2000 truncates to 0") << 1 << 2000 << "0%";
    // The true value is 99.998..., so rounding would claim 100% although one throw differed;
    // truncation keeps 999 tenths.
    QTest::newRow("99998 of 99999") << 99998 << 99999 << "99.9%";
    QTest::newRow("1 of 99999") << 1 << 99999 << "0%";
    QTest::newRow("exact tenth 3 of 10") << 3 << 10 << "30%";
    QTest::newRow("7 of 10 (0.7 is inexact in binary)") << 7 << 10 << "70%";
    QTest::newRow("no throws: empty, no division") << 0 << 0 << "";
    // It is the number of throws that decides on the empty text, so a count left at 12 must not
    // lead to a division by zero.
    QTest::newRow("no throws with a stale count") << 12 << 0 << "";
}

void TestModule1::percentText()
{
    QFETCH(int, count);
    QFETCH(int, throws);
    QFETCH(QString, text);
    QCOMPARE(PercentText(count, throws), text);
}

// The floating-point steps can only go wrong where count * 1000 / throws is a
// whole number and the division lands just below it. Every such pair of the
// reachable domain (throws up to five digits) is checked against integer
// arithmetic; elsewhere the true value is at least 1/throws from a whole number.
void TestModule1::percentTextMatchesIntegerTruncation()
{
    int checked = 0;
    for (std::int32_t throws = 1; throws <= 99999; ++throws) {
        // count * 1000 is a multiple of throws exactly when count is a multiple of this step. For
        // 300 throws the gcd is 100 and the step 3: 3 * 1000 / 300 is exactly 10 tenths, while
        // counts 1 and 2 leave a remainder.
        const std::int32_t step = throws / std::gcd(throws, 1000);
        for (std::int32_t count = 0; count <= throws; count += step) {
            const std::int64_t tenths = std::int64_t(count) * 1000 / throws;
            // The same rule as in the table above, in integers: 175 tenths split into 17 and 5,
            // while 250 ends in zero and prints as 25%.
            const QString expected = tenths % 10 == 0
                ? QStringLiteral("%1%").arg(tenths / 10)
                : QStringLiteral("%1.%2%").arg(tenths / 10).arg(tenths % 10);
            if (PercentText(count, throws) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 of %2: got %3, expected %4")
                                     .arg(count).arg(throws)
                                     .arg(PercentText(count, throws), expected)));
            ++checked;
        }
    }
    // Guards against a loop that silently checks too little. Each number of throws gives gcd + 1
    // pairs, at least count 0 and count = throws, so the full range yields no fewer than 199,998.
    QVERIFY(checked > 100000);
}

void TestModule1::countText()
{
    QCOMPARE(CountText(0), QStringLiteral("0"));
    QCOMPARE(CountText(12), QStringLiteral("12"));
    QCOMPARE(CountText(10374), QStringLiteral("10374"));
}

// The expected text is held as UTF-8 bytes, so a look-alike character or a different number of
// spaces fails the comparison.
void TestModule1::summaryText_data()
{
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("throws");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("2 dice, 40 throws")
        << 2 << 40 << QByteArray("骰子数目为：2 枚   各抛掷次数为：40次");
    QTest::newRow("6 dice, 99999 throws")
        << 6 << 99999 << QByteArray("骰子数目为：6 枚   各抛掷次数为：99999次");
}

void TestModule1::summaryText()
{
    QFETCH(int, dice);
    QFETCH(int, throws);
    QFETCH(QByteArray, utf8);
    const QString text = SummaryText(dice, throws);
    QCOMPARE(text.toUtf8(), utf8);
    // Full-width colons and exactly one space before 枚, three after it.
    QCOMPARE(text.count(QChar(0xFF1A)), 2);
    QVERIFY(!text.contains(QLatin1Char(':')));
    QVERIFY(text.contains(QStringLiteral(" 枚   各")));
    QVERIFY(!text.contains(QStringLiteral("  枚")));
}

void TestModule1::drawFaceBounds_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("face");

    // The largest r a draw below 1 can give. Scaling it by six in float comes so close to 6 that a
    // step rounding up would produce a face 7.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("r = 0") << 0.0f << 1;
    QTest::newRow("r just under 1/6") << std::nextafter(1.0f / 6.0f, 0.0f) << 1;
    QTest::newRow("r = 0.5") << 0.5f << 4;
    QTest::newRow("r just under 5/6") << std::nextafter(5.0f / 6.0f, 0.0f) << 5;
    QTest::newRow("largest float below 1") << belowOne << 6;
    QTest::newRow("smallest positive float") << std::numeric_limits<float>::denorm_min() << 1;
}

void TestModule1::drawFaceBounds()
{
    QFETCH(float, r);
    QFETCH(int, face);
    // The seam ignores its seed and returns the row's r, so the face depends on the mapping alone.
    // r is captured by value, so the lambda does not refer to this function's locals after it
    // returns.
    Seams::SetUniform([r](std::uint64_t) { return r; });
    QCOMPARE(DrawFace(), face);
}

// A frozen clock must not freeze the dice: every draw gets a seed of its own.
void TestModule1::drawFaceReseedsEveryDraw()
{
    std::uint64_t clockReads = 0;
    std::vector<std::uint64_t> seeds;
    // The time never moves, so differing seeds must come from something other than the clock.
    // Counting the reads also pins down that a draw reads the clock exactly once.
    Seams::SetClock([&clockReads] { ++clockReads; return std::uint64_t(1'700'000'000'000'000'000); });
    Seams::SetUniform([&seeds](std::uint64_t seed) { seeds.push_back(seed); return 0.25f; });
    for (int i = 0; i < 1000; ++i)
        DrawFace();
    QCOMPARE(clockReads, std::uint64_t(1000));
    // Sorting brings equal seeds next to each other, which is what adjacent_find needs to detect
    // any repeat among the 1000.
    std::sort(seeds.begin(), seeds.end());
    QVERIFY(std::adjacent_find(seeds.begin(), seeds.end()) == seeds.end());
}

void TestModule1::drawFaceIsFair_data()
{
    QTest::addColumn<bool>("frozenClock");
    QTest::newRow("real clock") << false;
    QTest::newRow("frozen clock") << true;
}

// 60,000 draws, as six dice would make them one after another. The six faces
// must pass a chi-square test at p > 1e-6 (so the test does not flake), and a
// draw must equal the one before it about one time in six, as independent
// dice do (a seed that repeats within a tick would push this towards 100%).
void TestModule1::drawFaceIsFair()
{
    QFETCH(bool, frozenClock);
    if (frozenClock)
        Seams::SetClock([] { return std::uint64_t(42); });

    constexpr int draws = 60000;
    // Indexed by the face itself, so entry 0 stays unused.
    std::array<int, 7> counts{};
    int equalNeighbours = 0;
    // No face is 0, so the first draw can never count as a repeat. That leaves draws - 1 pairs,
    // the divisor used for the share below.
    int previous = 0;
    for (int i = 0; i < draws; ++i) {
        const int face = DrawFace();
        // Must come before the increment: a face outside 1 to 6 ends the test here instead of
        // indexing the array with it.
        QVERIFY2(face >= 1 && face <= 6, qPrintable(QString::number(face)));
        ++counts[face];
        if (face == previous)
            ++equalNeighbours;
        previous = face;
    }
    QCOMPARE(counts[0], 0);

    const double expected = draws / 6.0;
    // With 10,000 draws expected per face, one face at 10,300 and another at 9,700 add 9 each, 18
    // in all, which still passes.
    double chiSquare = 0;
    for (int face = 1; face <= 6; ++face)
        chiSquare += (counts[face] - expected) * (counts[face] - expected) / expected;
    // Chi-square with 5 degrees of freedom exceeds 35.89 with probability 1e-6.
    QVERIFY2(chiSquare < 35.89, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));

    // Independent dice give 1/6, about 0.167. Over 59,999 pairs the standard deviation is near
    // 0.0015, so both limits lie more than ten deviations away.
    const double share = double(equalNeighbours) / (draws - 1);
    QVERIFY2(share > 0.15 && share < 0.185, qPrintable(QStringLiteral("equal neighbours %1").arg(share)));
}

// Both indexes run from 0 to 6. The rows with slot 7 and slot -1 use face 1 on purpose: in a flat
// 7 by 7 table with faces as rows they would land on cells 14 and 6, inside the storage, so a
// check of the combined index alone would miss them.
void TestModule1::tallyIndexesAreChecked_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0, 0") << 0 << 0 << true;
    QTest::newRow("6, 6") << 6 << 6 << true;
    QTest::newRow("face 7") << 7 << 0 << false;
    QTest::newRow("face -1") << -1 << 0 << false;
    QTest::newRow("slot 7") << 1 << 7 << false;
    QTest::newRow("slot -1") << 1 << -1 << false;
    QTest::newRow("both far out") << 1000 << -1000 << false;
}

void TestModule1::tallyIndexesAreChecked()
{
    QFETCH(int, face);
    QFETCH(int, slot);
    QFETCH(bool, valid);
    if (valid) {
        Tally.Increment(face, slot);
        QCOMPARE(Tally(face, slot), 1);
    } else {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Tally(face, slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Tally.Increment(face, slot));
    }
}

void TestModule1::incrementsNeverWrap()
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // One below the limit, so the first increment must still succeed and reach the maximum; only
    // the second throws, and it must leave the value as it was.
    ThrowCount = max - 1;
    Increment(ThrowCount);
    QCOMPARE(ThrowCount, max);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Increment(ThrowCount));
    QCOMPARE(ThrowCount, max);

    std::int32_t counter = max;
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Increment(counter));
    QCOMPARE(counter, max);
    // Only the upper end is refused: a negative counter is accepted and counts up as usual.
    counter = -1;
    Increment(counter);
    QCOMPARE(counter, 0);
}

void TestModule1::resetRestoresStartState()
{
    // Each value differs from its start value, so a field that Reset skipped would show up below.
    DiceCount = 5;
    ThrowCount = 17;
    CurrentDie = 4;
    Tally.Increment(2, 4);
    Reset();
    QCOMPARE(DiceCount, 1);
    QCOMPARE(ThrowCount, 0);
    QCOMPARE(CurrentDie, 1);
    for (int face = 0; face < TallyTable::Size; ++face)
        for (int slot = 0; slot < TallyTable::Size; ++slot)
            QCOMPARE(Tally(face, slot), 0);
}

// The text a spreadsheet pastes: every die of the run, from the tallies alone.
void TestModule1::runAsTabSeparatedText()
{
    // A local table, apart from the shared Tally, shows that the text is built from the arguments.
    // Each row of counts adds up to the 3 throws passed in; slot 0 appears as die 1, and the
    // seventh column stays at zero.
    TallyTable tally;
    const int counts[2][6] = {{1, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 3}};
    for (int slot = 0; slot < 2; ++slot)
        for (int face = 1; face <= 6; ++face)
            for (int i = 0; i < counts[slot][face - 1]; ++i)
                tally.Increment(face, slot);
    QCOMPARE(RunAsTabSeparatedText(2, 3, tally),
             QStringLiteral("点数\t1\t2\t3\t4\t5\t6\t7\n"
                            "骰子1 频数\t1\t0\t2\t0\t0\t0\t0\n"
                            "骰子1 频率\t33.3%\t0%\t66.6%\t0%\t0%\t0%\t0%\n"
                            "骰子2 频数\t0\t0\t0\t0\t0\t3\t0\n"
                            "骰子2 频率\t0%\t0%\t0%\t0%\t0%\t100%\t0%\n"
                            "骰子数目为：2 枚   各抛掷次数为：3次\n"));
    // One die of the same tallies: the header, its two rows, the summary.
    QCOMPARE(RunAsTabSeparatedText(1, 3, tally).count(QLatin1Char('\n')), 4);
    // No completed throw, no text.
    QCOMPARE(RunAsTabSeparatedText(2, 0, tally), QString());
}

// Supplies a main with a QCoreApplication and no GUI. The tests defined after it run as well,
// since Qt Test finds them through the class's private slots.
QTEST_GUILESS_MAIN(TestModule1)
void TestModule1::loadedMappingIsExact_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::newRow("face 6 twice as likely") << QList<double>{1, 1, 1, 1, 1, 2};
    QTest::newRow("face 1 at 1.1") << QList<double>{1.1, 1, 1, 1, 1, 1};
    QTest::newRow("face 3 at 3") << QList<double>{1, 1, 3, 1, 1, 1};
    QTest::newRow("a face that never comes") << QList<double>{0, 1, 2, 3, 4, 5};
    // Face 2 is due only about 168 of the 16,777,216 values, and they lie at the very top of the
    // range. The zero-weight faces after it must not take the last one.
    QTest::newRow("lopsided, zeros at the end") << QList<double>{1000, 0.01, 0, 0, 0, 0};
    QTest::newRow("even weights of 2") << QList<double>{2, 2, 2, 2, 2, 2};
}

// Every one of the 2^24 values of r, through a loaded die's mapping: each
// face gets exactly the values between its bounds, that is its weight's share
// of them to within one value; a face of weight 0 never comes; and the draw
// takes its r from the same seam as DrawFace.
void TestModule1::loadedMappingIsExact()
{
    QFETCH(QList<double>, weights);
    Loading::Die die;
    std::copy(weights.begin(), weights.end(), die.weights.begin());
    QVERIFY(die.Valid());
    // Running upper limits, exclusive, in units of 2^-24: face f owns the values from the previous
    // limit up to its own. With weights 1, 1, 1, 1, 1, 2 the first face is due 1/7 of the range,
    // about 2,396,745 values.
    const std::array<std::uint32_t, 6> bounds = Loading::Bounds(die);
    constexpr std::uint32_t Values = 1u << 24;
    std::array<std::int64_t, 7> counts{};
    // Every k below 2^24 fits a float's 24-bit significand, so the scaled value is exact and no r
    // is skipped or visited twice.
    for (std::uint32_t k = 0; k < Values; ++k)
        ++counts[std::size_t(Loading::FaceOf(float(k) * 0x1.0p-24f, bounds))];
    QCOMPARE(counts[0], 0);
    std::uint32_t below = 0;
    for (int f = 1; f <= 6; ++f) {
        QCOMPARE(counts[std::size_t(f)], std::int64_t(bounds[std::size_t(f - 1)] - below));
        below = bounds[std::size_t(f - 1)];
        QVERIFY2(std::abs(double(counts[std::size_t(f)]) - die.Chance(f) * Values) <= 1.0,
                 qPrintable(QStringLiteral("face %1: %2 values for a chance of %3").arg(f).arg(counts[std::size_t(f)]).arg(die.Chance(f))));
        // The tolerance of one value above would let a face of weight 0 come up once, so this case
        // is compared exactly.
        if (die.weights[std::size_t(f - 1)] == 0)
            QCOMPARE(counts[std::size_t(f)], std::int64_t(0));
    }
    std::uint32_t k = 0;
    Seams::SetUniform([&k](std::uint64_t) { return float(k) * 0x1.0p-24f; });
    // The seam reads this same k by reference, so the loop must not declare its own. The step of
    // 2^16 + 1 gives 256 samples across the range, with the low bits changing too.
    for (k = 0; k < Values; k += 65537)
        QCOMPARE(Loading::Draw(bounds), Loading::FaceOf(float(k) * 0x1.0p-24f, bounds));
}

void TestModule1::loadedWeightsChecked_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("fair");
    QTest::newRow("fair") << QList<double>{1, 1, 1, 1, 1, 1} << true << true;
    QTest::newRow("one face at 1.25") << QList<double>{1, 1, 1, 1.25, 1, 1} << true << false;
    QTest::newRow("all zero") << QList<double>{0, 0, 0, 0, 0, 0} << false << false;
    QTest::newRow("a negative weight") << QList<double>{1, -1, 1, 1, 1, 1} << false << false;
    QTest::newRow("over 1000") << QList<double>{1, 1, 1, 1, 1, 1000.5} << false << false;
    // Comparisons with NaN are false, so a check that merely rejects values below 0 or above 1000
    // would let this weight through.
    QTest::newRow("not a number") << QList<double>{1, 1, std::nan(""), 1, 1, 1} << false << false;
    QTest::newRow("1000 and the rest 0") << QList<double>{0, 0, 0, 0, 0, 1000} << true << false;
}

void TestModule1::loadedWeightsChecked()
{
    QFETCH(QList<double>, weights);
    QFETCH(bool, valid);
    QFETCH(bool, fair);
    Loading::Die die;
    std::copy(weights.begin(), weights.end(), die.weights.begin());
    QCOMPARE(die.Valid(), valid);
    QCOMPARE(die.Fair(), fair);
    // These two comparisons do not use the row's data. The chances text rounds where PercentText
    // truncates: 1/7 is 14.2857...%, shown as 14.29%.
    QCOMPARE(Loading::OneFace(6, 2).weights, (std::array<double, 6>{1, 1, 1, 1, 1, 2}));
    QCOMPARE(Loading::ChancesText(Loading::OneFace(6, 2)),
             QStringLiteral("点数1：1/7（14.29%）；点数2：1/7（14.29%）；点数3：1/7（14.29%）；"
                            "点数4：1/7（14.29%）；点数5：1/7（14.29%）；点数6：2/7（28.57%）"));
}

// 揭晓's sentence for a loaded die: the faces apart from the weight most
// faces share, each against it, alike faces together, and the exact chance.
void TestModule1::loadingInOneSentence_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("one face twice") << QList<double>{1, 1, 1, 1, 1, 2}
                                    << QStringLiteral("点数6的机会是其他点数的 2 倍（2/7，公平的骰子是 1/6）");
    QTest::newRow("one face 1.25") << QList<double>{1.25, 1, 1, 1, 1, 1}
                                   << QStringLiteral("点数1的机会是其他点数的 1.25 倍（1/5，公平的骰子是 1/6）");
    QTest::newRow("two alike") << QList<double>{1, 1, 1, 1, 3, 3}
                               << QStringLiteral("点数5和6的机会各是其他点数的 3 倍（3/10，公平的骰子是 1/6）");
    // Two weights are shared by three faces each. The sentence measures against the lower one
    // here, so the multiple is 2 / 1, and the chance is 2 of a total of 9.
    QTest::newRow("three alike, weights not 1") << QList<double>{2, 2, 2, 1, 1, 1}
                                                << QStringLiteral("点数1、2和3的机会各是其他点数的 2 倍（2/9，公平的骰子是 1/6）");
    // The weights total 4.5, so 0.5 becomes 1/9. A zero weight is worded as never appearing rather
    // than as 0 times.
    QTest::newRow("rarer and never") << QList<double>{0, 0.5, 1, 1, 1, 1}
                                     << QStringLiteral("点数1从不出现，点数2的机会是其他点数的 0.5 倍（1/9，公平的骰子是 1/6）");
    // Three weights with two faces each leave no weight to measure against, so the chances of all
    // six faces are listed instead.
    QTest::newRow("no common weight") << QList<double>{1, 1, 2, 2, 3, 3}
                                      << QStringLiteral("各点数的机会是 点数1：1/12（8.33%）；点数2：1/12（8.33%）；点数3：1/6（16.67%）；"
                                                        "点数4：1/6（16.67%）；点数5：1/4（25.00%）；点数6：1/4（25.00%）");
}

void TestModule1::loadingInOneSentence()
{
    QFETCH(QList<double>, weights);
    QFETCH(QString, sentence);
    Loading::Die die;
    std::copy(weights.begin(), weights.end(), die.weights.begin());
    QCOMPARE(Loading::LoadingSentence(die), sentence);
}

#include "tst_module1.moc"
