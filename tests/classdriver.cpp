// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a class, driven through its windows as a teacher or a
// pupil drives it, for tst_classlive: one process a machine. It says what
// happens on its output, a line each, and takes commands on its input.
//
//   vorlat-classdriver teacher
//     says  "open NUMBER PORT", "joined N", "kept NUMBER NAME"
//     takes "remove NAME", "end" (下课), "record" (its 复制各轮 text, then
//           "end-record"), "pool" (every run added up: "pool DIE THROWS
//           C1..C6" a die, then "pool-name NAME"), "quit" (the main window
//           closed)
//   vorlat-classdriver pupil HOST:PORT CLASS NAME RUNS SEED [--then-quit]
//     joins through 加入课堂… (HOST:PORT "find": the class of that number
//     among those found on the loopback address), then throws RUNS runs (dice and throws drawn
//     from SEED) at 立即完成;
//     says  "joined NAME", "delivered OWN", "refused OWN WHY", "out WHY",
//           "threw N" after each batch of runs
//     takes "throw N", "leave", "rejoin", "record", "quit"; with --then-quit,
//     once its runs have all reached the teacher, says its record and ends

#include "core/module1.h"
#include "core/runrecord.h"
#include "net/classclient.h"
#include "net/classserver.h"
#include "tests/support/controls.h"
#include "tests/support/run.h"
#include "ui/chart/chartwindow.h"
#include "ui/class/classwindow.h"
#include "ui/class/joindialog.h"
#include "ui/class/pupilwindow.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

using namespace Module1;

namespace {

void Say(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Answers the next modal message box with button.
void AnswerNextBox(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, qApp, [button] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

void SayRecord()
{
    for (const QString &line : Runs.Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        Say(line);
    Say(QStringLiteral("end-record"));
}

class Teacher : public QObject {
public:
    explicit Teacher(Form1 &main) : main_(main)
    {
        ClassWindow::ListenOn() = QHostAddress(QHostAddress::LocalHost);
        Controls::Find<QAction>(&main, "ShowChart")->trigger();
        ChartWindow *chart = main.Chart();
        Controls::Find<QPushButton>(chart, "StartClass")->click();
        window_ = Controls::Find<ClassWindow>(chart, "ClassWindow");
        server_ = Controls::Find<ClassServer>(window_, "ClassServer");
        connect(server_, &ClassServer::Changed, this, [this] {
            if (server_->Joined() != joined_)
                Say(QStringLiteral("joined %1").arg(joined_ = server_->Joined()));
        });
        connect(server_, &ClassServer::RunKept, this, [](std::uint64_t number) {
            Say(QStringLiteral("kept %1 %2").arg(number).arg(Runs.Find(number)->name));
        });
        Say(QStringLiteral("open %1 %2").arg(server_->ClassNumber()).arg(server_->Port()));
    }

    void Command(const QString &command, const QString &argument)
    {
        if (command == QLatin1String("remove")) {
            auto *pupils = Controls::Find<QTreeWidget>(window_, "ClassPupils");
            const QList<QTreeWidgetItem *> found = pupils->findItems(argument, Qt::MatchExactly, 0);
            if (found.isEmpty()) {
                Say(QStringLiteral("no-pupil %1").arg(argument));
                return;
            }
            pupils->setCurrentItem(found.front());
            AnswerNextBox(QMessageBox::Yes);
            Controls::Find<QPushButton>(window_, "RemovePupil")->click();
            Say(QStringLiteral("removed %1").arg(argument));
        } else if (command == QLatin1String("end")) {
            Controls::Find<QPushButton>(window_, "EndClass")->click();
            Say(QStringLiteral("ended"));
        } else if (command == QLatin1String("record")) {
            SayRecord();
        } else if (command == QLatin1String("pool")) {
            std::set<std::uint64_t> all;
            for (const KeptRun &run : Runs.Runs())
                all.insert(run.number);
            const RunPool pool = Runs.Pool(all);
            for (int s = 0; s < pool.dice; ++s) {
                QStringList cells{QString::number(s + 1), QString::number(pool.throws[std::size_t(s)])};
                for (const std::int64_t count : pool.counts[std::size_t(s)])
                    cells << QString::number(count);
                Say(QStringLiteral("pool ") + cells.join(QLatin1Char(' ')));
            }
            Say(QStringLiteral("pool-name ") + PoolName(all));
        } else if (command == QLatin1String("quit")) {
            main_.close();
        }
    }

private:
    Form1 &main_;
    ClassWindow *window_ = nullptr;
    ClassServer *server_ = nullptr;
    int joined_ = 0;
};

class Pupil : public QObject {
public:
    Pupil(Form1 &main, const QStringList &arguments) : main_(main), random_(arguments.value(4).toUInt())
    {
        JoinDialog::FindAt() = {QHostAddress(QHostAddress::LocalHost)};
        QTimer::singleShot(0, qApp, [arguments] {
            QWidget *dialog = QApplication::activeModalWidget();
            Controls::Find<QLineEdit>(dialog, "PupilName")->setText(arguments.value(2));
            if (arguments.value(0) != QLatin1String("find")) {
                Controls::Find<QLineEdit>(dialog, "JoinClassNumber")->setText(arguments.value(1));
                Controls::Find<QLineEdit>(dialog, "TeacherAddress")->setText(arguments.value(0));
                Controls::Find<QPushButton>(dialog, "Join")->click();
                return;
            }
            // Once finding has ended: the class of that number, or none.
            auto *found = Controls::Find<QListWidget>(dialog, "FoundClasses");
            auto *again = Controls::Find<QPushButton>(dialog, "FindAgain");
            auto *look = new QTimer(dialog);
            connect(look, &QTimer::timeout, dialog, [=] {
                if (!again->isEnabled())
                    return;
                look->stop();
                for (int row = 0; row < found->count(); ++row)
                    if (found->item(row)->text().endsWith(QLatin1Char(' ') + arguments.value(1))) {
                        Say(QStringLiteral("found %1").arg(found->item(row)->text()));
                        found->setCurrentRow(row);
                        Controls::Find<QPushButton>(dialog, "Join")->click();
                        return;
                    }
                Say(QStringLiteral("not-found %1").arg(found->count()));
                static_cast<QDialog *>(dialog)->reject();
            });
            look->start(50);
        });
        Controls::Find<QAction>(&main, "JoinClass")->trigger();
        window_ = main.findChild<PupilWindow *>(QStringLiteral("PupilWindow"));
        if (!window_) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); });
            return;
        }
        auto *client = window_->findChild<ClassClient *>();
        connect(client, &ClassClient::StateChanged, this, [this, client, runs = arguments.value(3).toInt()] {
            if (client->Now() != ClassClient::State::Joined)
                return;
            Say(QStringLiteral("joined %1").arg(client->Name()));
            if (!thrown_) {
                thrown_ = true;
                QTimer::singleShot(0, this, [this, runs] { Throw(runs); });
            }
        });
        const bool thenQuit = arguments.value(5) == QLatin1String("--then-quit");
        connect(client, &ClassClient::Delivered, this, [this, client, thenQuit](std::uint64_t own) {
            Say(QStringLiteral("delivered %1").arg(own));
            if (thenQuit && threw_ && client->Waiting() == 0) {
                SayRecord();
                main_.close();
            }
        });
        connect(client, &ClassClient::Refused, this,
                [](std::uint64_t own, const QString &why) { Say(QStringLiteral("refused %1 %2").arg(own).arg(why)); });
        connect(client, &ClassClient::Out, this, [](const QString &why) { Say(QStringLiteral("out ") + why); });
        Controls::Find<QAction>(&main, "SpeedInstant")->trigger();
    }

    void Throw(int runs)
    {
        for (int k = 0; k < runs; ++k) {
            Controls::Find<QComboBox>(&main_, "Combo1")->setCurrentIndex(int(random_.bounded(MaxDice)));
            Controls::Find<QLineEdit>(&main_, "Text1")->setText(QString::number(1 + random_.bounded(300)));
            RunFixture::DuringRun(main_, [](Form2 &run) { Controls::Find<QPushButton>(&run, "Command2")->click(); });
        }
        Say(QStringLiteral("threw %1").arg(runs));
        threw_ = true;
    }

    void Command(const QString &command, const QString &argument)
    {
        if (command == QLatin1String("throw"))
            Throw(argument.toInt());
        else if (command == QLatin1String("leave"))
            Controls::Find<QPushButton>(window_, "LeaveClass")->click();
        else if (command == QLatin1String("rejoin"))
            Controls::Find<QPushButton>(window_, "Rejoin")->click();
        else if (command == QLatin1String("record"))
            SayRecord();
        else if (command == QLatin1String("quit"))
            main_.close();
    }

private:
    Form1 &main_;
    PupilWindow *window_ = nullptr;
    QRandomGenerator random_;
    bool thrown_ = false;
    bool threw_ = false;   // the first runs all thrown
};

// The program driven until its main window closes; what QApplication::exec
// returned.
int Drive(QApplication &app, const QStringList &arguments)
{
    Form1 main;
    main.show();
    std::unique_ptr<Teacher> teacher;
    std::unique_ptr<Pupil> pupil;
    if (arguments.value(0) == QLatin1String("teacher"))
        teacher = std::make_unique<Teacher>(main);
    else
        pupil = std::make_unique<Pupil>(main, arguments.mid(1));
    // Commands, a line each, read beside the windows' thread and done on it
    // (none once the windows have closed: nothing takes them then).
    std::thread([&app, &teacher, &pupil] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString text = QString::fromUtf8(line).trimmed();
            QMetaObject::invokeMethod(&app, [text, &teacher, &pupil] {
                const QString command = text.section(QLatin1Char(' '), 0, 0);
                const QString argument = text.section(QLatin1Char(' '), 1);
                if (teacher)
                    teacher->Command(command, argument);
                else
                    pupil->Command(command, argument);
            }, Qt::QueuedConnection);
        }
    }).detach();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.value(0);
    if (mode != QLatin1String("teacher") && !(mode == QLatin1String("pupil") && arguments.size() >= 6)) {
        std::fputs("usage: vorlat-classdriver teacher | pupil HOST:PORT CLASS NAME RUNS SEED [--then-quit]\n", stderr);
        return 2;
    }
    const int status = Drive(app, arguments);
    // Ended without exit()'s flushing of every stream, which would wait for
    // the lock of the input that the reading thread holds (glibc 2.41 takes
    // it there).
    std::fflush(stdout);
    std::_Exit(status);
}
