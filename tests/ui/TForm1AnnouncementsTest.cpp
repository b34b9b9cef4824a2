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
            heard << Plain(announcement.at(0).toString());
        return heard;
    }

    QTimer* TypingPause() const
    {
        for (QTimer* timer : ui->speaker->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (timer->interval() == TFormSpeaker::kTypingPauseMs)
                return timer;
        return nullptr;
    }

    // Down on the closed list, as a keyboard user steps through it.
    void StepList(const char* name) const
    {
        QComboBox* list = ui->List(name);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }

    void Do(const QString& action) const
    {
        if (action == u"tolerance list")
            ui->Choose("InpToleranz", 1);
        else if (action == u"colour list")
            ui->Choose("InpColor", 1);
        else if (action == u"tolerance Down")
            StepList("InpToleranz");
        else if (action == u"colour Down")
            StepList("InpColor");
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
        else if (action == u"Ctrl+3")
            QTest::keyClick(ui->ValueBox(), Qt::Key_3, Qt::ControlModifier);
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
        // Picked in the opened list, the entry is what the screen reader has just said.
        QTest::newRow("a tolerance picked: the reading without it") << "tolerance list" << QStringList{"0 Ohm, 15 ppm"};
        QTest::newRow("a colour picked") << "colour list" << QStringList{"1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        // On the closed list, Qt 6.4 gives the screen reader nothing to say: the entry comes first.
        QTest::newRow("a tolerance stepped to: its entry, then the reading without it")
            << "tolerance Down" << QStringList{"plus minus 0,25 Prozent, 0 Ohm, 15 ppm"};
        QTest::newRow("a colour stepped to")
            << "colour Down" << QStringList{"Braun, 1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("a ring: its name and colour") << "ring list" << QStringList{"Ring 4, Multiplikator, Silber"};
        QTest::newRow("the ring count") << "ring count"
                                        << QStringList{"Widerstand, 5 Ringe, 0 Ohm, plus minus 0,1 Prozent"};
        QTest::newRow("a ring clicked: the ring, then the reading")
            << "ring click" << QStringList{"Ring 2, zweite Ziffer, Braun, 0,1 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        QTest::newRow("a swatch") << "swatch"
                                  << QStringList{"Ring 1, erste Ziffer, Rot, 2 Ohm, plus minus 0,1 Prozent, 15 ppm"};
        // From the value side: the reading, then the rings to look for.
        QTest::newRow("Up") << "Up"
                            << QStringList{"0,1 Ohm, plus minus 0,1 Prozent, 15 ppm. Ringe, Schwarz, Braun, Schwarz, "
                                           "Silber, Violett, Orange"};
        QTest::newRow("Ctrl+R that cannot turn: why not")
            << "Ctrl+R" << QStringList{"Andersherum gelesen, kein Farbcode. Nur diese Lesart ist möglich"};
        QTest::newRow("Ctrl+1") << "Ctrl+1"
                                << QStringList{"1 Ohm, plus minus 0,1 Prozent, 15 ppm. Ringe, Braun, Schwarz, Schwarz, "
                                               "Silber, Violett, Orange"};
        QTest::newRow("Ctrl+3 with no such suggestion") << "Ctrl+3" << QStringList{"Kein Vorschlag"};
        QTest::newRow("Return changes nothing") << "Return" << QStringList{};
    }
    void eachActionIsHeardOnce()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QSignalSpy spy(ui->speaker->Announcer(), &TAnnouncer::Announced);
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
        QSignalSpy spy(ui->speaker->Announcer(), &TAnnouncer::Announced);
        QTest::keyClick(ui->ValueBox(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Heard(spy),
            QStringList{QStringLiteral("Umgedreht. 120 Ohm, plus minus 1 Prozent. Beide Lesarten sind "
                                       "Normwerte, auf den breiteren Abstand vor dem Toleranzring "
                                       "achten oder nachmessen")});
    }

    // Not at every keystroke: once typing pauses, or at once on Return; leaving the box drops it, as the
    // screen reader then speaks of the control that has the focus.
    void aTypedValueIsHeardOnceTypingPauses()
    {
        QSignalSpy spy(ui->speaker->Announcer(), &TAnnouncer::Announced);
        ui->Type(Local("4,7k"));
        QCOMPARE(Heard(spy), QStringList{});
        QVERIFY(TypingPause()->isActive());
        QTRY_COMPARE(Heard(spy),
            QStringList{Local("4,7 Kiloohm, plus minus 0,1 Prozent, 15 ppm. Ringe, Gelb, Violett, Schwarz, Braun, "
                              "Violett, Orange")});
        QVERIFY(!TypingPause()->isActive());
    }

    void returnSpeaksATypedValueAtOnce()
    {
        QSignalSpy spy(ui->speaker->Announcer(), &TAnnouncer::Announced);
        ui->Type(Local("470"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QCOMPARE(Heard(spy),
            QStringList{Local("470 Ohm, plus minus 0,1 Prozent, 15 ppm. Ringe, Gelb, Violett, Schwarz, Schwarz, "
                              "Violett, Orange")});
        QVERIFY(!TypingPause()->isActive()); // and not again after the pause
    }

    void leavingTheBoxDropsATypedValue()
    {
        QSignalSpy spy(ui->speaker->Announcer(), &TAnnouncer::Announced);
        ui->Type(Local("470"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Tab);
        QCOMPARE(Heard(spy), QStringList{});
        QVERIFY(!TypingPause()->isActive());
    }

    // A screen reader hears the announcer as a notification in a status bar, which it speaks as it
    // appears, without naming the role.
    void theAnnouncerIsANotificationInAStatusBar()
    {
        TAnnouncer* announcer = ui->speaker->Announcer();
        QAccessibleInterface* statusBar = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(statusBar->role(), QAccessible::StatusBar);
        QCOMPARE(statusBar->childCount(), 1);
        QAccessibleInterface* notification = statusBar->child(0);
        QCOMPARE(notification->role(), QAccessible::Notification);
        ui->ClickStripe(0);
        QCoreApplication::sendPostedEvents();
        const QString heard = Local("Ring 1, erste Ziffer, Braun, 1 Ohm, plus minus 0,1 Prozent, 15 ppm");
        QCOMPARE(notification->text(QAccessible::Name), heard);
        QVERIFY(!announcer->isVisible()); // nothing shows
        // The bar bears the last announcement too, and comes first in the window, where a screen reader's
        // search for the status bar ends: its command to read the status bar says it again.
        QCOMPARE(statusBar->text(QAccessible::Name), heard);
        QCOMPARE(QAccessible::queryAccessibleInterface(ui->form.get())->indexOfChild(statusBar), 0);
    }

    // Without assistive technology no text for the ear is built and nothing is announced; as soon as one
    // listens, the texts are there.
    void nothingIsBuiltForNobody()
    {
        QSignalSpy spy(ui->speaker->Announcer(), &TAnnouncer::Announced);
        const QString before = ui->ValueBox()->accessibleDescription();
        QAccessible::setActive(false);
        ui->Type(Local("4,7k"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QTest::keyClick(ui->ValueBox(), Qt::Key_Up);
        QCOMPARE(Heard(spy), QStringList{});
        QCOMPARE(ui->ValueBox()->accessibleDescription(), before);
        QAccessible::setActive(true);
        QVERIFY2(Plain(ui->ValueBox()->accessibleDescription()).startsWith(Local("4,75 Kiloohm")),
            qPrintable(ui->ValueBox()->accessibleDescription()));
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1AnnouncementsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1AnnouncementsTest.moc"
