// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program in a real X server: input comes from xdotool as from a person, and what the program
// shows is read from the screen's pixels.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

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

QString Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString Xprop(const QString& window, const QString& property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QColor ScreenPixel(QPoint at)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return screen.pixelColor(at);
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
class Program {
public:
    explicit Program(const QString& locale, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        FProcess.setProcessEnvironment(environment);
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start(QStringLiteral(ZINTABEL_BINARY), arguments);
        FProcess.waitForStarted();
        window = Run({"search", "--sync", "--all", "--onlyvisible", "--pid", QString::number(FProcess.processId()),
                         "--name", "^Zintabel$"})
                     .section(u'\n', 0, 0);
        Focus();
    }
    ~Program()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    QRect Geometry() const
    {
        const QString shell = Run({"getwindowgeometry", "--shell", window});
        auto value = [&](const char* key) {
            const auto match = QRegularExpression(QStringLiteral("%1=(\\d+)").arg(key)).match(shell);
            return match.captured(1).toInt();
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }
    QPoint OnScreen(QPoint inWindow) const { return Geometry().topLeft() + inWindow; }

    void Focus() const { Run({"windowfocus", "--sync", window}); }
    void Click(QPoint inWindow, int button = 1) const
    {
        // No --sync: it waits for a motion that never comes when the pointer is already there. The X
        // server handles the move before the click all the same.
        const QPoint at = OnScreen(inWindow);
        Run({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
    }
    void Type(const QString& text) const { Run({"type", "--delay", "30", text}); }
    void Keys(const QStringList& keys) const
    {
        for (const QString& key : keys) {
            Run({"key", key});
            QTest::qWait(30);
        }
    }
    // Presses on `from`, moves in small steps to `to` and releases there.
    void Drag(QPoint from, QPoint to) const
    {
        const QPoint start = OnScreen(from), end = OnScreen(to);
        Run({"mousemove", QString::number(start.x()), QString::number(start.y()), "mousedown", "1"});
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = start + (end - start) * step / 10;
            Run({"mousemove", QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(40);
        }
        QTest::qWait(100);
        Run({"mouseup", "1"});
    }
    // Clicks a list open and moves its highlight by `steps` (negative: up) before confirming.
    void ChooseInList(QPoint list, int steps) const
    {
        Click(list);
        QTest::qWait(300);
        const QString key = steps < 0 ? QStringLiteral("Up") : QStringLiteral("Down");
        for (int i = 0; i < std::abs(steps); ++i)
            Keys({key});
        Keys({QStringLiteral("Return")});
    }

    QColor Pixel(QPoint inWindow) const { return ScreenPixel(OnScreen(inWindow)); }
    QColor StripeColour(int left) const
    {
        return Pixel(kResistorAt + QPoint(left + 2, kStripeTop + kStripeHeight / 2 - 10));
    }

    int CloseAndWait()
    {
        SendDeleteWindow(window.toUInt());
        if (!FProcess.waitForFinished(10000))
            return -1;
        return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -2;
    }

    QString window;

private:
    QProcess FProcess;
};

const int kSixRingLefts[] = {50, 63, 76, 89, 102, 115};
const QPoint kRingCountList{136, 18};
const QPoint kLanguageList{250, 18};
const QPoint kRingList{88, 162};

QPoint SwatchCentre(int index)
{
    return QPoint(22 + 24 * index + 8, 48);
}

QPoint StripePoint(int left)
{
    return kResistorAt + QPoint(left + 2, 30);
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void startsCentredFixedAndInItsStartState()
    {
        Program program(QStringLiteral("de_DE.UTF-8"), {"-qwindowgeometry", "200x100+0+0", "-reverse", "--ignored"});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect window = program.Geometry();
        QCOMPARE(window.size(), QSize(322, 246));
        QCOMPARE(window.center(), screen.center());
        QCOMPARE(Run({"getwindowname", program.window}), QStringLiteral("Zintabel"));
        const QString hints = Xprop(program.window, QStringLiteral("WM_NORMAL_HINTS"));
        QVERIFY2(hints.contains(QStringLiteral("program specified minimum size: 322 by 246")), qPrintable(hints));
        QVERIFY2(hints.contains(QStringLiteral("program specified maximum size: 322 by 246")), qPrintable(hints));

        for (int index = 0; index < 12; ++index)
            QCOMPARE(program.Pixel(SwatchCentre(index)), kPalette[index]);
        const QColor start[] = {kBlack, kBlack, kBlack, kSilver, kViolet, kOrange};
        for (int band = 0; band < 6; ++band)
            QCOMPARE(program.StripeColour(kSixRingLefts[band]), start[band]);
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
        Program program(locale);
        program.Type(typed);
        const QColor expected[] = {kYellow, kViolet, kBlack, kBrown};
        for (int band = 0; band < 4; ++band)
            QTRY_COMPARE(program.StripeColour(kSixRingLefts[band]), expected[band]);
        program.Keys({QStringLiteral("Return")});
        QTRY_COMPARE(program.StripeColour(kSixRingLefts[0]), kYellow);
    }

    void leftClicksStepEveryRing()
    {
        Program program(QStringLiteral("de_DE.UTF-8"));
        const QColor next[] = {kBrown, kBrown, kBrown, kGold, kBlue, kYellow};
        for (int band = 0; band < 6; ++band) {
            program.Click(StripePoint(kSixRingLefts[band]));
            QTRY_COMPARE(program.StripeColour(kSixRingLefts[band]), next[band]);
        }
    }

    void ringMenuChoosesAnEntry()
    {
        Program program(QStringLiteral("de_DE.UTF-8"));
        const QPoint ring = StripePoint(kSixRingLefts[0]);
        const QImage before = ScreenArea(QRect(program.OnScreen(ring), QSize(60, 60)));
        program.Click(ring, 3);
        QTRY_VERIFY(ScreenArea(QRect(program.OnScreen(ring), QSize(60, 60))) != before); // the menu is open
        QCOMPARE(program.StripeColour(kSixRingLefts[0]), kBlack); // a right click does not step
        program.Keys({"Down", "Down", "Down", "Down", "Return"}); // the fourth item: orange
        QTRY_COMPARE(program.StripeColour(kSixRingLefts[0]), kOrange);
    }

    void ringCountAndLanguage()
    {
        Program program(QStringLiteral("de_DE.UTF-8"));
        const QRect caption(program.OnScreen(QPoint(24, 12)), QSize(86, 13));
        const QImage german = ScreenArea(caption);
        program.ChooseInList(kLanguageList, 1); // english
        QTRY_VERIFY(ScreenArea(caption) != german);

        program.ChooseInList(kRingCountList, -2); // 4 rings
        QTRY_COMPARE(program.StripeColour(76), kWhite); // no third digit
        QCOMPARE(program.StripeColour(70), kBlack); // the second digit moves right
        QCOMPARE(program.StripeColour(90), kSilver); // the multiplier to the third place
        QCOMPARE(program.StripeColour(110), kViolet); // the tolerance to the fourth
        QCOMPARE(program.StripeColour(117), kWhite); // and no coefficient ring
        QCOMPARE(program.Pixel(QPoint(250, 218)), program.Pixel(QPoint(250, 240))); // coefficient list hidden
    }

    void swatchClickColoursTheSelectedRing()
    {
        Program program(QStringLiteral("de_DE.UTF-8"));
        program.ChooseInList(kRingCountList, -2); // 4 rings
        QTRY_COMPARE(program.StripeColour(76), kWhite);
        program.ChooseInList(kRingList, 2); // the third ring: the multiplier
        QTest::qWait(200);
        program.Click(SwatchCentre(2)); // red
        QTRY_COMPARE(program.StripeColour(90), kRed);
    }

    void swatchDragIsAcceptedOrRefusedByColour()
    {
        Program program(QStringLiteral("de_DE.UTF-8"));
        program.Drag(SwatchCentre(10), StripePoint(kSixRingLefts[3])); // gold onto the multiplier
        QTRY_COMPARE(program.StripeColour(kSixRingLefts[3]), kGold);
        program.Drag(SwatchCentre(10), StripePoint(kSixRingLefts[0])); // gold onto a digit: refused
        QTest::qWait(300);
        QCOMPARE(program.StripeColour(kSixRingLefts[0]), kBlack);
        program.Drag(SwatchCentre(6), StripePoint(kSixRingLefts[0])); // blue onto a digit
        QTRY_COMPARE(program.StripeColour(kSixRingLefts[0]), kBlue);
        QCOMPARE(program.StripeColour(kSixRingLefts[3]), kGold);
    }

    void closingEndsWithExitCodeZero()
    {
        Program program(QStringLiteral("de_DE.UTF-8"));
        program.Type(QStringLiteral("47"));
        QCOMPARE(program.CloseAndWait(), 0);
    }

    void twoCopiesRunSideBySide()
    {
        Program left(QStringLiteral("de_DE.UTF-8"));
        Program right(QStringLiteral("de_DE.UTF-8"));
        QVERIFY(left.window != right.window);
        Run({"windowmove", "--sync", left.window, "0", "0"});
        Run({"windowmove", "--sync", right.window, "400", "0"});
        right.Focus();
        right.Type(QStringLiteral("220"));
        QTRY_COMPARE(right.StripeColour(kSixRingLefts[0]), kRed);
        QCOMPARE(left.StripeColour(kSixRingLefts[0]), kBlack);
        QCOMPARE(left.CloseAndWait(), 0);
        QCOMPARE(right.StripeColour(kSixRingLefts[1]), kRed);
        QCOMPARE(right.CloseAndWait(), 0);
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
