// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Likely misreadings in the tooltips of the readout and the value box, and Ctrl+1 to Ctrl+3 that take
// them, driven through the real window.
#include "FormDriver.h"
#include "SpokenText.h"
#include "TApplication.h"

namespace {

// Lines as the accessible description says them: a sentence each.
QString Spoken(const QString& lines, int language)
{
    QStringList sentences;
    for (const QString& line : lines.split(u'\n'))
        sentences << ForSpeech(line, language);
    return sentences.join(QStringLiteral(". "));
}

} // namespace

class TForm1MisreadingsTest : public FormTestCase {
    Q_OBJECT

    // 5 rings at 1 %, then the value typed and left as typed.
    void TypeAtOnePercent(const QString& typed) const
    {
        ui->Choose("InpAnzRinge", 1);
        ui->Choose("InpToleranz", 3);
        ui->Type(Local(typed));
    }

    // Counts the resistor's notifications from now on, passing each on to the window.
    void CountChanges()
    {
        FChanges = 0;
        TResistance* resistor = ui->Resistance();
        resistor->OnChange = [this, notify = resistor->OnChange] {
            ++FChanges;
            notify();
        };
    }

    QList<int> Rings() const
    {
        QList<int> entries;
        for (int band = 0; band < 5; ++band)
            entries << ui->Resistance()->GetBandIndex(band);
        return entries;
    }

    int FChanges = 0;

private slots:
    void tooltipNamesTheMisreadings_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lines");
        QTest::newRow("German") << 0
                                << "Mögliche Verwechslungen (übernehmen mit Strg+1 oder Strg+2):\n"
                                   "Ring 2 Rot statt Braun: 8,2 kOhm +- 1% (E12)\n"
                                   "Ring 1 Weiss statt Grau: 9,1 kOhm +- 1% (E24)";
        QTest::newRow("English") << 1
                                 << "Possible misreadings (apply with Ctrl+1 or Ctrl+2):\n"
                                    "Ring 2 red instead of brown: 8,2 kOhm +- 1% (E12)\n"
                                    "Ring 1 white instead of gray: 9,1 kOhm +- 1% (E24)";
        QTest::newRow("French") << 2
                                << "Confusions possibles (corriger avec Ctrl+1 ou Ctrl+2) :\n"
                                   "Anneau 2 rouge et non brun : 8,2 kOhm +- 1% (E12)\n"
                                   "Anneau 1 blanc et non gris : 9,1 kOhm +- 1% (E24)";
    }
    void tooltipNamesTheMisreadings()
    {
        QFETCH(int, language);
        QFETCH(QString, lines);
        ui->Choose("InpLanguage", language);
        TypeAtOnePercent("8,1k"); // grey brown black brown brown: no standard value
        for (const QWidget* described :
            {static_cast<QWidget*>(ui->Child<QLabel>("OutValues")), static_cast<QWidget*>(ui->ValueBox())})
            QVERIFY2(
                Flat(ui->ToolTip(described)).endsWith(u' ' + Flat(Local(lines))), qPrintable(ui->ToolTip(described)));
        // For the ear the readout has them; the value box, heard at every focus, keeps to the reading.
        const QString readout = ui->Child<QLabel>("OutValues")->accessibleDescription();
        QVERIFY2(readout.endsWith(Spoken(Local(lines), language)), qPrintable(readout));
        QVERIFY2(!ui->ValueBox()->accessibleDescription().contains(Spoken(Local(lines), language).left(20)),
            qPrintable(ui->ValueBox()->accessibleDescription()));
    }

    void noMisreadingsForAStandardValue()
    {
        TypeAtOnePercent("8,2k");
        QVERIFY2(
            !ui->ToolTip(ui->ValueBox()).contains(QStringLiteral("verlesen")), qPrintable(ui->ToolTip(ui->ValueBox())));
        QVERIFY(!ui->ToolTip(ui->ValueBox()).contains(QStringLiteral("Strg+1")));
    }

    // Three misreadings: the heading names all three keys.
    void headingNamesAKeyForEachMisreading()
    {
        TypeAtOnePercent("101"); // brown black brown black brown
        QVERIFY2(
            Flat(ui->ToolTip(ui->ValueBox())).contains(QStringLiteral("(übernehmen mit Strg+1, Strg+2 oder Strg+3):")),
            qPrintable(ui->ToolTip(ui->ValueBox())));
    }

    // Ctrl+1 and Ctrl+2 set the ring of that misreading, wherever the focus is, as one change; the box
    // then shows the value as after any change that does not come from typing.
    void ctrlDigitTakesAMisreading_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("rings");
        QTest::addColumn<QString>("box");
        QTest::newRow("Ctrl+1 in the value box")
            << "InpValue" << int(Qt::Key_1) << QList<int>{8, 2, 0, 3, 3} << "8,2 k";
        QTest::newRow("Ctrl+2 in the value box")
            << "InpValue" << int(Qt::Key_2) << QList<int>{9, 1, 0, 3, 3} << "9,1 k";
        QTest::newRow("Ctrl+1 in the colour list")
            << "InpColor" << int(Qt::Key_1) << QList<int>{8, 2, 0, 3, 3} << "8,2 k";
    }
    void ctrlDigitTakesAMisreading()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QList<int>, rings);
        QFETCH(QString, box);
        TypeAtOnePercent("8,1k");
        auto* control = ui->form->findChild<QWidget*>(focus);
        control->setFocus();
        CountChanges();
        QTest::keyClick(control, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(FChanges, 1);
        QCOMPARE(Rings(), rings);
        QCOMPARE(ui->ValueBox()->text(), Local(box));
        QCOMPARE(ui->List("InpColor")->currentIndex(), rings[0]); // the list shows ring 1
    }

    void ctrlDigitWithoutSuchAMisreadingDoesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::newRow("a standard value has none") << "8,2k" << int(Qt::Key_1);
        QTest::newRow("two misreadings, Ctrl+3") << "8,1k" << int(Qt::Key_3);
    }
    void ctrlDigitWithoutSuchAMisreadingDoesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        TypeAtOnePercent(typed);
        const QList<int> before = Rings();
        CountChanges();
        QTest::keyClick(ui->ValueBox(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(FChanges, 0);
        QCOMPARE(Rings(), before);
        QCOMPARE(ui->ValueBox()->text(), Local(typed)); // as typed: nothing refreshed it
    }

    // A suggestion and the part it leads to name the same series: the coarsest that is made at 1 %.
    void takenMisreadingKeepsItsSeries()
    {
        TypeAtOnePercent("11,4k");
        QVERIFY2(Flat(ui->ToolTip(ui->ValueBox())).contains(Local("Ring 2 Grün statt Braun: 15,4 kOhm +- 1% (E48)")),
            qPrintable(ui->ToolTip(ui->ValueBox())));
        QTest::keyClick(ui->ValueBox(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(ui->ValueBox()->text(), Local("15,4 k"));
        QVERIFY2(Flat(ui->ToolTip(ui->ValueBox())).contains(QStringLiteral(" Normwert der Reihe E48 ")),
            qPrintable(ui->ToolTip(ui->ValueBox())));
    }

    // Held down, the key repeats; the misreading is taken once, and the next one is not taken after it.
    void heldCtrlOneTakesOnce()
    {
        TypeAtOnePercent("101"); // the first misreading is 102 Ohm, a standard value, which has none
        QLineEdit* box = ui->ValueBox();
        CountChanges();
        QTest::simulateEvent(box, true, Qt::Key_1, Qt::ControlModifier, QString(), false);
        for (int repeat = 0; repeat < 3; ++repeat)
            QTest::simulateEvent(box, true, Qt::Key_1, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(box, false, Qt::Key_1, Qt::ControlModifier, QString(), false);
        QCOMPARE(FChanges, 1);
        QCOMPARE(Rings(), (QList<int>{1, 0, 2, 2, 3}));
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1MisreadingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1MisreadingsTest.moc"
