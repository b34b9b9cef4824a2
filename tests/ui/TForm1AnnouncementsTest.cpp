// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears after a change the user made, driven through the real window: the entry
// chosen and the new reading, once per action, a typed value once typing pauses.
#include "FormDriver.h"
#include "TAnnouncer.h"
#include "TApplication.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTimer>

class TForm1AnnouncementsTest : public FormTestCase {
    Q_OBJECT

    // What was announced since the spy was made, once the events that caused it have been handled.
    static QStringList Heard(QSignalSpy& spy)
    {
        QCoreApplication::sendPostedEvents();
        QStringList heard;
        for (const QList<QVariant>& announcement : spy)
            heard << announcement.at(0).toString();
        return heard;
    }

    QTimer* TypingPause() const
    {
        for (QTimer* timer : ui->form->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (timer->interval() == TForm1::kTypingPauseMs)
                return timer;
        return nullptr;
    }

    void Do(const QString& action) const
    {
        if (action == u"tolerance list")
            ui->Choose("InpToleranz", 1);
        else if (action == u"colour list")
            ui->Choose("InpColor", 1);
        else if (action == u"ring list")
            ui->Choose("InpRing", 3);
        else if (action == u"ring count")
            ui->Choose("InpAnzRinge", 1);
        else if (action == u"ring click")
            ui->ClickStripe(1);
        else if (action == u"swatch")
            QTest::mouseClick(ui->form->findChildren<TMyShape*>(Qt::FindDirectChildrenOnly)[2], Qt::LeftButton);
        else if (action == u"Up")
            QTest::keyClick(ui->ValueBox(), Qt::Key_Up);
        else if (action == u"Ctrl+R")
            QTest::keyClick(ui->ValueBox(), Qt::Key_R, Qt::ControlModifier);
        else if (action == u"Ctrl+1")
            QTest::keyClick(ui->ValueBox(), Qt::Key_1, Qt::ControlModifier);
        else if (action == u"Return")
            QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        else
            QFAIL(qPrintable(action));
    }

private slots:
    // The window starts with 0 Ohm at 0,1 % on six rings, ring 1 chosen in the ring list.
    void eachActionIsHeardOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a tolerance: its entry, then the reading without it")
            << "tolerance list" << QStringList{"plus minus 0,25 Prozent, 0 Ohm, 15 ppm"};
        QTest::newRow("a colour") << "colour list" << QStringList{"Braun, 1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("a ring: its name and colour") << "ring list" << QStringList{"Ring 4, Multiplikator, Silber"};
        QTest::newRow("the ring count") << "ring count"
                                        << QStringList{"Widerstand, 5 Ringe, 0 Ohm, plus minus 0,1 Prozent"};
        QTest::newRow("a ring clicked: the ring, then the reading")
            << "ring click" << QStringList{"Ring 2, zweite Ziffer, Braun, 0,1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("a swatch") << "swatch"
                                  << QStringList{"Ring 1, erste Ziffer, Rot, 2 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("Up") << "Up" << QStringList{"0,1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("Ctrl+R that cannot turn: why not")
            << "Ctrl+R" << QStringList{"Andersherum gelesen, kein Farbcode. nur diese Lesart ist möglich"};
        QTest::newRow("Ctrl+1") << "Ctrl+1"
                                << QStringList{"Ring 1, erste Ziffer, Braun, 1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("Return changes nothing") << "Return" << QStringList{};
    }
    void eachActionIsHeardOnce()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QSignalSpy spy(ui->form->Announcer(), &TAnnouncer::Announced);
        Do(action);
        for (QString& text : heard)
            text = Local(text);
        QCOMPARE(Heard(spy), heard);
    }

    void ctrlRThatTurnsSpeaksTheNewReading()
    {
        ui->Choose("InpAnzRinge", 1);
        ui->Choose("InpToleranz", 3);
        ui->Type(Local("10k"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QSignalSpy spy(ui->form->Announcer(), &TAnnouncer::Announced);
        QTest::keyClick(ui->ValueBox(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Heard(spy), QStringList{QStringLiteral("120 Ohm, plus minus 1 Prozent")});
    }

    // Not at every keystroke: once typing pauses, or at once on Return; leaving the box drops it, as the
    // screen reader then speaks of the control that has the focus.
    void aTypedValueIsHeardOnceTypingPauses()
    {
        QSignalSpy spy(ui->form->Announcer(), &TAnnouncer::Announced);
        ui->Type(Local("4,7k"));
        QCOMPARE(Heard(spy), QStringList{});
        QVERIFY(TypingPause()->isActive());
        QTRY_COMPARE(Heard(spy), QStringList{Local("4,7 Kiloohm, plus minus 0,1 Prozent, 15 ppm")});
        QVERIFY(!TypingPause()->isActive());
    }

    void returnSpeaksATypedValueAtOnce()
    {
        QSignalSpy spy(ui->form->Announcer(), &TAnnouncer::Announced);
        ui->Type(Local("470"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QCOMPARE(Heard(spy), QStringList{Local("470 Ohm, plus minus 0,1 Prozent, 15 ppm")});
        QVERIFY(!TypingPause()->isActive()); // and not again after the pause
    }

    void leavingTheBoxDropsATypedValue()
    {
        QSignalSpy spy(ui->form->Announcer(), &TAnnouncer::Announced);
        ui->Type(Local("470"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Tab);
        QCOMPARE(Heard(spy), QStringList{});
        QVERIFY(!TypingPause()->isActive());
    }

    // A screen reader hears the announcer as a notification in a status bar, which it speaks as it
    // appears, without naming the role.
    void theAnnouncerIsANotificationInAStatusBar()
    {
        TAnnouncer* announcer = ui->form->Announcer();
        QAccessibleInterface* statusBar = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(statusBar->role(), QAccessible::StatusBar);
        QCOMPARE(statusBar->childCount(), 1);
        QAccessibleInterface* notification = statusBar->child(0);
        QCOMPARE(notification->role(), QAccessible::Notification);
        ui->ClickStripe(0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(notification->text(QAccessible::Name),
            Local("Ring 1, erste Ziffer, Braun, 1 Ohm, plus minus 0,1 Prozent, 15 ppm"));
        QVERIFY(!announcer->isVisible()); // nothing shows
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1AnnouncementsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1AnnouncementsTest.moc"
