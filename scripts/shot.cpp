// Shows the main window on the real display and saves what the screen shows
// of it as a PNG. With --example-run the window first shows the results of a
// fixed run of 2 dice and 40 throws.

#include "core/module1.h"
#include "ui/main/form1.h"
#include "tests/runfixture.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vorlat-shot OUTPUT.png [--example-run]\n");
        return 2;
    }
    const QString output = args.at(1);

    Form1 form;
    if (args.contains(QStringLiteral("--example-run"))) {
        // Faces 1 to 6 of each die; every die adds up to 40.
        RunFixture::LoadRun(2, 40, {{8, 5, 7, 6, 9, 5}, {6, 8, 5, 7, 4, 10}});
        form.PublishRun();
    }
    form.show();

    int status = 1;
    QTimer::singleShot(800, &app, [&] {
        const QRect frame = form.frameGeometry();
        const QPixmap shot = form.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                       frame.height());
        status = shot.save(output) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
