// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest run the program allows, 6 dice x 99999 throws, started with the
// real Start button and thrown without the 100 ms pacing: the ticks are
// delivered one after another. It checks that the run counts right and costs
// nothing that grows with its length, and prints what it measured:
//   - every die's counts add up to 99999; the table and the summary show the
//     texts the run rules give for them;
//   - the live objects of the throwing window are as many after the last
//     throw but one as after the first, and the main window has as many once
//     the run is over as before it;
//   - the resident memory after the run against before it (at most 512 KiB
//     more, and the two bytes a throw that the run keeps of its faces for
//     "复制每次抛掷"), both after two short runs that set up what is set up
//     once; and after a second such run (at most 64 KiB more).
// Exits with 1 when a check fails. --throws N runs a shorter one.

#include "core/module1.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "bench/figures.h"
#include "bench/memory.h"
#include "tests/support/run.h"

#include <cstdio>

using namespace Module1;

namespace {

long ResidentKiB()
{
    return Memory::StatusKiB("VmRSS:");
}

qsizetype LiveObjects(const QObject *root)
{
    return root->findChildren<QObject *>().size() + 1;
}

int failures = 0;

void Check(bool ok, const QString &what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
    if (!ok)
        ++failures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption throwsOption(QStringLiteral("throws"),
                                          QStringLiteral("throws of the run"), QStringLiteral("N"),
                                          QStringLiteral("99999"));
    parser.addOption(throwsOption);
    parser.process(app);
    const int throws = parser.value(throwsOption).toInt();

    Form1 main;
    main.show();
    main.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(5);
    QCoreApplication::processEvents();

    qsizetype runObjectsAfterFirst = 0;
    qsizetype runObjectsBeforeLast = 0;
    qint64 throwingMs = 0;
    const auto runOnce = [&](int count) {
        main.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::number(count));
        QTimer::singleShot(0, &app, [&, count] {
            auto *run = qobject_cast<Form2 *>(QApplication::activeModalWidget());
            if (!run)
                return;
            RunFixture::StartDrivenRun(*run);   // only these ticks
            QTimer *timer = RunFixture::RunTimer(*run);
            QElapsedTimer clock;
            clock.start();
            while (timer->isActive()) {
                QTimerEvent tick(timer->timerId());
                QCoreApplication::sendEvent(timer, &tick);
                if (ThrowCount == 1)
                    runObjectsAfterFirst = LiveObjects(run);
                if (ThrowCount == count - 1)
                    runObjectsBeforeLast = LiveObjects(run);
            }
            throwingMs = clock.elapsed();
        });
        main.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QCoreApplication::processEvents();
    };

    // Two short runs first, so that what the first run windows set up once
    // (fonts, glyphs, pictures, the allocator's pools) is not counted as growth.
    runOnce(10);
    runOnce(10);
    const qsizetype mainObjectsBefore = LiveObjects(&main);
    const long residentBefore = ResidentKiB();
    runOnce(throws);
    const long residentAfter = ResidentKiB();
    // And a second such run, which finds everything the first set up.
    runOnce(throws);
    const long residentAgain = ResidentKiB();

    std::printf("%d throws of 6 dice in %lld ms (%.3f ms a throw)\n", ThrowCount,
                static_cast<long long>(throwingMs), throws ? double(throwingMs) / throws : 0.0);
    Check(ThrowCount == throws, QStringLiteral("%1 throws completed").arg(ThrowCount));
    for (int slot = 0; slot < 6; ++slot) {
        int sum = 0;
        for (int face = 1; face <= 6; ++face)
            sum += Tally(face, slot);
        Check(sum == throws, QStringLiteral("die %1 counts %2 throws").arg(slot + 1).arg(sum));
    }
    bool cells = true;
    for (int k = 0; k < 6; ++k) {
        const std::int32_t count = Tally(k + 1, 0);
        cells = cells
            && main.findChild<QLabel *>(QStringLiteral("Label4(%1)").arg(k))->text() == CountText(count)
            && main.findChild<QLabel *>(QStringLiteral("Label5(%1)").arg(k))->text()
                   == PercentText(count, ThrowCount);
    }
    Check(cells, QStringLiteral("die 1's cells show its counts and percentages"));
    const QString summary = main.findChild<QLabel *>(QStringLiteral("Label3"))->text();
    Check(summary == SummaryText(6, throws), QStringLiteral("summary \"%1\"").arg(summary));
    const qsizetype objectGrowth = (runObjectsBeforeLast - runObjectsAfterFirst)
        + (LiveObjects(&main) - mainObjectsBefore);
    Figures::Report("fast-forward run of 6 dice x " + std::to_string(throws)
                        + " throws: correct counts and texts",
                    failures == 0 ? "all correct" : std::to_string(failures) + " checks failed",
                    "all correct", failures == 0);
    Figures::Report("fast-forward run: growth of live objects",
                    std::to_string(objectGrowth) + " objects", "0 objects",
                    runObjectsAfterFirst > 0 && objectGrowth == 0);
    // Each throw's faces are kept, two bytes a throw: the one thing that
    // grows with the run, by design. What the first long run sets up once
    // (the allocator's pools among them) varies from start to start by a
    // hundred KiB or so: the goal leaves twice that, which a leak of a few
    // bytes a throw (8 bytes: 780 KiB) still crosses; and a second run may
    // add nothing but a few pages.
    const long keptKiB = (2L * throws + 1023) / 1024;
    Figures::Report("fast-forward run: growth of resident memory (the run's throws kept for 复制每次抛掷 "
                        + std::to_string(keptKiB) + " KiB of it)",
                    std::to_string(residentAfter - residentBefore) + " KiB",
                    "<= 512 KiB + " + std::to_string(keptKiB) + " KiB",
                    residentBefore > 0 && residentAfter - residentBefore <= 512 + keptKiB);
    Figures::Report("fast-forward run: growth of resident memory over a second such run",
                    std::to_string(residentAgain - residentAfter) + " KiB", "<= 64 KiB",
                    residentAgain - residentAfter <= 64);
    Check(runObjectsAfterFirst > 0 && runObjectsBeforeLast == runObjectsAfterFirst,
          QStringLiteral("run window: %1 live objects after the first throw, %2 before the last")
              .arg(runObjectsAfterFirst).arg(runObjectsBeforeLast));
    Check(LiveObjects(&main) == mainObjectsBefore,
          QStringLiteral("main window: %1 live objects before the run, %2 after")
              .arg(mainObjectsBefore).arg(LiveObjects(&main)));
    Check(residentAfter - residentBefore <= 512 + keptKiB && residentAgain - residentAfter <= 64,
          QStringLiteral("resident memory %1 KiB before, %2 KiB after (%3 KiB more), %4 KiB after a second run")
              .arg(residentBefore).arg(residentAfter).arg(residentAfter - residentBefore).arg(residentAgain));
    return failures == 0 && Figures::Status() == 0 ? 0 : 1;
}
