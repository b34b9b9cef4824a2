// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Up and Down in the value box step through the standard series, and the readout and the value box
// name the tolerance range and the series in their tooltip: driven through the real window.
#include "FormDriver.h"
#include "TApplication.h"

class TForm1StandardValuesTest : public FormTestCase {
    Q_OBJECT

    // Whether a tooltip starts with these lines: the range and the standard values come first, then the
    // other end.
    static bool StartsWith(const QWidget* widget, const QString& lines)
    {
        return Flat(widget->toolTip()).startsWith(Flat(lines) + u' ');
    }

    QList<int> Rings() const
    {
        QList<int> entries;
        for (int band = 0; band < 4; ++band)
            entries << ui->Resistance()->GetBandIndex(band);
        return entries;
    }

private slots:
    void upAndDownStepThroughTheSeries_data()
    {
        QTest::addColumn<int>("countEntry"); // 4, 5 or 6 rings
        QTest::addColumn<int>("tolerance"); // entry of the tolerance list
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keys"); // U and D
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("rings"); // bands 0 to 3
        QTest::addColumn<QString>("readout");
        QTest::newRow("between members, Down") << 2 << 5 << "4,83k"
                                               << "D"
                                               << "4,7 k" << QList<int>{4, 7, 0, 3} << "4,7 kOhm";
        QTest::newRow("between members, Down, Up") << 2 << 5 << "4,83k"
                                                   << "DU"
                                                   << "5,1 k" << QList<int>{5, 1, 0, 3} << "5,1 kOhm";
        QTest::newRow("member, Up") << 2 << 5 << "4,7k"
                                    << "U"
                                    << "5,1 k" << QList<int>{5, 1, 0, 3} << "5,1 kOhm";
        QTest::newRow("member, Down") << 1 << 5 << "4,7k"
                                      << "D"
                                      << "4,3 k" << QList<int>{4, 3, 0, 3} << "4,3 kOhm";
        QTest::newRow("E96 at 1 %") << 2 << 3 << "4,83k"
                                    << "UU"
                                    << "4,99 k" << QList<int>{4, 9, 9, 3} << "4,99 kOhm";
        // At 1 % the E24 values are made too: a step visits them between the E96 values.
        QTest::newRow("E24 value at 1 %, Up") << 1 << 3 << "220"
                                              << "U"
                                              << "221 " << QList<int>{2, 2, 1, 2} << "221 Ohm";
        QTest::newRow("E24 value at 1 %, Down") << 1 << 3 << "220"
                                                << "D"
                                                << "215 " << QList<int>{2, 1, 5, 2} << "215 Ohm";
        QTest::newRow("E96 value at 1 %, Up to E24") << 1 << 3 << "237"
                                                     << "U"
                                                     << "240 " << QList<int>{2, 4, 0, 2} << "240 Ohm";
        QTest::newRow("E12 across a decade, 4 rings") << 0 << 6 << "100"
                                                      << "D"
                                                      << "82 " << QList<int>{8, 2, 0, 2} << "82 Ohm";
        QTest::newRow("4 rings go no finer than E24") << 0 << 0 << "4,83k"
                                                      << "U"
                                                      << "5,1 k" << QList<int>{5, 1, 0, 4} << "5,1 kOhm";
        QTest::newRow("Up at the top end") << 2 << 5 << "9100M"
                                           << "U"
                                           << "9100M" << QList<int>{9, 1, 0, 9} << "9100 MOhm";
        // From the value the box shows, not from the two digits the rings keep of it.
        QTest::newRow("4 rings, Down from what was typed") << 0 << 5 << "4,75k"
                                                           << "D"
                                                           << "4,7 k" << QList<int>{4, 7, 0, 4} << "4,7 kOhm";
        QTest::newRow("4 rings, Up from what was typed") << 0 << 5 << "4,65k"
                                                         << "U"
                                                         << "4,7 k" << QList<int>{4, 7, 0, 4} << "4,7 kOhm";
        QTest::newRow("no number in the box: from the rings") << 2 << 5 << "k"
                                                              << "U"
                                                              << "0,1 " << QList<int>{0, 1, 0, 0} << "0,1 Ohm";
        QTest::newRow("Down at the bottom end") << 2 << 5 << "0,1"
                                                << "D"
                                                << "0,1" << QList<int>{0, 1, 0, 0} << "0,1 Ohm";
    }
    void upAndDownStepThroughTheSeries()
    {
        QFETCH(int, countEntry);
        QFETCH(int, tolerance);
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        QFETCH(QList<int>, rings);
        QFETCH(QString, readout);
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(Local(typed));
        for (QChar key : keys)
            QTest::keyClick(ui->ValueBox(), key == u'U' ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(ui->ValueBox()->text(), Local(box));
        QCOMPARE(Rings(), rings);
        QVERIFY2(ui->Readout().startsWith(QStringLiteral("Widerstand: ") + Local(readout)), qPrintable(ui->Readout()));
        QCOMPARE(ui->List("InpToleranz")->currentIndex(), tolerance);
    }

    void tooltipNamesRangeAndSeries_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("German, member") << 0 << 5 << "4,7k"
                                        << "Toleranzbereich: 4,465 … 4,935 kOhm\nNormwert der Reihe E24";
        QTest::newRow("German, between")
            << 0 << 5 << "4,83k"
            << "Toleranzbereich: 4,5885 … 5,0715 kOhm\nNächste Normwerte (E24): 4,7 kOhm / 5,1 kOhm";
        QTest::newRow("English, between") << 1 << 5 << "4,83k"
                                          << "Tolerance range: 4,5885 … 5,0715 kOhm\nNearest standard values (E24): "
                                             "4,7 kOhm / 5,1 kOhm";
        QTest::newRow("German, between E96 and E24 values at 1 %")
            << 0 << 3 << "4,83k"
            << "Toleranzbereich: 4,7817 … 4,8783 kOhm\nNächste Normwerte (E96, E24): 4,75 kOhm / 4,87 kOhm";
        // An E24 value is made at 1 %, 2 % and the precision tolerances too.
        QTest::newRow("English, E24 value at 1 %") << 1 << 3 << "220"
                                                   << "Tolerance range: 217,8 … 222,2 Ohm\n220 Ohm: E24 value, made "
                                                      "at 1% too";
        QTest::newRow("French, E24 value at 2 %")
            << 2 << 4 << "2,2k"
            << "Plage de tolérance : 2,156 … 2,244 kOhm\n2,2 kOhm : valeur E24, fabriquée aussi à 2%";
        // The bounds are exact, however many digits they take, and never rounded into the range.
        QTest::newRow("German, E24 value below one ohm at 0,1 %")
            << 0 << 0 << "0,47"
            << "Toleranzbereich: 0,46953 … 0,47047 Ohm\n0,47 Ohm: E24-Wert, auch mit 0,1% gefertigt";
        QTest::newRow("kiloohms at 0,5 %") << 1 << 2 << "4,7k"
                                           << "Tolerance range: 4,6765 … 4,7235 kOhm\nStandard value of E192";
        QTest::newRow("a hundredth of an ohm at 0,25 %")
            << 1 << 1 << "0,01"
            << "Tolerance range: 0,009975 … 0,010025 Ohm\nNearest standard values (E192, E24): – / 0,1 Ohm";
        QTest::newRow("French, megaohms at 1 %")
            << 2 << 3 << "1,5M"
            << "Plage de tolérance : 1,485 … 1,515 MOhm\nValeur normalisée de la série E96";
        QTest::newRow("English, across units")
            << 1 << 6 << "950"
            << "Tolerance range: 855 … 1045 Ohm\nNearest standard values (E12): 820 Ohm / 1 kOhm";
        QTest::newRow("German, nothing below") << 0 << 6 << "0"
                                               << "Toleranzbereich: 0 … 0 Ohm\nNächste Normwerte (E12): – / 0,1 Ohm";
    }
    void tooltipNamesRangeAndSeries()
    {
        QFETCH(int, language);
        QFETCH(int, tolerance);
        QFETCH(QString, typed);
        QFETCH(QString, tooltip);
        ui->Choose("InpLanguage", language);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(Local(typed));
        for (const QWidget* described :
            {static_cast<QWidget*>(ui->Child<QLabel>("OutValues")), static_cast<QWidget*>(ui->ValueBox())})
            QVERIFY2(StartsWith(described, Local(tooltip)), qPrintable(described->toolTip()));
    }

    void tooltipFollowsEveryChange()
    {
        const auto* readout = ui->Child<QLabel>("OutValues");
        QVERIFY2(StartsWith(readout, Local("Toleranzbereich: 0 … 0 Ohm\nNächste Normwerte (E192, E24): – / 0,1 Ohm")),
            qPrintable(readout->toolTip()));
        ui->Choose("InpToleranz", 5);
        ui->Type(Local("4,7k"));
        ui->ClickStripe(0); // 5,7 k
        QVERIFY2(StartsWith(readout,
                     Local("Toleranzbereich: 5,415 … 5,985 kOhm\nNächste Normwerte (E24): 5,6 kOhm / 6,2 kOhm")),
            qPrintable(readout->toolTip()));
        ui->Choose("InpLanguage", 1);
        QVERIFY2(StartsWith(readout,
                     Local("Tolerance range: 5,415 … 5,985 kOhm\nNearest standard values (E24): 5,6 kOhm / 6,2 kOhm")),
            qPrintable(readout->toolTip()));
        ui->Choose("InpAnzRinge", 0); // 5,7 k on two digits
        QVERIFY2(StartsWith(ui->ValueBox(),
                     Local("Tolerance range: 5,415 … 5,985 kOhm\nNearest standard values (E24): 5,6 kOhm / 6,2 kOhm")),
            qPrintable(ui->ValueBox()->toolTip()));
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1StandardValuesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1StandardValuesTest.moc"
