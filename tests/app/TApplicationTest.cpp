// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: its error display around every handler, and the run of the main window.
#include "TApplication.h"

#include "../ui/FormDriver.h"

#include <QPushButton>
#include <QSignalSpy>

#include <stdexcept>

namespace {

// A button whose click handler fails the first time.
class FailingButton : public QPushButton {
public:
    // Counts mouse releases that the base class has finished handling, including the one that
    // throws.
    int clicks = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base class runs first, so `clicked` is emitted before the throw and the signal spy
        // counts the failing click too.
        QPushButton::mouseReleaseEvent(event);
        if (++clicks == 1)
            throw std::runtime_error("Zugriffsverletzung bei Adresse 0");
    }
};

} // namespace

class TApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void titleAndIcon()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Zintabel"));
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        // The pixel positions below hold for a 32 by 32 picture; without that size,
        // `QIcon::pixmap` could return a smaller one.
        QVERIFY(sizes.contains(QSize(32, 32)));
        const QImage icon = QApplication::windowIcon().pixmap(QSize(32, 32)).toImage();
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0); // transparent background
        QCOMPARE(icon.pixelColor(6, 10), QColor(0, 0, 255)); // the body's outline
        QCOMPARE(icon.pixelColor(10, 15), QColor(255, 0, 0)); // the first ring
    }

    void anErrorInAHandlerIsShownAndTheLoopGoesOn()
    {
        FailingButton button;
        QSignalSpy clicked(&button, &QPushButton::clicked);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kWindowPatience));
        // In place before the click, so that it is there when the error box opens.
        ModalBoxCloser closer;
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(closer.seen.size(), 1, kWindowPatience);
        QCOMPARE(closer.seen[0].title, QStringLiteral("Zintabel"));
        // The exception text has no full stop; the box shows it with one added.
        QCOMPARE(closer.seen[0].text, QStringLiteral("Zugriffsverletzung bei Adresse 0."));
        QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(button.clicks, 2);
        QCOMPARE(clicked.count(), 2);
        // Still the one box from the first click: the second release makes `clicks` 2 and throws
        // nothing.
        QCOMPARE(closer.seen.size(), 1);
    }

    void anErrorWhileTheWindowIsBuiltEndsTheRunWithCodeOne()
    {
        ModalBoxCloser closer;
        // The return type is spelled out because a lambda that only throws would be deduced as
        // returning void.
        const int code
            = qobject_cast<TApplication*>(QCoreApplication::instance())->Run([&]() -> std::unique_ptr<QWidget> {
                  throw std::runtime_error("Ressource TForm1 nicht gefunden");
              });
        QCOMPARE(code, 1);
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen[0].text, QStringLiteral("Ressource TForm1 nicht gefunden."));
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void closingTheWindowEndsTheRunWithCodeZero()
    {
        QWidget* window = nullptr;
        // Captured by reference, so the timer reads the pointer when it fires, after the builder
        // below has set it, not the null of now.
        QTimer::singleShot(50, [&] { window->close(); });
        const int code = qobject_cast<TApplication*>(QCoreApplication::instance())->Run([&] {
            auto widget = std::make_unique<TForm1>();
            window = widget.get();
            return widget;
        });
        QCOMPARE(code, 0);
    }
};

int main(int argc, char** argv)
{
    // Built by hand, since `QTEST_MAIN` would create a plain `QApplication` and the casts to
    // `TApplication` in the tests would give null.
    TApplication application(argc, argv);
    TApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TApplicationTest.moc"
