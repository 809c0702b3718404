// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Are the dice fair? Draws faces with DrawFace as the program does, through
// its public seams only, and measures what a sceptic would ask about:
//   1. each face's share over many draws, and the spread of many shorter runs;
//   2. the dice of one throw, drawn as a tick draws them (one after another,
//      with events processed between them): equal neighbours, all six equal,
//      the joint table of neighbours, serial correlation;
//   3. the worst clocks: frozen, coarse (1 ms, 15.625 ms), jumping back;
//   4. the exact mapping of every possible value of r to a face;
//   5. dieharder on the raw stream of r values.
// Writes a Markdown report and exits 1 when any p-value falls below 1e-6 or
// an exact figure is off. --generator makes it check a faulty generator
// instead, to show that it can fail.
//   vorlat-fairness [--out FILE] [--draws N] [--runs N] [--run-draws N]
//                   [--throws N] [--dieharder TESTS|none] [--generator NAME]

#include "core/chartmath.h"
#include "core/module1.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <boost/math/distributions/kolmogorov_smirnov.hpp>
#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Module1;

namespace {

constexpr double Threshold = 1e-6;   // a p-value below this fails the check

struct Row {
    QString section;
    QString what;
    QString measured;
    QString expected;
    double p = -1;        // -1: an exact figure, judged by exactOk
    bool exactOk = true;
};

std::vector<Row> rows;

void Add(const QString &section, const QString &what, const QString &measured,
         const QString &expected, double p)
{
    rows.push_back({section, what, measured, expected, p, true});
    std::printf("%-10s %-58s %-22s p = %.3g\n", qPrintable(section), qPrintable(what),
                qPrintable(measured), p);
    std::fflush(stdout);
}

void AddExact(const QString &section, const QString &what, const QString &measured,
              const QString &expected, bool ok)
{
    rows.push_back({section, what, measured, expected, -1, ok});
    std::printf("%-10s %-58s %-22s %s\n", qPrintable(section), qPrintable(what),
                qPrintable(measured), ok ? "exact" : "OFF");
    std::fflush(stdout);
}

// The chart's own chi-square: the reading a class sees and this check agree.
double ChiSquareP(double statistic, int df)
{
    return ChartMath::ChiSquareUpperTail(statistic, df);
}

double ChiSquare(const std::vector<std::int64_t> &counts)
{
    return ChartMath::ChiSquare(counts);
}

// Two-sided p of an observed count against a binomial with n trials and
// chance p, by its normal approximation (n p is in the hundreds at least).
double BinomialP(double observed, double n, double p)
{
    const double z = (observed - n * p) / std::sqrt(n * p * (1 - p));
    return 2 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::abs(z)));
}

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The generator under test: the program's, or a faulty one made through the
// seams. The program's timing is simulated where a clock is simulated: six
// draws a few microseconds apart, then the next tick 100 ms later.
struct SimulatedClock {
    std::uint64_t now = 1'798'675'200'000'000'000ULL;   // 2027-01-01 in ns
    std::uint64_t resolution = 1;                         // ns
    bool frozen = false;
    std::int64_t jumpAt = -1;                             // draw number of the jump back
    std::int64_t draws = 0;

    std::uint64_t Read()
    {
        ++draws;
        if (draws == jumpAt)
            now -= 3600ULL * 1'000'000'000ULL;
        const std::uint64_t value = frozen ? 1'798'675'200'000'000'000ULL : now;
        now += 3'000;   // about 3 us to the next draw of the tick
        return value / resolution * resolution;
    }
    void NextTick() { now += 100'000'000; }
};

void UseRealGenerator()
{
    Seams::SetClock({});
    Seams::SetUniform({});
}

// The faulty generators.
void UseFaulty(const QString &name, SimulatedClock &clock)
{
    if (name == QLatin1String("clock-only")) {
        // Reseeded from a 1 ms clock before every draw, nothing else: the seed
        // is the clock's value alone.
        clock.resolution = 1'000'000;
        static std::uint64_t lastClock = 0;
        Seams::SetClock([&clock] {
            lastClock = clock.Read();
            return lastClock;
        });
        Seams::SetUniform([](std::uint64_t) { return Seams::MixedUniform(lastClock); });
    } else if (name == QLatin1String("seven-bits")) {
        Seams::SetUniform([](std::uint64_t seed) {
            return std::floor(Seams::MixedUniform(seed) * 128.0f) / 128.0f;
        });
    }
}

void FaceShares(std::int64_t draws, int runs, std::int64_t runDraws)
{
    const QString section = QStringLiteral("1 faces");
    std::vector<std::int64_t> counts(6, 0);
    for (std::int64_t i = 0; i < draws; ++i)
        ++counts[std::size_t(DrawFace() - 1)];
    const double statistic = ChiSquare(counts);
    Add(section, QStringLiteral("chi-square of the six faces over %1 draws (df 5)").arg(draws),
        Fixed(statistic, 2), QStringLiteral("5 on average"), ChiSquareP(statistic, 5));
    double worstShare = 0;
    for (auto c : counts)
        worstShare = std::max(worstShare, std::abs(double(c) / double(draws) * 6 - 1));
    Add(section, QStringLiteral("largest relative deviation of a face's share from 1/6"),
        QString::number(worstShare, 'e', 2),
        QStringLiteral("about %1").arg(QString::number(std::sqrt(5.0 / double(draws)), 'e', 1)),
        ChiSquareP(statistic, 5));

    std::vector<double> ps;
    double meanStatistic = 0;
    for (int run = 0; run < runs; ++run) {
        std::vector<std::int64_t> c(6, 0);
        for (std::int64_t i = 0; i < runDraws; ++i)
            ++c[std::size_t(DrawFace() - 1)];
        const double s = ChiSquare(c);
        meanStatistic += s / runs;
        ps.push_back(ChiSquareP(s, 5));
    }
    // The mean of runs chi-squares is a chi-square of 5 runs degrees of
    // freedom, divided by runs.
    const double upper = ChiSquareP(meanStatistic * runs, 5 * runs);
    Add(section, QStringLiteral("mean chi-square of %1 runs of %2 draws").arg(runs).arg(runDraws),
        Fixed(meanStatistic, 3), QStringLiteral("5"), 2 * std::min(upper, 1 - upper));
    std::sort(ps.begin(), ps.end());
    double d = 0;
    for (std::size_t i = 0; i < ps.size(); ++i)
        d = std::max({d, double(i + 1) / double(ps.size()) - ps[i], ps[i] - double(i) / double(ps.size())});
    const double ksP = boost::math::cdf(
        boost::math::complement(boost::math::kolmogorov_smirnov_distribution<double>(double(ps.size())), d));
    Add(section, QStringLiteral("Kolmogorov-Smirnov: the %1 runs' p-values uniform").arg(runs),
        QStringLiteral("D = %1").arg(Fixed(d, 4)), QStringLiteral("small"), ksP);
}

// throws of six dice, drawn as a tick draws them; with serial correlation
// when full.
void WithinThrows(const QString &section, std::int64_t throws,
                  const std::function<void()> &betweenDraws, const std::function<void()> &nextTick,
                  bool full)
{
    std::int64_t equalNeighbours = 0, allSix = 0;
    std::vector<std::int64_t> faces(6, 0), joint(36, 0);
    std::vector<int> stream;
    if (full)
        stream.reserve(std::size_t(throws * 6));
    for (std::int64_t t = 0; t < throws; ++t) {
        std::array<int, 6> throwFaces{};
        for (int s = 0; s < 6; ++s) {
            throwFaces[std::size_t(s)] = DrawFace();
            betweenDraws();
        }
        nextTick();
        bool same = true;
        for (int s = 0; s < 6; ++s) {
            ++faces[std::size_t(throwFaces[std::size_t(s)] - 1)];
            if (full)
                stream.push_back(throwFaces[std::size_t(s)]);
            if (s > 0) {
                equalNeighbours += throwFaces[std::size_t(s)] == throwFaces[std::size_t(s - 1)];
                ++joint[std::size_t((throwFaces[std::size_t(s - 1)] - 1) * 6 + throwFaces[std::size_t(s)] - 1)];
                same = same && throwFaces[std::size_t(s)] == throwFaces[0];
            }
        }
        allSix += same;
    }
    const double pairs = double(throws) * 5;
    Add(section, QStringLiteral("chi-square of the faces (df 5)"), Fixed(ChiSquare(faces), 2),
        QStringLiteral("5 on average"), ChiSquareP(ChiSquare(faces), 5));
    Add(section, QStringLiteral("neighbours in a throw equal"),
        Fixed(double(equalNeighbours) / pairs, 5), QStringLiteral("1/6 = 0.16667"),
        BinomialP(double(equalNeighbours), pairs, 1.0 / 6));
    Add(section, QStringLiteral("all six dice equal"), QStringLiteral("%1 of %2").arg(allSix).arg(throws),
        QStringLiteral("%1 (1/7776)").arg(Fixed(double(throws) / 7776, 1)),
        BinomialP(double(allSix), double(throws), 1.0 / 7776));
    Add(section, QStringLiteral("chi-square of the 36 pairs of neighbours (df 35)"),
        Fixed(ChiSquare(joint), 2), QStringLiteral("35 on average"), ChiSquareP(ChiSquare(joint), 35));
    if (!full)
        return;
    double mean = 0;
    for (int f : stream)
        mean += f;
    mean /= double(stream.size());
    double variance = 0;
    for (int f : stream)
        variance += (f - mean) * (f - mean);
    for (std::size_t lag = 1; lag <= 6; ++lag) {
        double sum = 0;
        for (std::size_t i = 0; i + lag < stream.size(); ++i)
            sum += (stream[i] - mean) * (stream[i + lag] - mean);
        const double r = sum / variance;
        const double z = r * std::sqrt(double(stream.size()));
        Add(section, QStringLiteral("serial correlation of the faces at lag %1").arg(lag),
            QString::number(r, 'e', 2), QStringLiteral("0 (within about %1)").arg(QString::number(2 / std::sqrt(double(stream.size())), 'e', 0)),
            2 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::abs(z))));
    }
}

void ExactMapping()
{
    const QString section = QStringLiteral("4 mapping");
    constexpr std::uint32_t Values = 1u << 24;
    std::uint32_t k = 0;
    Seams::SetUniform([&k](std::uint64_t) { return float(k) * 0x1.0p-24f; });
    std::array<std::int64_t, 6> counts{};
    bool inRange = true;
    for (k = 0; k < Values; ++k) {
        const int face = DrawFace();
        if (face < 1 || face > 6) {
            inRange = false;
            continue;
        }
        ++counts[std::size_t(face - 1)];
    }
    UseRealGenerator();
    AddExact(section, QStringLiteral("every r = k / 2^24 gives a face 1 to 6"),
             inRange ? QStringLiteral("yes") : QStringLiteral("no"), QStringLiteral("yes"), inRange);
    // Face f is r in [(f-1)/6, f/6): the k from ceil((f-1) 2^24 / 6) up.
    double worst = 0;
    for (int f = 1; f <= 6; ++f) {
        const std::int64_t from = (std::int64_t(f - 1) * Values + 5) / 6;
        const std::int64_t to = (std::int64_t(f) * Values + 5) / 6;
        const std::int64_t expected = to - from;
        const double bias = double(counts[std::size_t(f - 1)]) / (double(Values) / 6) - 1;
        worst = std::max(worst, std::abs(bias));
        AddExact(section, QStringLiteral("face %1: values of r, relative bias").arg(f),
                 QStringLiteral("%1, %2").arg(counts[std::size_t(f - 1)]).arg(QString::number(bias, 'e', 2)),
                 QString::number(expected), counts[std::size_t(f - 1)] == expected);
    }
    std::printf("largest relative bias of the mapping: %.2e\n", worst);
}

// The dieharder tests and what it says of each: passed, weak, failed.
struct Dieharder {
    int passed = 0, weak = 0, failed = 0;
    QStringList lines;
    bool ran = false;
};

Dieharder RunDieharder(const QStringList &tests)
{
    Dieharder result;
    for (const QString &test : tests) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral("dieharder"), {QStringLiteral("-g"), QStringLiteral("200"),
                                                    QStringLiteral("-d"), test});
        if (!process.waitForStarted(5000)) {
            std::fprintf(stderr, "vorlat-fairness: dieharder did not start (scripts/install-deps fairness installs it)\n");
            return result;
        }
        result.ran = true;
        // The raw stream of r: every value's 24 bits, three bytes each.
        std::vector<char> buffer(3 * 65536);
        std::uint32_t last = 0;
        Seams::SetUniform([&last](std::uint64_t seed) {
            const float r = Seams::MixedUniform(seed);
            last = std::uint32_t(r * 0x1.0p24f);
            return r;
        });
        while (process.state() == QProcess::Running) {
            for (std::size_t i = 0; i < buffer.size(); i += 3) {
                (void)DrawFace();
                buffer[i] = char(last >> 16);
                buffer[i + 1] = char(last >> 8);
                buffer[i + 2] = char(last);
            }
            if (process.write(buffer.data(), qint64(buffer.size())) < 0)
                break;
            while (process.bytesToWrite() > qint64(4 * buffer.size()) && process.state() == QProcess::Running)
                process.waitForBytesWritten(100);
        }
        process.waitForFinished(-1);
        UseRealGenerator();
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (!line.contains(QLatin1Char('|')) || line.contains(QLatin1String("test_name")))
                continue;
            if (line.contains(QLatin1String("PASSED")))
                ++result.passed;
            else if (line.contains(QLatin1String("WEAK")))
                ++result.weak;
            else if (line.contains(QLatin1String("FAILED")))
                ++result.failed;
            else
                continue;
            result.lines << line.simplified();
            std::printf("dieharder: %s\n", qPrintable(line.simplified()));
            std::fflush(stdout);
        }
    }
    return result;
}

QString Machine()
{
    QString cpu;
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("model name")) {
                cpu = QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
    return QStringLiteral("%1 cores, %2%3, %4")
        .arg(QThread::idealThreadCount())
        .arg(QSysInfo::currentCpuArchitecture(), cpu.isEmpty() ? QString() : QStringLiteral(" (") + cpu + QStringLiteral(")"),
             QSysInfo::prettyProductName());
}

// The command as it was given, the program by its name only.
QString Command()
{
    QStringList args = QCoreApplication::arguments();
    args[0] = QFileInfo(args[0]).fileName();
    return args.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks that the program's dice are fair."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("the report (Markdown)"),
                                       QStringLiteral("FILE"));
    const QCommandLineOption drawsOption(QStringLiteral("draws"), QStringLiteral("draws of the long run"),
                                         QStringLiteral("N"), QStringLiteral("100000000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("shorter runs"),
                                        QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption runDrawsOption(QStringLiteral("run-draws"), QStringLiteral("draws of each"),
                                            QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption throwsOption(QStringLiteral("throws"),
                                          QStringLiteral("throws of six dice for the within-throw checks"),
                                          QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption dieharderOption(
        QStringLiteral("dieharder"), QStringLiteral("dieharder tests (comma-separated numbers) or none"),
        QStringLiteral("TESTS"), QStringLiteral("0,1,2,3,8,9,10,11,12,13,15,16,17,100,101,102,202"));
    const QCommandLineOption generatorOption(
        QStringLiteral("generator"),
        QStringLiteral("check a faulty generator instead: clock-only (reseeded from a 1 ms clock, "
                       "nothing else) or seven-bits (r of 7 bits)"),
        QStringLiteral("NAME"));
    parser.addOptions({outOption, drawsOption, runsOption, runDrawsOption, throwsOption,
                       dieharderOption, generatorOption});
    parser.process(app);
    const QString faulty = parser.value(generatorOption);
    if (!faulty.isEmpty() && faulty != QLatin1String("clock-only") && faulty != QLatin1String("seven-bits")) {
        std::fprintf(stderr, "vorlat-fairness: no generator %s\n", qPrintable(faulty));
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();

    // 1 and 2 with the generator under test at the program's own timing.
    SimulatedClock clock;
    UseRealGenerator();
    if (!faulty.isEmpty())
        UseFaulty(faulty, clock);
    FaceShares(parser.value(drawsOption).toLongLong(), parser.value(runsOption).toInt(),
               parser.value(runDrawsOption).toLongLong());
    WithinThrows(QStringLiteral("2 throws"), parser.value(throwsOption).toLongLong(),
                 [] { QCoreApplication::processEvents(); }, [&clock] { clock.NextTick(); }, true);

    // 3: the program's generator under the worst clocks.
    if (faulty.isEmpty()) {
        const std::int64_t throws = parser.value(throwsOption).toLongLong() / 4;
        struct Case {
            const char *name;
            std::uint64_t resolution;
            bool frozen;
            bool jump;
        };
        for (const Case &c : {Case{"frozen clock", 1, true, false}, Case{"1 ms clock", 1'000'000, false, false},
                              Case{"15.625 ms clock", 15'625'000, false, false},
                              Case{"clock jumps back an hour", 1, false, true}}) {
            SimulatedClock worst;
            worst.resolution = c.resolution;
            worst.frozen = c.frozen;
            worst.jumpAt = c.jump ? throws * 3 : -1;
            Seams::SetClock([&worst] { return worst.Read(); });
            WithinThrows(QStringLiteral("3 ") + QLatin1String(c.name), throws, [] {},
                         [&worst] { worst.NextTick(); }, false);
        }
        UseRealGenerator();
        ExactMapping();
    }

    // 5: dieharder on the raw stream.
    Dieharder dieharder;
    const QString tests = parser.value(dieharderOption);
    if (faulty.isEmpty() && tests != QLatin1String("none"))
        dieharder = RunDieharder(tests.split(QLatin1Char(','), Qt::SkipEmptyParts));
    UseRealGenerator();

    bool pass = true;
    for (const Row &row : rows)
        pass = pass && (row.p < 0 ? row.exactOk : row.p >= Threshold);
    if (dieharder.failed > 0)
        pass = false;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const QString out = parser.value(outOption);
    if (!out.isEmpty()) {
        QFile file(out);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "vorlat-fairness: cannot write %s\n", qPrintable(out));
            return 2;
        }
        QTextStream md(&file);
        md << "# Are the dice fair?\n\n"
           << "Written by `make fairness` on "
           << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " UTC, on "
           << Machine() << ", in " << Fixed(seconds / 60, 1) << " minutes.\n\n"
           << "The command: `" << Command()
           << "`. Every face is drawn by the program's own `DrawFace`, reseeded from the clock "
              "before each draw; the within-throw checks draw six in a row with the event "
              "processing of a tick between them. A p-value is the chance that fair dice "
              "deviate at least this much; the check fails below "
           << QString::number(Threshold, 'g', 2) << ".\n\n"
           << "| Check | Figure | Measured | Expected | p-value |\n|---|---|---|---|---|\n";
        for (const Row &row : rows)
            md << "| " << row.section << " | " << row.what << " | " << row.measured << " | "
               << row.expected << " | "
               << (row.p < 0 ? (row.exactOk ? QStringLiteral("exact") : QStringLiteral("**off**"))
                             : QString::number(row.p, 'g', 3))
               << " |\n";
        md << "\nThe mapping of r to a face is as even as a 24-bit r allows: each face gets "
              "2796202 or 2796203 of the 16777216 values, a bias of about 1 in 8 million. "
              "A class would have to throw for thousands of years to see a difference that "
              "small, far below the ordinary luck of any run.\n";
        if (dieharder.ran) {
            md << "\n## dieharder\n\n`dieharder -g 200 -d TEST` on the raw stream of r (24 bits a "
                  "value), tests " << tests << ": " << dieharder.passed << " passed, "
               << dieharder.weak << " weak, " << dieharder.failed << " failed. (A weak result "
                  "is expected now and then of any good generator: dieharder calls a p-value "
                  "weak below 0.005.)\n\n```\n";
            for (const QString &line : dieharder.lines)
                md << line << "\n";
            md << "```\n";
        }
        md << "\nVerdict: " << (pass ? "**fair** by every check." : "**a check failed.**") << "\n";
    }
    std::printf("%s in %.0f s\n", pass ? "fair by every check" : "A CHECK FAILED", seconds);
    return pass ? 0 : 1;
}
