// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program in a real X server: input comes from xdotool as from a person, and what the program
// shows is read from the screen's pixels.
#include "ContrastRatio.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cmath>
#include <memory>

namespace {

// Colours as the screen shows them.
const QColor kBlack(0, 0, 0), kBrown(181, 145, 70), kRed(255, 0, 0), kOrange(249, 188, 4), kYellow(255, 255, 0),
    kGreen(0, 255, 0), kBlue(0, 0, 255), kViolet(215, 0, 215), kGrey(128, 128, 128), kWhite(255, 255, 255),
    kGold(209, 200, 84), kSilver(221, 221, 204);
const QColor kPalette[]
    = {kBlack, kBrown, kRed, kOrange, kYellow, kGreen, kBlue, kViolet, kGrey, kWhite, kGold, kSilver};

constexpr QPoint kResistorAt{16, 60};
constexpr int kStripeTop = 11, kStripeHeight = 57;

// How long a state may take to appear before a test gives up on it. Generous, because the suite
// also runs under the sanitizers on a loaded machine, where a first paint can take seconds.
constexpr int kPatience = 30000;

QString Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(kPatience);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString Xprop(const QString& window, const QString& property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
    process.waitForFinished(kPatience);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QColor ScreenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

QImage ScreenArea(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// Asks the window to close, as a window manager does for its close button.
void SendDeleteWindow(quint32 window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    auto atom = [connection](const char* name) {
        const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip, so that the server has passed the message on before this connection closes.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

// One running copy of the program and its window.
//
// The program handles its X events in the order the server delivers them, and the server shows its
// drawing in the order it was sent. So a state seen on the screen also shows everything the program did
// before it: a popup that has appeared, or a drag picture that has gone, proves that the input before
// it has been handled and painted. The tests wait for such states, never for a length of time.
class Program {
public:
    // Started in `folder`, where given: the file dialog of a new user opens there.
    explicit Program(const QString& locale, const QStringList& arguments = {}, const QString& folder = {})
    {
        if (!folder.isEmpty())
            FProcess.setWorkingDirectory(folder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Settings of its own, as on a new user's machine: the file dialog starts without the history and
        // the last folder of earlier runs, and the user's own settings stay untouched.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FSettings.path());
        FProcess.setProcessEnvironment(environment);
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start(QStringLiteral(ZINTABEL_BINARY), arguments);
        FProcess.waitForStarted(kPatience);
    }
    ~Program()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(kPatience);
        }
    }

    // The window is mapped, has the keyboard focus and shows its first paint; false after kPatience.
    [[nodiscard]] bool WaitUntilReady()
    {
        if (!WaitFor([this] { return !(window = MainWindow()).isEmpty(); }))
            return Failed("no window of the program became visible");
        FOrigin = Geometry().topLeft();
        // The whole window is painted and sent in one pass, so the last swatch shows that pass.
        if (!WaitFor([this] { return Pixel(QPoint(22 + 24 * 11 + 8, 48)) == QColor(221, 221, 204); }))
            return Failed("the window was mapped but shows no silver swatch: it was never painted");
        Run({"windowfocus", window});
        if (!WaitFor([this] { return Run({"getwindowfocus"}) == window; }))
            return Failed("the window did not get the keyboard focus");
        return true;
    }
    QString failure;

    QRect Geometry() const
    {
        const QString shell = Run({"getwindowgeometry", "--shell", window});
        auto value = [&](const char* key) {
            const auto match = QRegularExpression(QStringLiteral("%1=(\\d+)").arg(key)).match(shell);
            return match.captured(1).toInt();
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }
    QPoint OnScreen(QPoint inWindow) const { return FOrigin + inWindow; }
    void MoveTo(QPoint at)
    {
        Run({"windowmove", window, QString::number(at.x()), QString::number(at.y())});
        if (WaitFor([&] { return Geometry().topLeft() == at; }))
            FOrigin = at;
    }

    // Popup menus, opened lists and the picture of a drag are windows of their own.
    int OpenPopups() const { return static_cast<int>(VisibleWindows().size()) - 1; }
    [[nodiscard]] bool WaitForPopups(int count) const
    {
        return WaitFor([&] { return OpenPopups() == count; });
    }

    void Focus() const
    {
        Run({"windowfocus", window});
        WaitFor([this] { return Run({"getwindowfocus"}) == window; });
    }
    void Click(QPoint inWindow, int button = 1) const
    {
        // No --sync: it waits for a motion that never comes when the pointer is already there. The X
        // server handles the move before the click all the same.
        const QPoint at = OnScreen(inWindow);
        Run({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
    }
    void Type(const QString& text) const { Run({"type", "--delay", "30", text}); }
    void Keys(const QStringList& keys) const { Run(QStringList{"key"} + keys); }
    // Presses on `from`, moves until the drag has begun, then on to `to`, and releases there; returns
    // once the drag has ended, which is after the drop was handled.
    [[nodiscard]] bool Drag(QPoint from, QPoint to) const
    {
        const QPoint start = OnScreen(from), end = OnScreen(to);
        Run({"mousemove", QString::number(start.x()), QString::number(start.y()), "mousedown", "1"});
        Run({"mousemove", QString::number(start.x() + 3), QString::number(start.y() + 3)});
        if (!WaitForPopups(1))
            return false; // the drag picture never appeared
        for (int step = 1; step <= 5; ++step) {
            const QPoint at = start + (end - start) * step / 5;
            Run({"mousemove", QString::number(at.x()), QString::number(at.y())});
        }
        Run({"mouseup", "1"});
        return WaitForPopups(0);
    }
    // Clicks a list open, moves its highlight by `steps` (negative: up) and confirms; returns once the
    // list has closed again.
    [[nodiscard]] bool ChooseInList(QPoint list, int steps) const
    {
        Click(list);
        if (!WaitForPopups(1))
            return false;
        const QString key = steps < 0 ? QStringLiteral("Up") : QStringLiteral("Down");
        Keys(QStringList(std::abs(steps), key) << QStringLiteral("Return"));
        return WaitForPopups(0);
    }

    QColor Pixel(QPoint inWindow) const { return ScreenPixel(OnScreen(inWindow)); }
    QColor StripeColour(int left) const
    {
        return Pixel(kResistorAt + QPoint(left + 2, kStripeTop + kStripeHeight / 2 - 10));
    }

    // The exit code, -1 when the program had not ended after kPatience, -2 when it crashed.
    int CloseAndWait()
    {
        SendDeleteWindow(window.toUInt());
        if (!FProcess.waitForFinished(kPatience))
            return -1;
        return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -2;
    }

    QString window;

    // Where the keyboard is, and which windows of the program show: what a failed test reports.
    QString KeyboardReport() const
    {
        const QString focus = Run({"getwindowfocus"});
        QStringList shown;
        for (const QString& each : VisibleWindows())
            shown << QStringLiteral("\"%1\"").arg(Run({"getwindowname", each}));
        return QStringLiteral("keyboard on window %1 \"%2\"; shown: %3")
            .arg(focus, Run({"getwindowname", focus}), shown.join(QStringLiteral(", ")));
    }

    /// Whether the program has mapped a library whose file name holds `name`.
    bool HasLoaded(const QString& name) const
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(FProcess.processId()));
        return maps.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(maps.readAll()).contains(name);
    }

    /// The program's visible windows whose title matches `pattern`.
    QString WindowsNamed(const QString& pattern) const { return Search({QStringLiteral("--name"), pattern}); }

private:
    template <class Condition> static bool WaitFor(Condition condition)
    {
        QDeadlineTimer deadline(kPatience);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    bool Failed(const char* what)
    {
        failure = QString::fromLatin1(what);
        return false;
    }
    QString Search(const QStringList& conditions) const
    {
        return Run(QStringList{"search", "--all", "--onlyvisible", "--pid", QString::number(FProcess.processId())}
            + conditions);
    }
    QString MainWindow() const { return Search({"--name", "^Zintabel$"}).section(u'\n', 0, 0); }
    QStringList VisibleWindows() const { return Search({}).split(u'\n', Qt::SkipEmptyParts); }

    QTemporaryDir FSettings;
    QProcess FProcess;
    QPoint FOrigin;
};

// Another program on the same desktop: a file manager to drag a file from, or an image viewer that has
// copied an image.
class Peer {
public:
    Peer(const QString& what, const QString& file)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        FProcess.setProcessEnvironment(environment);
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start(QStringLiteral(ZINTABEL_DESKTOP_PEER), {what, file});
        FProcess.waitForStarted(kPatience);
    }
    ~Peer()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(kPatience);
        }
    }
    // Its window, once it shows; empty after kPatience.
    QString Window() const
    {
        QString window;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                window = Run(
                    {"search", "--onlyvisible", "--pid", QString::number(FProcess.processId()), "--name", "^Peer$"})
                             .section(u'\n', 0, 0);
                return !window.isEmpty();
            },
            kPatience));
        return window;
    }
    // Presses on its window, and drags from there to `to` on the screen, where it lets go; false when its
    // window never showed.
    [[nodiscard]] bool DragTo(QPoint to)
    {
        const QString window = Window();
        if (window.isEmpty())
            return false;
        const QString shell = Run({"getwindowgeometry", "--shell", window});
        auto value = [&](const char* key) {
            return QRegularExpression(QStringLiteral("%1=(\\d+)").arg(key)).match(shell).captured(1).toInt();
        };
        const QPoint start(value("X") + value("WIDTH") / 2, value("Y") + value("HEIGHT") / 2);
        Run({"mousemove", QString::number(start.x()), QString::number(start.y()), "mousedown", "1"});
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = start + (to - start) * step / 8;
            Run({"mousemove", QString::number(at.x()), QString::number(at.y())});
        }
        // A few moves more over the target, as a hand makes them, so that the target has answered the drag
        // before it is let go.
        for (int step = 1; step <= 3; ++step)
            Run({"mousemove", QString::number(to.x() + step), QString::number(to.y())});
        Run({"mouseup", "1"});
        return true;
    }

private:
    QProcess FProcess;
};

const int kSixRingLefts[] = {50, 63, 76, 89, 102, 115};
const int kFourRingLefts[] = {50, 70, 90, 110};
const QPoint kRingCountList{136, 18};
const QPoint kLanguageList{250, 18};
const QPoint kRingList{88, 162};
const QPoint kTurnButtonCentre = kResistorAt + QPoint(280, 60);

QPoint SwatchCentre(int index)
{
    return QPoint(22 + 24 * index + 8, 48);
}

QPoint StripePoint(int left)
{
    return kResistorAt + QPoint(left + 2, 30);
}

// A photo of a 47 kOhm part, yellow violet orange gold, rendered into `folder`.
QString RenderedPhotoOf47k(const QTemporaryDir& folder)
{
    const QString photo = folder.filePath(QStringLiteral("47k.jpg"));
    QProcess::execute(QStringLiteral(ZINTABEL_RENDER_PHOTO), {photo, "77003", "4", "7", "3", "10"});
    return photo;
}

// Presses Return in the photo window until the 47 kOhm reading is taken (Return does nothing while the
// photo is still being read), then waits for all four rings to show it.
bool TakeThe47kWithReturn(const Program& program)
{
    if (!QTest::qWaitFor(
            [&] {
                program.Keys({QStringLiteral("Return")});
                return program.StripeColour(kFourRingLefts[0]) == kYellow;
            },
            kPatience))
        return false;
    const QColor taken[] = {kYellow, kViolet, kOrange, kGold};
    for (int ring = 0; ring < 4; ++ring)
        if (!QTest::qWaitFor([&] { return program.StripeColour(kFourRingLefts[ring]) == taken[ring]; }, kPatience))
            return false;
    return true;
}

} // namespace

// Starts the program and waits until it is ready for input, or fails the test with the reason.
#define START(program, ...)                                                                                            \
    Program program(__VA_ARGS__);                                                                                      \
    QVERIFY2(program.WaitUntilReady(), qPrintable(program.failure))

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void startsCentredFixedAndInItsStartState()
    {
        START(program, QStringLiteral("de_DE.UTF-8"), {"-qwindowgeometry", "200x100+0+0", "-reverse", "--ignored"});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect window = program.Geometry();
        QCOMPARE(window.size(), QSize(322, 246));
        QCOMPARE(window.center(), screen.center());
        QCOMPARE(Run({"getwindowname", program.window}), QStringLiteral("Zintabel"));
        const QString hints = Xprop(program.window, QStringLiteral("WM_NORMAL_HINTS"));
        QVERIFY2(hints.contains(QStringLiteral("program specified minimum size: 322 by 246")), qPrintable(hints));
        QVERIFY2(hints.contains(QStringLiteral("program specified maximum size: 322 by 246")), qPrintable(hints));

        for (int index = 0; index < 12; ++index)
            QTRY_COMPARE_WITH_TIMEOUT(program.Pixel(SwatchCentre(index)), kPalette[index], kPatience);
        const QColor start[] = {kBlack, kBlack, kBlack, kSilver, kViolet, kOrange};
        for (int band = 0; band < 6; ++band)
            QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[band]), start[band], kPatience);
    }

    void typingChangesTheRings_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "4,7k";
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "4.7k";
    }
    void typingChangesTheRings()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        START(program, locale);
        program.Type(typed);
        const QColor expected[] = {kYellow, kViolet, kBlack, kBrown};
        for (int band = 0; band < 4; ++band)
            QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[band]), expected[band], kPatience);
        program.Keys({QStringLiteral("Down")}); // the next lower E192 value, 4,64 k
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[1]), kBlue, kPatience);
        QCOMPARE(program.StripeColour(kSixRingLefts[2]), kYellow);
    }

    void leftClicksStepEveryRing()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        const QColor next[] = {kBrown, kBrown, kBrown, kGold, kBlue, kYellow};
        for (int band = 0; band < 6; ++band) {
            program.Click(StripePoint(kSixRingLefts[band]));
            QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[band]), next[band], kPatience);
        }
    }

    void ringMenuChoosesAnEntry()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        program.Click(StripePoint(kSixRingLefts[0]), 3);
        QVERIFY2(program.WaitForPopups(1), "the ring's menu did not open");
        // The press came before the menu, so a step would show by now.
        QCOMPARE(program.StripeColour(kSixRingLefts[0]), kBlack);
        program.Keys({"Down", "Down", "Down", "Down", "Return"}); // the fourth item: orange
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[0]), kOrange, kPatience);
    }

    void ringCountAndLanguage()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        const QRect caption(program.OnScreen(QPoint(24, 12)), QSize(86, 13));
        const QImage german = ScreenArea(caption);
        QVERIFY2(program.ChooseInList(kLanguageList, 1), "the language list did not open and close"); // english
        QTRY_VERIFY_WITH_TIMEOUT(ScreenArea(caption) != german, kPatience);

        QVERIFY2(program.ChooseInList(kRingCountList, -2), "the ring-count list did not open and close"); // 4
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(76), kWhite, kPatience); // no third digit
        QCOMPARE(program.StripeColour(70), kBlack); // the second digit moves right
        QCOMPARE(program.StripeColour(90), kSilver); // the multiplier to the third place
        QCOMPARE(program.StripeColour(110), kViolet); // the tolerance to the fourth
        QCOMPARE(program.StripeColour(117), kWhite); // and no coefficient ring
        // The coefficient list is hidden once the stripes have moved, in a paint of its own.
        QTRY_COMPARE_WITH_TIMEOUT(program.Pixel(QPoint(250, 218)), program.Pixel(QPoint(250, 240)), kPatience);
    }

    void swatchClickColoursTheSelectedRing()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(program.ChooseInList(kRingCountList, -2), "the ring-count list did not open and close"); // 4
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(76), kWhite, kPatience);
        QVERIFY2(program.ChooseInList(kRingList, 2), "the ring list did not open and close"); // the multiplier
        program.Click(SwatchCentre(2)); // red
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(90), kRed, kPatience);
    }

    void swatchDragIsAcceptedOrRefusedByColour()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(program.Drag(SwatchCentre(10), StripePoint(kSixRingLefts[3])), "no drag"); // gold onto the multiplier
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[3]), kGold, kPatience);
        QVERIFY2(program.Drag(SwatchCentre(10), StripePoint(kSixRingLefts[0])), "no drag"); // gold onto a digit
        // The drag has ended, so its drop has been handled and painted: the refusal shows now.
        QCOMPARE(program.StripeColour(kSixRingLefts[0]), kBlack);
        QVERIFY2(program.Drag(SwatchCentre(6), StripePoint(kSixRingLefts[0])), "no drag"); // blue onto a digit
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[0]), kBlue, kPatience);
        QCOMPARE(program.StripeColour(kSixRingLefts[3]), kGold);
    }

    void ctrlRAndTheButtonTurnTheResistorRound()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        program.Type(QStringLiteral("120")); // brown red black black violet orange
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[1]), kRed, kPatience);
        program.Keys({QStringLiteral("ctrl+r")}); // orange violet black black red brown
        const QColor turned[] = {kOrange, kViolet, kBlack, kBlack, kRed, kBrown};
        for (int band = 0; band < 6; ++band)
            QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[band]), turned[band], kPatience);
        program.Click(kTurnButtonCentre);
        const QColor back[] = {kBrown, kRed, kBlack, kBlack, kViolet, kOrange};
        for (int band = 0; band < 6; ++band)
            QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[band]), back[band], kPatience);
    }

    // A white ring on the white body: its inside is white, its outline stands out at 3 : 1 or more.
    void aWhiteRingShowsItsOutline()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        program.Type(QStringLiteral("99")); // white white black gold
        QTRY_COMPARE_WITH_TIMEOUT(program.StripeColour(kSixRingLefts[1]), kWhite, kPatience);
        QCOMPARE(program.StripeColour(kSixRingLefts[0]), kWhite);
        for (const int edge : {kSixRingLefts[0], kSixRingLefts[0] + 4, kSixRingLefts[1], kSixRingLefts[1] + 4}) {
            const QColor outline = program.Pixel(kResistorAt + QPoint(edge, 40));
            QVERIFY2(ContrastWithWhite(outline) >= 3.0, qPrintable(outline.name()));
        }
    }

    // A photo picked with Ctrl+O is read in the photo window beside the main window; Return takes its
    // reading into the rings and closes the window.
    void photoPickedWithCtrlOIsTakenWithReturn()
    {
        QTemporaryDir folder;
        RenderedPhotoOf47k(folder);
        // The dialog opens in the folder the program was started in, and the user picks the photo there by
        // its name. (A whole path typed makes the dialog change folder as it goes, and on a loaded machine
        // it may do so after the name was typed, and clear it.)
        START(program, QStringLiteral("de_DE.UTF-8"), {}, folder.path());
        // The photo window is "Foto – Zintabel"; the file dialog starts with "Foto" too, but ends in "öffnen".
        const auto photoWindowShows
            = [&] { return !program.WindowsNamed(QStringLiteral("^Foto .*Zintabel$")).isEmpty(); };
        const auto photoWindowHasKeyboard = [&] {
            const QString window = program.WindowsNamed(QStringLiteral("^Foto .*Zintabel$"));
            return !window.isEmpty() && Run({"getwindowfocus"}) == window;
        };
        // Empty once the photo window has the keyboard; otherwise the step that failed.
        const auto openPhoto = [&]() -> QString {
            program.Keys({QStringLiteral("ctrl+o")});
            // Typed only once the dialog has the keyboard, or the first letters go elsewhere.
            const auto dialogHasKeyboard = [&] {
                const QString dialog = program.WindowsNamed(QStringLiteral("Widerstands"));
                return !dialog.isEmpty() && Run({"getwindowfocus"}) == dialog;
            };
            if (!QTest::qWaitFor(dialogHasKeyboard, kPatience))
                return QStringLiteral("the file dialog never had the keyboard; ") + program.KeyboardReport();
            program.Type(QStringLiteral("47k.jpg"));
            // The first Return may only close the list of matching names that the dialog offers while typing.
            for (int attempt = 0; attempt < 3; ++attempt) {
                program.Keys({QStringLiteral("Return")});
                if (QTest::qWaitFor(photoWindowHasKeyboard, kPatience / 3))
                    return {};
            }
            return QStringLiteral("after three Returns the photo window %1; %2")
                .arg(photoWindowShows() ? QStringLiteral("showed without the keyboard")
                                        : QStringLiteral("had not shown"),
                    program.KeyboardReport());
        };
        const QString failure = openPhoto();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(TakeThe47kWithReturn(program), "Return did not put yellow, violet, orange and gold on the rings");
        QVERIFY(QTest::qWaitFor([&] { return !photoWindowShows(); }, kPatience));
        QCOMPARE(program.CloseAndWait(), 0);
    }

    void photoDroppedFromAFileManagerIsShownAndEscLeavesTheRings()
    {
        QTemporaryDir folder;
        const QString photo = RenderedPhotoOf47k(folder);
        START(program, QStringLiteral("de_DE.UTF-8"));
        QList<QColor> before;
        for (const int left : kSixRingLefts)
            before << program.StripeColour(left);
        Peer fileManager(QStringLiteral("drag"), photo);
        QVERIFY2(fileManager.DragTo(program.OnScreen(StripePoint(200))), "the file manager's drag did not end");
        const auto photoWindow = [&] { return program.WindowsNamed(QStringLiteral("^Foto .*Zintabel$")); };
        QVERIFY2(QTest::qWaitFor([&] { return !photoWindow().isEmpty(); }, kPatience), "no photo window showed");
        // A drop leaves the keyboard where it was; the person clicks into the window that opened.
        Run({"windowfocus", photoWindow()});
        QVERIFY(QTest::qWaitFor([&] { return Run({"getwindowfocus"}) == photoWindow(); }, kPatience));
        program.Keys({QStringLiteral("Escape")});
        QVERIFY(QTest::qWaitFor([&] { return photoWindow().isEmpty(); }, kPatience));
        for (std::size_t ring = 0; ring < std::size(kSixRingLefts); ++ring)
            QCOMPARE(program.StripeColour(kSixRingLefts[ring]), before[static_cast<qsizetype>(ring)]);
        QCOMPARE(program.CloseAndWait(), 0);
    }

    void imageCopiedInAViewerIsPastedWithCtrlVAndTakenWithReturn()
    {
        QTemporaryDir folder;
        const QString photo = RenderedPhotoOf47k(folder);
        Peer viewer(QStringLiteral("copy"), photo);
        QVERIFY2(!viewer.Window().isEmpty(), "the viewer never showed, so the clipboard holds no image");
        START(program, QStringLiteral("de_DE.UTF-8"));
        // The photo reader, and OpenCV with it, comes with the first photo.
        QVERIFY(!program.HasLoaded(QStringLiteral("libopencv_core")));
        program.Keys({QStringLiteral("ctrl+v")});
        const auto photoWindowHasKeyboard = [&] {
            const QString window = program.WindowsNamed(QStringLiteral("^Foto .*Zintabel$"));
            return !window.isEmpty() && Run({"getwindowfocus"}) == window;
        };
        QVERIFY2(QTest::qWaitFor(photoWindowHasKeyboard, kPatience), "no photo window took the keyboard");
        QVERIFY2(TakeThe47kWithReturn(program), "Return did not put yellow, violet, orange and gold on the rings");
        QVERIFY(program.HasLoaded(QStringLiteral("zintabel-reader.so")));
        QCOMPARE(program.CloseAndWait(), 0);
    }

    void closingEndsWithExitCodeZero()
    {
        START(program, QStringLiteral("de_DE.UTF-8"));
        program.Type(QStringLiteral("47"));
        QCOMPARE(program.CloseAndWait(), 0);
    }

    void twoCopiesRunSideBySide()
    {
        START(left, QStringLiteral("de_DE.UTF-8"));
        START(right, QStringLiteral("de_DE.UTF-8"));
        QVERIFY(left.window != right.window);
        left.MoveTo(QPoint(0, 0));
        right.MoveTo(QPoint(400, 0));
        right.Focus();
        right.Type(QStringLiteral("220"));
        QTRY_COMPARE_WITH_TIMEOUT(right.StripeColour(kSixRingLefts[1]), kRed, kPatience);
        QCOMPARE(right.StripeColour(kSixRingLefts[0]), kRed);
        left.Focus();
        left.Type(QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(left.StripeColour(kSixRingLefts[0]), kBrown, kPatience);
        QCOMPARE(left.StripeColour(kSixRingLefts[1]), kBlack); // only what this copy was given
        QCOMPARE(left.CloseAndWait(), 0);
        QCOMPARE(right.StripeColour(kSixRingLefts[1]), kRed);
        QCOMPARE(right.CloseAndWait(), 0);
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
