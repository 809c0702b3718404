// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures the README and docs/HACKING.md give teachers and developers, as
// the program's constants and texts give them: the fair band's level, the
// chance that catches a loaded die and the throws it takes, the steps of the
// reading, the speeds, the longest run, the runs kept and the loadings. A
// change of a constant fails here until the docs say the new figure; a new
// mention of the band's level that this check does not know fails too, so
// that none is left stale.

#include "core/chartmath.h"
#include "core/loading.h"
#include "core/module1.h"
#include "core/runrecord.h"
#include "net/classprotocol.h"
#include "net/classserver.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// A document's text with every run of white space one space, so that a
// phrase is found however the lines wrap it.
QString Flowing(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).simplified();
}

QString Readme() { return Flowing(QStringLiteral(VORLAT_SOURCE_DIR "/README.md")); }
QString Hacking() { return Flowing(QStringLiteral(VORLAT_SOURCE_DIR "/docs/HACKING.md")); }

QString Number(double value) { return QString::number(value); }
QString Percent(double share) { return QString::number(share * 100); }
// 99999 as "99,999", as English prose writes long numbers.
QString Grouped(qint64 value) { return QLocale(QLocale::English).toString(value); }

// Counts as the prose spells them: "five digits", "a million throws".
QString Spelled(qint64 value)
{
    static const QStringList small{QStringLiteral("no"), QStringLiteral("one"), QStringLiteral("two"),
                                   QStringLiteral("three"), QStringLiteral("four"), QStringLiteral("five"),
                                   QStringLiteral("six")};
    if (value >= 0 && value < small.size())
        return small[int(value)];
    if (value == 1'000'000)
        return QStringLiteral("a million");
    return Grouped(value);
}

// The band's level as the docs write it, "95%": the figure alone, not
// 95.0% or 0.95% of a measurement.
QRegularExpression BandMention()
{
    return QRegularExpression(QStringLiteral("(?<![\\d.])%1%").arg(Percent(ChartMath::FairBandLevel)));
}

// The phrases of the docs that carry the band's level.
QStringList BandPhrases()
{
    const QString b = Percent(ChartMath::FairBandLevel);
    return {
        QStringLiteral("at least %1% of runs of this length").arg(b),
        QStringLiteral("`tst_chartmath` checks the %1% on fair runs").arg(b),
        QStringLiteral("where a band of %1% for each bar alone").arg(b),
        QStringLiteral("in about %1% of runs of that length").arg(b),
        QStringLiteral("`tst_chartmath` checks the %1% on 20,000 fair runs").arg(b),
        QStringLiteral("where the funnel of %1% at each throw alone").arg(b),
        QStringLiteral("in about %1% of runs (worked out the same way").arg(b),
        QStringLiteral("in about %1% of runs of each length").arg(b),
    };
}

// "1.1, 1.25, 1.5, 2 or 3": a list as the prose writes it.
template <typename List>
QString Listed(const List &values)
{
    QStringList all;
    for (double v : values)
        all << Number(v);
    const QString last = all.takeLast();
    return all.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The throws that catch each loading, as the chart's reading says them
// ("1.1 倍（机会 11/61）：约 9700 次"), in the README's words: "about 9700 for
// a face 1.1 times as likely as each other face (11/61), 1700 for 1.25
// (1/5), ...".
QString RevealPhrase()
{
    const QString said = ChartMath::RevealText();
    static const QRegularExpression each(QStringLiteral("([\\d.]+) 倍（机会 ([\\d/]+)）：约 (\\d+) 次"));
    QStringList parts;
    for (auto it = each.globalMatch(said); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        parts << (parts.isEmpty()
                      ? QStringLiteral("about %1 for a face %2 times as likely as each other face (%3)")
                      : QStringLiteral("%1 for %2 (%3)"))
                     .arg(m.captured(3), m.captured(1), m.captured(2));
    }
    if (parts.size() != int(Loading::Factors.size()))
        qFatal("the reading's list of loadings is not as this check reads it: %s", qPrintable(said));
    return QStringLiteral("catch a loaded die with %1% chance: ").arg(Percent(ChartMath::Power))
         + parts.join(QStringLiteral(", "));
}

} // namespace

class TestReadme : public QObject {
    Q_OBJECT

private slots:
    void figuresFollowTheCode_data();
    void figuresFollowTheCode();
    void noOtherMentionOfTheBand();
};

void TestReadme::figuresFollowTheCode_data()
{
    using namespace Module1;
    QTest::addColumn<bool>("readme");   // else docs/HACKING.md
    QTest::addColumn<QString>("phrase");

    const QStringList band = BandPhrases();
    for (int i = 0; i < band.size(); ++i)
        QTest::addRow("the band's level %d", i + 1) << true << band[i];
    QTest::newRow("the band's level, each face") << true
        << QStringLiteral("at the level %1^(1/6)").arg(Number(ChartMath::FairBandLevel));
    QTest::newRow("the band's level, for developers") << false
        << QStringLiteral("the %1% band").arg(Percent(ChartMath::FairBandLevel));

    QTest::newRow("the throws that catch each loading") << true << RevealPhrase();
    QTest::newRow("the chance that catches, the shortcut") << true
        << QStringLiteral("shortcut promised %1% and runs").arg(Percent(ChartMath::Power));
    QTest::newRow("the chance that catches, a die of one's own") << true
        << QStringLiteral("many throws catch such a die with %1% chance").arg(Percent(ChartMath::Power));
    QTest::newRow("a strong loading at the first judged throws") << true
        << QStringLiteral("a strong loading is said at %1 throws with the chance there (\"抛满 %1 次就有约")
               .arg(ChartMath::JudgedFrom);

    QTest::newRow("the reading's first step") << true
        << QStringLiteral("很平常 (p of %1% or more").arg(Percent(ChartMath::RareP));
    QTest::newRow("the reading's last step") << true
        << QStringLiteral("非常少见 (under %1%: a fair die almost never").arg(Percent(ChartMath::VeryRareP));
    QTest::newRow("the totals read rare") << true
        << QStringLiteral("reads \"rare\" in about %1% of runs").arg(Percent(ChartMath::RareP));
    QTest::newRow("one of six dice reads rare") << true
        << QStringLiteral("(about %1% for 6)").arg(std::lround(ChartMath::AnyDieRareChance(6) * 100));
    QTest::newRow("the first judged throws") << true
        << QStringLiteral("(from %1 throws, when each face is expected %2 times")
               .arg(ChartMath::JudgedFrom).arg(Number(ChartMath::LeastExpected));
    QTest::newRow("the funnel's start") << true
        << QStringLiteral("from throw %1 to the end").arg(ChartMath::FunnelStart);
    QTest::newRow("the funnel exact for short runs") << true
        << QStringLiteral("up to %1 throws, where that approximation fell").arg(ChartMath::ExactFunnelUpTo);
    QTest::newRow("the search's bound") << true
        << QStringLiteral("A search looks no further than %1 throws").arg(Spelled(ChartMath::MostThrowsToReveal));

    for (const SpeedEntry &speed : Speeds)
        QTest::addRow("the speed %s", speed.name) << true << QString::fromUtf8(speed.text);
    QTest::newRow("the dice") << true << QStringLiteral("Pick 1 to %1 dice").arg(MaxDice);
    QTest::newRow("the throw count's digits") << true
        << QStringLiteral("(up to %1 digits)").arg(Spelled(MaxThrowDigits));
    QTest::newRow("the longest run") << true
        << QStringLiteral("the longest run, %1 x %2 at 立即完成").arg(MaxDice).arg(MaxThrows);
    QTest::newRow("the longest count pasted") << true
        << QStringLiteral("a whole number from 0 to %1,").arg(MaxThrows);
    QTest::newRow("the comparison's lengths") << true
        << QStringLiteral("checks every length to %1").arg(Grouped(MaxThrows));
    QTest::newRow("the runs kept") << true << QStringLiteral("At most %1 runs are kept").arg(RunRecord::MaxRuns);
    QTest::newRow("the runs kept, measured") << true
        << QStringLiteral("%1 runs of %2 x %3 in").arg(RunRecord::MaxRuns).arg(MaxDice).arg(MaxThrows);
    QTest::newRow("the runs a paste refuses") << true
        << QStringLiteral("or more than %1 runs refuse that copy").arg(RunRecord::MaxRuns);
    QTest::newRow("the paste's size") << true
        << QStringLiteral("It reads at most %1 characters").arg(Grouped(RunRecord::MaxPasteChars));
    QTest::newRow("the loadings") << true
        << QStringLiteral("one face made %1 times as likely").arg(Listed(Loading::Factors));
    QTest::newRow("the secret die's loadings") << true
        << QStringLiteral("one face, %1 to %2 times as likely")
               .arg(Number(Loading::SecretFactors.front()), Number(Loading::SecretFactors.back()));
    QTest::newRow("the weights of one's own") << true
        << QStringLiteral("(0 to %1 with two decimals").arg(Number(Loading::MaxWeight));
    QTest::newRow("the class's port") << true << QStringLiteral("**TCP port %1**").arg(ClassProtocol::ClassPort);
    QTest::newRow("the class's port, in the example") << true
        << QStringLiteral("(\"192.168.1.20:%1\")").arg(ClassProtocol::ClassPort);
    QTest::newRow("finding's port") << true << QStringLiteral("**UDP datagram to port %1**").arg(ClassProtocol::FindPort);
    QTest::newRow("a class's largest message") << true
        << QStringLiteral("a message over %1 KiB").arg(ClassProtocol::MostMessageBytes / 1024);
    QTest::newRow("a class's flood") << true
        << QStringLiteral("(over %1 a second are refused, over %2 drop the connection)")
               .arg(ClassServer::MostMessagesPerSecond)
               .arg(2 * ClassServer::MostMessagesPerSecond);
    QTest::newRow("a class's connections") << true
        << QStringLiteral("more than %1 connections").arg(ClassServer::MostConnections);
    QTest::newRow("a class's greeting") << true
        << QStringLiteral("a greeting not finished within %1 seconds").arg(Spelled(ClassServer::GreetingMs / 1000));
}

void TestReadme::figuresFollowTheCode()
{
    QFETCH(bool, readme);
    QFETCH(QString, phrase);
    static const QString readmeText = Readme(), hackingText = Hacking();
    QVERIFY2((readme ? readmeText : hackingText).contains(phrase),
             qPrintable(QStringLiteral("%1 no longer says “%2”: say the program's figure there, or change this check with it")
                            .arg(readme ? QStringLiteral("README.md") : QStringLiteral("docs/HACKING.md"), phrase)));
}

// Every "95%" of the README is one of the phrases above, so that a change of
// the band's level cannot leave one behind.
void TestReadme::noOtherMentionOfTheBand()
{
    QString rest = Readme();
    for (const QString &phrase : BandPhrases())
        rest.replace(phrase, QString());
    const QRegularExpressionMatch stray = BandMention().match(rest);
    QVERIFY2(!stray.hasMatch(),
             qPrintable(QStringLiteral("README.md names the band's level where this check does not look: “…%1…”; add the phrase to BandPhrases()")
                            .arg(rest.mid(std::max<qsizetype>(0, stray.capturedStart() - 40), 80))));
}

QTEST_GUILESS_MAIN(TestReadme)
#include "tst_readme.moc"
#include "tests/support/qtest.h"
