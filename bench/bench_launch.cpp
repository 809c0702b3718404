// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against the toolkit's own floor, measured side by
// side: the program (bench_firstframe) and the floor (bench_floor, with one
// label of Chinese text and empty) are launched again and again in turn, and
// each round's program is compared with the same round's floor: the goal
// holds for the median of those ratios. With --callgrind the instructions of three starts
// of each are counted as well (valgrind), and their medians compared. Under QT_SCALE_FACTOR=2 both start on
// a screen of ratio 2, where the program's pictures are the build's larger
// ones, four times the pixels.
//   bench_launch PATH/bench_firstframe PATH/bench_floor [--platform NAME]
//                [--launches N] [--callgrind]

#include "bench/figures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// The program's start may cost up to a quarter more than a label of Chinese
// text: its title is the one text in a bold face, a second font to load. At
// other ratios than 100% its pictures and texts have more pixels to them (and
// at ratios other than 200%, where the build prerendered none, its pictures
// are rendered from SVG on threads beside the building of its widgets): up
// to half more.
struct Goal {
    double ratio;
    const char *text;
};
constexpr Goal AtOneToOne{1.25, "<= 1.25x"};
constexpr Goal AtOtherRatios{1.5, "<= 1.5x"};

struct Start {
    double ms = -1;
    double peakKiB = -1;
};

// What is started for each of the three: a binary and its argument.
struct Subject {
    QString binary;
    QStringList arguments;
};

Start Launch(const Subject &subject, const QString &platform)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch()).count();
    environment.insert(QStringLiteral("VORLAT_LAUNCH_NS"), QString::number(now));
    process.setProcessEnvironment(environment);
    process.start(subject.binary, subject.arguments);
    process.waitForFinished(30000);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("first_frame_ms=([0-9.]+) peak_rss_kib=([0-9]+)")).match(out);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The instructions of the started process itself. Under X11 without a
// session bus, libdbus forks to look for one; the child reports a count of
// its own (with the parent's up to the fork), which is not this start's.
long long CallgrindInstructions(const Subject &subject, const QString &platform)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("valgrind"),
                  QStringList{QStringLiteral("--tool=callgrind"),
                              QStringLiteral("--callgrind-out-file=/dev/null"), subject.binary}
                      + subject.arguments);
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished(300000);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("==%1== Collected : ([0-9]+)").arg(pid)).match(err);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("PATH/bench_firstframe"));
    parser.addPositionalArgument(QStringLiteral("floor"), QStringLiteral("PATH/bench_floor"));
    const QCommandLineOption platformOption(QStringLiteral("platform"),
                                            QStringLiteral("Qt platform of the starts"),
                                            QStringLiteral("NAME"), QStringLiteral("offscreen"));
    const QCommandLineOption launchesOption(QStringLiteral("launches"),
                                            QStringLiteral("starts of each, interleaved"),
                                            QStringLiteral("N"), QStringLiteral("31"));
    const QCommandLineOption callgrindOption(QStringLiteral("callgrind"),
                                             QStringLiteral("also count instructions"));
    parser.addOptions({platformOption, launchesOption, callgrindOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);
    const QString floor = parser.positionalArguments().at(1);
    std::map<QString, Subject> subjects{
        {QStringLiteral("program"), {parser.positionalArguments().at(0), {}}},
        {QStringLiteral("text"), {floor, {QStringLiteral("text")}}},
        {QStringLiteral("bare"), {floor, {QStringLiteral("bare")}}},
    };
    std::printf("qt_version=%s\n", qVersion());
    const QString platform = parser.value(platformOption);
    const int launches = std::max(1, parser.value(launchesOption).toInt());

        Launch(subjects["program"], platform);   // fill the file cache first
    Launch(subjects["text"], platform);
    // The program, the floor that any window with Chinese text costs (one
    // label in the program's CJK face: it takes the font system up as the
    // program must), and a bare window, interleaved and in turn order so
    // drift on a shared machine falls on all alike.
    const QStringList modes{QStringLiteral("program"), QStringLiteral("text"), QStringLiteral("bare")};
    std::map<QString, std::vector<double>> ms, kib;
    for (int i = 0; i < launches; ++i) {
        for (int k = 0; k < 3; ++k) {
            const QString &mode = modes[(i + k) % 3];
            const Start s = Launch(subjects[mode], platform);
            if (s.ms < 0) {
                std::fprintf(stderr, "bench_launch: a start did not report\n");
                return 1;
            }
            ms[mode].push_back(s.ms);
            kib[mode].push_back(s.peakKiB);
        }
    }
    const double p = Median(ms["program"]), t = Median(ms["text"]), b = Median(ms["bare"]);
    // The goal's ratio from the starts side by side: each round's program
    // against the same round's floor, the median of those, so that a slow
    // moment of the machine falls on both sides of a ratio and not on one
    // median only.
    std::vector<double> paired;
    for (int i = 0; i < launches; ++i)
        paired.push_back(ms["program"][std::size_t(i)] / ms["text"][std::size_t(i)]);
    const double pairedRatio = Median(paired);
    const double pk = Median(kib["program"]), tk = Median(kib["text"]), bk = Median(kib["bare"]);
    std::printf("start-up (%s): program %.1f ms, CJK floor %.1f ms, bare %.1f ms (medians of %d each)\n",
                qPrintable(platform), p, t, b, launches);
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    const Goal goal = scale == 1.0 ? AtOneToOne : AtOtherRatios;
    const char *const Goal = goal.text;
    const double GoalRatio = goal.ratio;
    const std::string where = " (" + platform.toStdString()
        + (scale == 1.0 ? std::string() : Figures::Format(", ratio %g", scale)) + ")";
    Figures::Report("start-up to the first frame, against the CJK-label floor" + where,
                    Figures::Format("%.2fx", pairedRatio) + " (the median of "
                        + std::to_string(launches) + " side-by-side pairs; medians "
                        + Figures::Format("%.1f ms / ", p) + Figures::Format("%.1f ms)", t),
                    Goal, pairedRatio <= GoalRatio);
    Figures::Report("peak resident memory at the first frame, against the CJK-label floor" + where,
                    Figures::Format("%.0f KiB / ", pk) + Figures::Format("%.0f KiB = ", tk)
                        + Figures::Format("%.2fx", pk / tk),
                    Goal, pk / tk <= GoalRatio);
    Figures::Report("for reference: against an empty widget" + where,
                    Figures::Format("%.1f ms", b) + Figures::Format(" (program %.2fx), ", p / b)
                        + Figures::Format("%.0f KiB", bk) + Figures::Format(" (program %.2fx)", pk / bk),
                    "(no goal)", true);

    if (parser.isSet(callgrindOption)) {
        if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
            Figures::Report("start-up instructions" + where, "valgrind not installed", Goal, false);
        } else {
            // One start of the same binary counts up to a quarter of a
            // million more or fewer than the next (0.3% of the program's):
            // the median of three each.
            const auto median = [&](const Subject &subject) {
                std::array<long long, 3> counts{};
                for (long long &count : counts)
                    count = CallgrindInstructions(subject, platform);
                std::sort(counts.begin(), counts.end());
                return counts[1];
            };
            const long long pi = median(subjects["program"]);
            const long long ti = median(subjects["text"]);
            const long long bi = median(subjects["bare"]);
            const double ratio = ti > 0 ? double(pi) / double(ti) : -1;
            const std::string counted = Figures::Format("%.2f M / ", pi / 1e6)
                + Figures::Format("%.2f M = ", ti / 1e6) + Figures::Format("%.3fx", ratio)
                + " (medians of 3)";
            // All threads counted (at a ratio the build prerendered no
            // pictures for, they are rendered on threads of their own).
            Figures::Report("start-up instructions to the first frame, against the CJK-label floor" + where,
                            counted, Goal, pi > 0 && ti > 0 && ratio <= GoalRatio);
            Figures::Report("for reference: instructions of an empty widget" + where,
                            Figures::Format("%.1f M", bi / 1e6)
                                + Figures::Format(" (program: %.2fx)", bi > 0 ? double(pi) / double(bi) : -1),
                            "(no goal)", true);
        }
    }
    return Figures::Status();
}
