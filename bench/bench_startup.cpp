// Start-up harness: builds either the program's main window or, as the baseline, an empty widget of the
// same size, shows it, and reports how long after the launch (a CLOCK_MONOTONIC time in nanoseconds,
// taken by the caller just before it started this process) the first paint of the window completed.
//   bench_startup window|baseline LAUNCH_NS
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>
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

template <class App, class Window> int Measure(int argc, char** argv, long long launchNs)
{
    App application(argc, argv);
    auto window = std::make_unique<Window>();
    if constexpr (std::is_same_v<Window, QWidget>)
        window->setFixedSize(322, 246);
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
    if (std::string_view(argv[1]) == "window")
        return Measure<TApplication, TForm1>(argc, argv, launchNs);
    return Measure<QApplication, QWidget>(argc, argv, launchNs);
}
