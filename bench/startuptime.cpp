#include "startuptime.h"

#include "resulttable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

namespace StartUpTime
{

namespace
{

// A virtual X server, and a connection to it that hears of every window
// mapped on its screen.
class Display
{
public:
    Display()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        server_.setProgram(QStringLiteral("Xvfb"));
        // Xvfb writes the number of the free display it took into a file.
        const QString numberFile = folder_.filePath(QStringLiteral("display"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        server_.setStandardOutputFile(numberFile);
        server_.start();
        for (int wait = 0; wait < 100 && name_.isEmpty(); ++wait) {
            QThread::msleep(50);
            QFile file(numberFile);
            const QByteArray number =
                file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray();
            if (number.endsWith('\n'))
                name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        }
        if (name_.isEmpty())
            return;
        connection_ = xcb_connect(name_.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
        ready_ = true;
    }

    ~Display()
    {
        if (connection_)
            xcb_disconnect(connection_);
        server_.kill();
        server_.waitForFinished();
    }

    bool ready() const { return ready_; }

    // Milliseconds from starting the command until its first window is
    // mapped; -1 when none comes within ten seconds.
    double timeToFirstWindow(const QString &program, const QStringList &arguments)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), name_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // A home of its own: no journal left behind, no settings of the user.
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder_.filePath("data"));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder_.path());
        QElapsedTimer clock;
        clock.start();
        child.start(program, arguments);
        double took = -1;
        const int fd = xcb_get_file_descriptor(connection_);
        while (took < 0 && clock.elapsed() < 10000) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && took < 0)
                    took = double(clock.nsecsElapsed()) / 1e6;
                free(event);
            }
            pollfd waiting{fd, POLLIN, 0};
            if (took < 0)
                poll(&waiting, 1, 100);
        }
        child.kill();
        child.waitForFinished();
        return took;
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString name_;
    xcb_connection_t *connection_ = nullptr;
    bool ready_ = false;
};

} // namespace

Figures measure(const QString &program, const QStringList &emptyWindow, int runs)
{
    Display display;
    if (!display.ready())
        return {};
    std::vector<double> programTimes;
    std::vector<double> emptyTimes;
    // Each started once before the timing, so that both start from a warm disk cache.
    display.timeToFirstWindow(program, {});
    display.timeToFirstWindow(emptyWindow.first(), emptyWindow.mid(1));
    for (int run = 0; run < runs; ++run) {
        programTimes.push_back(display.timeToFirstWindow(program, {}));
        emptyTimes.push_back(display.timeToFirstWindow(emptyWindow.first(), emptyWindow.mid(1)));
    }
    return {ResultTable::median(programTimes), ResultTable::median(emptyTimes)};
}

int showEmptyWindow(int argc, char **argv)
{
    QApplication application(argc, argv);
    // A main window as Qt makes one, with nothing of its own: a menu bar with
    // one menu, and one line of text (Qt reads the system's fonts before it
    // shows a window with any text at all).
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Tallowmere")));
    window.show();
    return application.exec();
}

} // namespace StartUpTime
