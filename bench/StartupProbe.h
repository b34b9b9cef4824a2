// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the start-up harnesses measure of a window, in the same way for the program and its floors: how
// long after the launch (a CLOCK_MONOTONIC time in nanoseconds, taken by the caller just before it started
// the process) the window was first exposed, which on X11 is once the server has mapped it, and the first
// paint of it completed. Prints both, in nanoseconds, and ends the process.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class StartupProbe : public QObject {
public:
    explicit StartupProbe(long long launchNs)
        : FLaunchNs(launchNs)
    { }

    /// Watches the window from before it shows.
    void Watch(QWidget* window)
    {
        window->winId(); // its native window, so that its first exposure can be watched
        window->windowHandle()->installEventFilter(this);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && FMappedNs < 0 && static_cast<QWindow*>(watched)->isExposed())
            FMappedNs = Since();
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            // Once the paint cycle that this first paint event belongs to has finished.
            QTimer::singleShot(0, [this] {
                std::printf("%lld %lld\n", FMappedNs, Since());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    long long Since() const
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec - FLaunchNs;
    }

    long long FLaunchNs;
    long long FMappedNs = -1;
    bool FPainted = false;
};

/// Runs `create`'s window under an application of kind `App` and reports its start-up.
template <class App, class Create> int MeasureStartup(int argc, char** argv, long long launchNs, Create create)
{
    App application(argc, argv);
    auto window = create();
    StartupProbe probe(launchNs);
    probe.Watch(window.get());
    window->show();
    return application.exec();
}
