// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the program's windows on the real display and saves what the screen
// shows of one of them as a PNG:
//   vorlat-shot OUTPUT.png                 the main window as the program starts
//   vorlat-shot OUTPUT.png --throwing      the throwing window in the middle of
//                                          a real run of 6 dice
//   vorlat-shot OUTPUT.png --after-run     the main window after that run of
//                                          6 dice and 40 throws has finished
//   vorlat-shot OUTPUT.png --message-box   the message box of a Start without
//                                          a throw count
//   vorlat-shot OUTPUT.png --about         the About box (F1)
//   vorlat-shot OUTPUT.png --chart K       the chart window, view K (0, 1, 2),
//                                          after a run of 3 dice and 600 throws
//                                          thrown without the 100 ms pacing
//                  --chart K --loaded      the same with every die loaded in
//                                          骰子设置 (face 6 twice as likely as
//                                          each other face)
//                  --chart K --mystery     the same, loaded as a mystery die
//                  --chart 2 --mean        the mean of the faces (平均点数)
//   vorlat-shot OUTPUT.png --dice-settings the 骰子设置 dialog, die 1 so loaded
//   vorlat-shot OUTPUT.png --lesson K      the whole screen: the main window and
//                                          the chart on view K as the program
//                                          arranges them, after that run
//   vorlat-shot OUTPUT.png --classroom K   the whole screen: the chart's
//                                          classroom view (F11) on view K after
//                                          that run, five runs of 1 die before it
//                  --classroom K --running the same during a run of 3 dice
//                                          started from its own 开始
//   vorlat-shot OUTPUT.png --runs          the chart's 各轮比较 after five runs
//                                          each of 10, 100, 1000 and 10000
//                                          throws of 1 die at 立即完成
//                  --runs --pooled         the frequencies of the five runs of
//                                          10000 throws chosen there, pooled
//   vorlat-shot OUTPUT.png --class         各轮比较 on the teacher's machine
//                                          after one paste of five pupils'
//                                          copies, four runs of 1 die each,
//                                          from a chat with spaces for tabs
//                  --class --pooled        the frequencies of the whole class
//   vorlat-shot OUTPUT.png --live-teacher  the whole screen of the teacher's
//                                          machine in a class over the network:
//                                          twelve pupils' three runs each
//                                          arrived, the whole class chosen, the
//                                          class window over the chart
//                  --live-teacher --classroom  the same in the classroom view
//   vorlat-shot OUTPUT.png --join          加入课堂…, nothing found
//   vorlat-shot OUTPUT.png --live-pupil    the whole screen of a pupil's
//                                          machine in a class, three runs sent
// (The pupils of --live-teacher and the teacher of --live-pupil are this
// process's own, over the loopback address.)
// The real runs draw their faces from a fixed clock, so each picture shows the
// same faces every time.

#include "core/loading.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/comparisonview.h"
#include "net/classclient.h"
#include "net/classserver.h"
#include "ui/class/classwindow.h"
#include "ui/class/joindialog.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>

namespace {

bool Save(QWidget *window, const QString &output)
{
    const QRect frame = window->frameGeometry();
    const QPixmap shot =
        window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(output);
}

QPushButton *Button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// One photograph: the main window it starts from, where the picture goes,
// the command line's words after it, and whether it was saved.
struct Shot {
    QApplication &app;
    Form1 &form;
    QString output;
    QStringList args;
    int status = 1;

    void Take(QWidget *window) { status = Save(window, output) ? 0 : 1; }
    void TakeScreen(QWidget *window) { status = window->screen()->grabWindow(0).save(output) ? 0 : 1; }
    void Finish(QWidget *window)
    {
        Take(window);
        app.quit();
    }
    // Opens a modal box by open, photographs it, closes it and quits.
    void PhotographModal(const std::function<void()> &open)
    {
        QTimer::singleShot(800, &app, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box) {
                app.exit(1);
                return;
            }
            Take(box);
            box->close();
            QTimer::singleShot(100, &app, &QCoreApplication::quit);
        });
        QTimer::singleShot(300, &app, open);
    }
    void SetRun(int diceIndex, const QString &throws)
    {
        form.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(diceIndex);
        form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(throws);
    }
    // runs runs, one after the other: before(k) sets run k up, then Start,
    // the throw button of the run window, and the next once it has closed;
    // after the last, done.
    void RunInTurn(int runs, const std::function<void(int)> &before, const std::function<void()> &done)
    {
        auto next = std::make_shared<std::function<void(int)>>();
        *next = [this, next, runs, before, done](int k) {
            if (QApplication::activeModalWidget()) {
                QTimer::singleShot(50, &app, [next, k] { (*next)(k); });
                return;
            }
            if (k == runs) {
                done();
                return;
            }
            before(k);
            QTimer::singleShot(0, &app, [this, next, k] {
                QTimer::singleShot(200, &app, [next, k] {
                    if (QWidget *run = QApplication::activeModalWidget())
                        Button(run, "Command2")->click();
                    (*next)(k + 1);
                });
                Button(&form, "Command3")->click();
            });
        };
        (*next)(0);
    }
};

// --throwing, --after-run: a real run of 6 dice and 40 throws.
void ThrowingOrAfterRun(Shot &shot, bool midRun)
{
    Shot *s = &shot;
    s->SetRun(5, QStringLiteral("40"));
    QTimer::singleShot(500, &s->app, [s, midRun] {
        QWidget *run = QApplication::activeModalWidget();
        if (!run) {
            s->app.exit(1);
            return;
        }
        Button(run, "Command2")->click();
        if (midRun) {
            // About 18 throws in: pause, photograph, cancel.
            QTimer::singleShot(1800, run, [s, run] {
                Button(run, "Command2")->click();
                QTimer::singleShot(300, run, [s, run] {
                    // The main window refuses to close while a run is
                    // open, so the run is cancelled before quitting.
                    s->Take(run);
                    Button(run, "Command1")->click();
                    QTimer::singleShot(200, &s->app, &QCoreApplication::quit);
                });
            });
        }
    });
    if (!midRun) {
        // The run closes itself after 4 seconds; the results are then shown.
        QTimer::singleShot(5500, &s->app, [s] { s->Finish(&s->form); });
    }
    QTimer::singleShot(500 - 100, &s->app, [s] { Button(&s->form, "Command3")->click(); });
}

// --chart K, --lesson K: a run of 3 dice and 600 throws without the pacing,
// then the chart on view K.
void ChartOrLesson(Shot &shot, bool lesson)
{
    Shot *s = &shot;
    const int view = s->args.value(3).toInt();
    const QString how = s->args.value(4);
    if (how == QLatin1String("--loaded") || how == QLatin1String("--mystery")) {
        // Every die loaded in 骰子设置: face 6 twice as likely as each of
        // the others (2/7); with --mystery the chart keeps it to itself.
        for (Loading::Die &die : Module1::DiceLoadings)
            die = Loading::OneFace(6, 2);
        Module1::MysteryDice = how == QLatin1String("--mystery");
    }
    s->SetRun(2, QStringLiteral("600"));
    QTimer::singleShot(400, &s->app, [s] {
        QWidget *run = QApplication::activeModalWidget();
        if (!run) {
            s->app.exit(1);
            return;
        }
        run->findChild<QTimer *>(QStringLiteral("Timer1"))->setInterval(1);
        Button(run, "Command2")->click();
    });
    QTimer::singleShot(300, &s->app, [s] { Button(&s->form, "Command3")->click(); });
    // The run ends after about 600 ms; then the chart, its view, the photograph.
    const bool mean = how == QLatin1String("--mean");
    QTimer::singleShot(4000, &s->app, [s, view, lesson, mean] {
        s->form.findChild<QAction *>(QStringLiteral("ShowChart"))->trigger();
        QWidget *chart = s->form.Chart();
        if (!chart) {
            s->app.exit(1);
            return;
        }
        // The same size on every screen, for pictures that compare, once
        // the chart has found its place beside the main window; for a
        // lesson, the screen as it is arranged.
        QTimer::singleShot(400, &s->app, [chart, view, lesson, mean] {
            if (!lesson) {
                chart->resize(640, 480);
                chart->move(0, 0);
            }
            chart->findChild<QTabWidget *>()->setCurrentIndex(view);
            if (mean)
                chart->findChild<QCheckBox *>(QStringLiteral("ShowMean"))->setChecked(true);
        });
        QTimer::singleShot(1200, &s->app, [s, chart, lesson] {
            if (lesson) {
                s->TakeScreen(chart);
                s->app.quit();
            } else {
                s->Finish(chart);
            }
        });
    });
}

// --classroom K [--running]: five runs of 1 die of 100 throws, kept as a
// lesson keeps them, then one of 3 dice and 600 at 立即完成 the chart shows,
// in the classroom view on view K.
void Classroom(Shot &shot)
{
    Shot *s = &shot;
    const int view = s->args.value(3).toInt();
    const bool running = s->args.value(4) == QLatin1String("--running");
    for (int r = 0; r < 5; ++r) {
        Module1::History.Start(1, 100);
        for (int t = 0; t < 100; ++t)
            Module1::History.Record(std::vector<std::int32_t>{Module1::DrawFace()});
        Module1::Runs.Keep(Module1::History, Module1::Speed::Standard);
    }
    s->SetRun(2, QStringLiteral("600"));
    s->form.findChild<QAction *>(QStringLiteral("SpeedInstant"))->trigger();
    QTimer::singleShot(400, &s->app, [] {
        if (QWidget *run = QApplication::activeModalWidget())
            Button(run, "Command2")->click();
    });
    QTimer::singleShot(300, &s->app, [s] { Button(&s->form, "Command3")->click(); });
    QTimer::singleShot(2000, &s->app, [s, view, running] {
        s->form.findChild<QAction *>(QStringLiteral("SpeedStandard"))->trigger();
        s->form.findChild<QAction *>(QStringLiteral("ShowChart"))->trigger();
        ChartWindow *chart = s->form.Chart();
        if (!chart) {
            s->app.exit(1);
            return;
        }
        chart->findChild<QTabWidget *>()->setCurrentIndex(view);
        chart->SetClassroom(true);
        if (running) {
            // Paused at its 24th throw, so that the picture is the same
            // every time.
            QTimer::singleShot(800, &s->app, [s, chart] {
                QTimer::singleShot(400, &s->app, [] {
                    auto *run = qobject_cast<Form2 *>(QApplication::activeModalWidget());
                    if (!run)
                        return;
                    QObject::connect(run, &Form2::ThrowCompleted, run, [run] {
                        if (Module1::History.Throws() == 24)
                            Button(run, "Command2")->click();
                    });
                    Button(run, "Command2")->click();
                });
                chart->findChild<QPushButton *>(QStringLiteral("ClassroomStart"))->click();
            });
        }
        QTimer::singleShot(running ? 5500 : 1200, &s->app, [s, chart] {
            s->TakeScreen(chart);
            // Cancel ends the run's own loop; then this one.
            if (QWidget *run = QApplication::activeModalWidget())
                Button(run, "Command1")->click();
            QTimer::singleShot(200, &s->app, &QCoreApplication::quit);
        });
    });
}

// --runs, --class [--pooled]: twenty runs of 1 die at 立即完成 (or five
// pupils' four each, pasted in one chat), in 各轮比较.
void RunsOrClass(Shot &shot, bool pupils)
{
    Shot *s = &shot;
    const bool pooled = s->args.value(3) == QLatin1String("--pooled");
    s->form.findChild<QAction *>(QStringLiteral("SpeedInstant"))->trigger();
    s->form.findChild<QAction *>(QStringLiteral("ShowChart"))->trigger();
    auto *chart = s->form.Chart();
    chart->findChild<QTabWidget *>()->setCurrentIndex(pooled ? 0 : 3);
    // --runs: five runs each of 10 to 10000 throws. --class: each
    // pupil's four runs, made as the pupil makes them, copied under
    // their name into the chat (spaces for tabs), and let go of for the
    // next pupil's.
    static const int lengths[] = {10, 100, 1000, 10000};
    static const int pupilLengths[] = {30, 100, 600, 3000};
    static const char *const names[] = {"小明", "小红", "阿杰", "丽丽", "王伟"};
    auto chat = std::make_shared<QString>();
    const auto between = [chat, pupils](int k) {
        if (!pupils || k == 0 || k % 4 != 0)
            return;
        Module1::Runs.SetName(QString::fromUtf8(names[k / 4 - 1]));
        *chat += QStringLiteral("%1 10:%2\n").arg(Module1::Runs.Name()).arg(k, 2, 10, QLatin1Char('0'))
                 + Module1::Runs.Text().replace(QLatin1Char('\t'), QStringLiteral("  ")) + QLatin1Char('\n');
        Module1::Runs.Clear();
        Module1::Runs.SetName(QString());
    };
    const auto done = [s, chat, chart, pooled, pupils] {
        if (pupils) {
            QGuiApplication::clipboard()->setText(*chat);
            // The paste's message, answered.
            QTimer::singleShot(300, &s->app, [] {
                if (QWidget *box = QApplication::activeModalWidget())
                    box->close();
            });
            Button(chart, "PasteRuns")->click();
            if (pooled)
                Button(chart, "SelectAllRuns")->click();
            chart->resize(800, 600);
        } else {
            if (pooled) {
                std::set<std::uint64_t> last;
                for (std::uint64_t run = 16; run <= 20; ++run)
                    last.insert(run);
                chart->findChild<ComparisonView *>()->SetSelected(last);
            }
            chart->resize(640, 480);
        }
        chart->move(0, 0);
        QTimer::singleShot(800, &s->app, [s, chart] { s->Finish(chart); });
    };
    // Twenty runs, one after the other.
    QTimer::singleShot(500, &s->app, [s, between, done, pupils] {
        s->RunInTurn(
            20,
            [s, between, pupils](int k) {
                between(k);
                const int throws = pupils ? pupilLengths[k % 4] : lengths[k / 5];
                s->form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::number(throws));
            },
            [between, done] {
                between(20);
                done();
            });
    });
}

// --live-teacher [--classroom]
void LiveTeacher(Shot &shot)
{
    Shot *s = &shot;
    const bool classroom = s->args.value(3) == QLatin1String("--classroom");
    s->form.findChild<QAction *>(QStringLiteral("ShowChart"))->trigger();
    ChartWindow *chart = s->form.Chart();
    chart->findChild<QTabWidget *>()->setCurrentIndex(3);
    ClassWindow::ListenOn() = QHostAddress(QHostAddress::LocalHost);
    Button(chart, "StartClass")->click();
    auto *server = chart->findChild<ClassServer *>();
    if (!server || !server->IsOpen()) {
        QTimer::singleShot(0, &s->app, [s] { s->app.exit(1); });
        return;
    }
    // Each pupil's program: their own runs, sent once joined.
    static const char *const names[] = {"小明", "小红", "阿杰", "丽丽", "王伟", "陈静",
                                        "刘洋", "张敏", "李娜", "赵磊", "孙悦", "周婷"};
    static std::vector<std::unique_ptr<Module1::RunRecord>> records;
    QRandomGenerator faces(20261231);
    for (const char *name : names) {
        auto *pupil = new ClassClient(&s->app);
        records.push_back(std::make_unique<Module1::RunRecord>());
        Module1::RunRecord *own = records.back().get();
        Module1::RunHistory run;
        for (const int throws : {60, 200, 600}) {
            run.Start(1, throws);
            for (int t = 0; t < throws; ++t)
                run.Record(std::vector<std::int32_t>{std::int32_t(faces.bounded(1, 7))});
            own->Keep(run, Module1::Speed::Instant);
        }
        QObject::connect(pupil, &ClassClient::StateChanged, pupil, [pupil, own] {
            if (pupil->Now() == ClassClient::State::Joined)
                for (const Module1::KeptRun &run : own->Runs())
                    pupil->Send(run);
        });
        pupil->Join(QStringLiteral("127.0.0.1"), server->Port(), server->ClassNumber(), QString::fromUtf8(name));
    }
    // Once every pupil's runs have come (or not in 20 s: no picture).
    QObject::connect(server, &ClassServer::RunKept, server, [s, chart, classroom] {
        if (Module1::Runs.Runs().size() != std::size(names) * 3)
            return;
        Button(chart, "SelectAllRuns")->click();
        if (classroom)
            s->form.findChild<QAction *>(QStringLiteral("Classroom"))->trigger();
        QTimer::singleShot(1200, &s->app, [s, chart] {
            s->TakeScreen(chart);
            s->app.quit();
        });
    });
    QTimer::singleShot(20000, &s->app, [s] { s->app.exit(1); });
}

// --live-pupil
void LivePupil(Shot &shot)
{
    Shot *s = &shot;
    static Module1::RunRecord teachers;
    auto *teacher = new ClassServer(teachers, &s->app);
    if (!teacher->Open(QHostAddress::LocalHost, 0, 0)) {
        QTimer::singleShot(0, &s->app, [s] { s->app.exit(1); });
        return;
    }
    JoinDialog::FindAt() = {QHostAddress(QHostAddress::LocalHost)};
    s->form.findChild<QAction *>(QStringLiteral("SpeedInstant"))->trigger();
    QTimer::singleShot(300, &s->app, [s, teacher] {
        QTimer::singleShot(300, &s->app, [teacher] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>(QStringLiteral("JoinClassNumber"))->setText(QString::number(teacher->ClassNumber()));
            dialog->findChild<QLineEdit *>(QStringLiteral("PupilName"))->setText(QStringLiteral("小明"));
            dialog->findChild<QLineEdit *>(QStringLiteral("TeacherAddress"))->setText(QStringLiteral("127.0.0.1:%1").arg(teacher->Port()));
            dialog->findChild<QPushButton *>(QStringLiteral("Join"))->click();
        });
        s->form.findChild<QAction *>(QStringLiteral("JoinClass"))->trigger();
        // Three runs, one after the other, once joined.
        auto *pupil = s->form.findChild<ClassClient *>();
        if (!pupil) {
            s->app.exit(1);
            return;
        }
        QObject::connect(pupil, &ClassClient::StateChanged, pupil, [s, pupil] {
            if (pupil->Now() != ClassClient::State::Joined)
                return;
            s->RunInTurn(
                3, [s](int k) { s->SetRun(k, QString::number((k + 1) * 100)); },
                [s] {
                    QTimer::singleShot(1000, &s->app, [s] {
                        s->TakeScreen(&s->form);
                        s->app.quit();
                    });
                });
        });
    });
    QTimer::singleShot(20000, &s->app, [s] { s->app.exit(1); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: vorlat-shot OUTPUT.png [--throwing|--after-run|--message-box|--about|--dice-settings|--chart K [--loaded|--mystery|--mean]|--lesson K|--classroom K [--running]|--runs [--pooled]|--class [--pooled]|--live-teacher [--classroom]|--live-pupil|--join]\n");
        return 2;
    }
    const QString mode = args.value(2);
    Module1::Seams::SetClock([] { return std::uint64_t{20261231}; });

    Form1 form;
    Shot shot{app, form, args.at(1), args};
    form.show();

    if (mode == QLatin1String("--throwing") || mode == QLatin1String("--after-run")) {
        ThrowingOrAfterRun(shot, mode == QLatin1String("--throwing"));
    } else if (mode == QLatin1String("--chart") || mode == QLatin1String("--lesson")) {
        ChartOrLesson(shot, mode == QLatin1String("--lesson"));
    } else if (mode == QLatin1String("--classroom")) {
        Classroom(shot);
    } else if (mode == QLatin1String("--runs") || mode == QLatin1String("--class")) {
        RunsOrClass(shot, mode == QLatin1String("--class"));
    } else if (mode == QLatin1String("--live-teacher")) {
        LiveTeacher(shot);
    } else if (mode == QLatin1String("--live-pupil")) {
        LivePupil(shot);
    } else if (mode == QLatin1String("--join")) {
        JoinDialog::FindAt() = {QHostAddress(QHostAddress::LocalHost)};
        shot.PhotographModal([&] { form.findChild<QAction *>(QStringLiteral("JoinClass"))->trigger(); });
    } else if (mode == QLatin1String("--dice-settings")) {
        Module1::DiceLoadings[0] = Loading::OneFace(6, 2);
        Module1::DiceLoadings[1].weights = {1, 1, 1, 1, 1.5, 0.5};
        shot.PhotographModal([&] { form.findChild<QAction *>(QStringLiteral("DiceSettings"))->trigger(); });
    } else if (mode == QLatin1String("--about")) {
        shot.PhotographModal([&] { form.findChild<QAction *>(QStringLiteral("About"))->trigger(); });
    } else if (mode == QLatin1String("--message-box")) {
        form.findChild<QLineEdit *>(QStringLiteral("Text1"))->clear();
        shot.PhotographModal([&] { Button(&form, "Command3")->click(); });
    } else {
        QTimer::singleShot(800, &app, [&] { shot.Finish(&form); });
    }
    app.exec();
    return shot.status;
}
