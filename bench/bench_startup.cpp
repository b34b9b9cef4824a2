// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up harness: builds the program's main window or one of two baselines of the same size, shows
// it, and reports how long after the launch (a CLOCK_MONOTONIC time in nanoseconds, taken by the caller
// just before it started this process) the first paint of the window completed.
//   bench_startup window|text|empty LAUNCH_NS
// "text" is the floor of any Qt window that shows text: the window's font, a caption, a drop-down list
// and a line edit, nothing else. "empty" is a bare widget that loads no font at all.
#include "TApplication.h"
#include "TForm1.h"
#include "TFormSpeaker.h"
#include "TPhotoIntake.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Reports once the paint cycle that the window's first paint event belongs to has finished.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long launchNs)
        : FLaunchNs(launchNs)
    { }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FSeen) {
            FSeen = true;
            QTimer::singleShot(0, [this] {
                std::printf("%lld\n", NowNs() - FLaunchNs);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    long long FLaunchNs;
    bool FSeen = false;
};

std::unique_ptr<QWidget> Empty()
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(322, 246);
    return window;
}

std::unique_ptr<QWidget> TextFloor()
{
    std::unique_ptr<QWidget> window = Empty();
    window->setFont(TForm1::WindowFont());
    auto* caption = new QLabel(QStringLiteral("Widerstand: 0 Ohm +- 0,1%  15 ppm"), window.get());
    caption->setGeometry(24, 184, 273, 13);
    auto* list = new QComboBox(window.get());
    list->addItem(QStringLiteral("Deutsch"));
    list->setGeometry(200, 8, 100, 21);
    auto* box = new QLineEdit(QStringLiteral("0"), window.get());
    box->setGeometry(24, 208, 97, 21);
    return window;
}

template <class App> int Measure(int argc, char** argv, long long launchNs, std::unique_ptr<QWidget> (*create)())
{
    App application(argc, argv);
    std::unique_ptr<QWidget> window = create();
    FirstPaint firstPaint(launchNs);
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const long long launchNs = std::atoll(argv[2]);
    const std::string_view kind = argv[1];
    if (kind == "window")
        return Measure<TApplication>(argc, argv, launchNs, [] {
            // As the program makes it: the window, what it says to a screen reader, where photos come in
            // (and with it OpenCV, loaded at start).
            auto form = std::make_unique<TForm1>();
            new TFormSpeaker(form.get());
            new TPhotoIntake(form.get());
            return std::unique_ptr<QWidget>(std::move(form));
        });
    if (kind == "text")
        return Measure<QApplication>(argc, argv, launchNs, TextFloor);
    if (kind == "empty")
        return Measure<QApplication>(argc, argv, launchNs, Empty);
    return 2;
}
