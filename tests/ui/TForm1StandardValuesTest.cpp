// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Up and Down in the value box step through the standard series, and the readout and the value box
// name the tolerance range and the series in their tooltip: driven through the real window.
#include "FormDriver.h"
#include "SpokenText.h"
#include "TApplication.h"

// Drives the value box by typing and by the arrow keys and compares what the window then says
// about the value: box text, readout, ring entries and tooltips. Ring count and tolerance are
// chosen before the value where a case depends on them, because together they decide which
// standard series apply. Most cases are table rows in which numbers carry a decimal comma, and
// Local adapts them to the separator the test runs under. Tooltips are compared through Flat, so
// line breaks do not matter, and by their beginning, since the line on the other end follows.
class TForm1StandardValuesTest : public FormTestCase {
    Q_OBJECT

    // Whether a tooltip starts with these lines: the range and the standard values come first, then the
    // other end.
    bool StartsWith(const QWidget* widget, const QString& lines) const
    {
        // The space behind the lines makes the last word end there, so "E2" could not pass for
        // "E24". It also means that more text has to follow.
        return Flat(ui->ToolTip(widget)).startsWith(Flat(lines) + u' ');
    }

    QList<int> Rings() const
    {
        // Bands 0 to 2 are digits and band 3 is the multiplier, whose entries start at silver:
        // entry 2 is times 1, entry 3 times 10. The tolerance is checked through its list instead.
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
        // 4,83 k at 5 % lies between the E24 values 4,7 k and 5,1 k. Three digits write 4,7 k as
        // 470 x 10, hence entry 3 for the multiplier.
        QTest::newRow("between members, Down") << 2 << 5 << "4,83k"
                                               << "D"
                                               << "4,7 k" << QList<int>{4, 7, 0, 3} << "4,7 kOhm";
        // The second key starts from the 4,7 k the first one left, not from the 4,83 k that was
        // typed.
        QTest::newRow("between members, Down, Up") << 2 << 5 << "4,83k"
                                                   << "DU"
                                                   << "5,1 k" << QList<int>{5, 1, 0, 3} << "5,1 kOhm";
        // A value that is itself a member steps to its neighbour and does not count as its own
        // next value.
        QTest::newRow("member, Up") << 2 << 5 << "4,7k"
                                    << "U"
                                    << "5,1 k" << QList<int>{5, 1, 0, 3} << "5,1 kOhm";
        QTest::newRow("member, Down") << 1 << 5 << "4,7k"
                                      << "D"
                                      << "4,3 k" << QList<int>{4, 3, 0, 3} << "4,3 kOhm";
        // At 1 % the steps are finer: the first Up reaches 4,87 k and the second 4,99 k.
        QTest::newRow("E96 at 1 %") << 2 << 3 << "4,83k"
                                    << "UU"
                                    << "4,99 k" << QList<int>{4, 9, 9, 3} << "4,99 kOhm";
        // At 1 % the E24 values are made too: a step visits them between the E96 values.
        QTest::newRow("E24 value at 1 %, Up") << 1 << 3 << "220"
                                              << "U"
                                              << "221 " << QList<int>{2, 2, 1, 2} << "221 Ohm";
        // The next lower value is 215 from E96; E24 alone would have led to 200.
        QTest::newRow("E24 value at 1 %, Down") << 1 << 3 << "220"
                                                << "D"
                                                << "215 " << QList<int>{2, 1, 5, 2} << "215 Ohm";
        // E96 goes on from 237 to 243, but the E24 value 240 lies between them and comes first.
        QTest::newRow("E96 value at 1 %, Up to E24") << 1 << 3 << "237"
                                                     << "U"
                                                     << "240 " << QList<int>{2, 4, 0, 2} << "240 Ohm";
        // Below 100 the series continues in the decade underneath, whose last E12 value is 82.
        QTest::newRow("E12 across a decade, 4 rings") << 0 << 6 << "100"
                                                      << "D"
                                                      << "82 " << QList<int>{8, 2, 0, 2} << "82 Ohm";
        // The tolerance of 0,1 % would allow finer series, but two digits cannot hold a value such
        // as 4,87 k. 5,1 k is 51 x 100 here, so the multiplier is entry 4 and not 3.
        QTest::newRow("4 rings go no finer than E24") << 0 << 0 << "4,83k"
                                                      << "U"
                                                      << "5,1 k" << QList<int>{5, 1, 0, 4} << "5,1 kOhm";
        // There is no member above, so nothing happens and the box keeps the text as typed,
        // without the space of the normal form.
        QTest::newRow("Up at the top end") << 2 << 5 << "9100M"
                                           << "U"
                                           << "9100M" << QList<int>{9, 1, 0, 9} << "9100 MOhm";
        // From the value the box shows, not from the two digits the rings keep of it.
        QTest::newRow("4 rings, Down from what was typed") << 0 << 5 << "4,75k"
                                                           << "D"
                                                           << "4,7 k" << QList<int>{4, 7, 0, 4} << "4,7 kOhm";
        // 4,7 k is the first E24 value above 4,65 k. A step that started from 4,7 k on the rings
        // would end at 5,1 k.
        QTest::newRow("4 rings, Up from what was typed") << 0 << 5 << "4,65k"
                                                         << "U"
                                                         << "4,7 k" << QList<int>{4, 7, 0, 4} << "4,7 kOhm";
        // The rings still stand at 0 Ohm from the opening, and the first member above that is 0,1
        // Ohm, written as 010 x 0,01.
        QTest::newRow("no number in the box: from the rings") << 2 << 5 << "k"
                                                              << "U"
                                                              << "0,1 " << QList<int>{0, 1, 0, 0} << "0,1 Ohm";
        // The counterpart at the lower end: no member below, so the text and the rings stay.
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
        // Count and tolerance come first, so that the value is read and stepped under the series
        // the row means.
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(Local(typed));
        // Any letter other than U is sent as Down, so the rows must keep to U and D.
        for (QChar key : keys)
            QTest::keyClick(ui->ValueBox(), key == u'U' ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(ui->ValueBox()->text(), Local(box));
        QCOMPARE(Rings(), rings);
        QVERIFY2(ui->Readout().startsWith(QStringLiteral("Widerstand: ") + Local(readout)), qPrintable(ui->Readout()));
        // Stepping changes the value alone; the chosen tolerance must survive it.
        QCOMPARE(ui->List("InpToleranz")->currentIndex(), tolerance);
    }

    void tooltipNamesRangeAndSeries_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tooltip");
        // 5 % of 4,7 k is 235 Ohm, which gives 4465 and 4935 Ohm. 4,7 belongs to E24 as well, but
        // the coarser E12 is named.
        QTest::newRow("German, member") << 0 << 5 << "4,7k"
                                        << "Toleranzbereich: 4,465 … 4,935 kOhm\nNormwert der Reihe E12";
        QTest::newRow("German, between")
            << 0 << 5 << "4,83k"
            << "Toleranzbereich: 4,5885 … 5,0715 kOhm\nBenachbarte Normwerte (E24): 4,7 kOhm / 5,1 kOhm";
        QTest::newRow("English, between") << 1 << 5 << "4,83k"
                                          << "Tolerance range: 4,5885 to 5,0715 kOhm\nNearest standard values (E24): "
                                             "4,7 kOhm / 5,1 kOhm";
        // The lower neighbour 4,75 k and the upper 4,87 k are both E96 values; E24 is named too
        // because its values count at 1 %.
        QTest::newRow("German, between E96 and E24 values at 1 %")
            << 0 << 3 << "4,83k"
            << "Toleranzbereich: 4,7817 … 4,8783 kOhm\nBenachbarte Normwerte (E96, E24): 4,75 kOhm / 4,87 kOhm";
        // An E24 value is made at 1 %, 2 % and the precision tolerances too; it is named by the coarsest
        // series that has it.
        QTest::newRow("English, E12 value at 1 %") << 1 << 3 << "220"
                                                   << "Tolerance range: 217,8 to 222,2 Ohm\n220 Ohm: E12 value, also "
                                                      "available at 1%";
        // E96 has 5,11 but not 5,1, so the line says that the E24 value is made at this tolerance
        // as well.
        QTest::newRow("English, E24 value at 1 %") << 1 << 3 << "5,1k"
                                                   << "Tolerance range: 5,049 to 5,151 kOhm\n5,1 kOhm: E24 value, also "
                                                      "available at 1%";
        // 2 % of 2,2 k is 44 Ohm. E48 goes from 2,15 to 2,26, so 2,2 gets the same kind of wording
        // as the E24 value above.
        QTest::newRow("French, E12 value at 2 %")
            << 2 << 4 << "2,2k"
            << "Plage de tolérance : de 2,156 à 2,244 kOhm\n2,2 kOhm : valeur E12, existe aussi en 2%";
        QTest::newRow("German, E48 value at 1 %") << 0 << 3 << "15,4k"
                                                  << "Toleranzbereich: 15,246 … 15,554 kOhm\nNormwert der Reihe E48";
        // The bounds are exact, however many digits they take, and never rounded into the range.
        QTest::newRow("German, below one ohm on six rings, ring 1 black")
            << 0 << 0 << "0,47"
            << "Toleranzbereich: 0,46953 … 0,47047 Ohm\nRing 1 schwarz: so kennzeichnet kein Hersteller ein Bauteil";
        QTest::newRow("kiloohms at 0,5 %") << 1 << 2 << "4,7k"
                                           << "Tolerance range: 4,6765 to 4,7235 kOhm\nE12 standard value";
        // 0,25 % of 0,01 Ohm is 0,000025 Ohm, so the bounds need six decimals. The digits are 001,
        // which makes ring 1 black.
        QTest::newRow("a hundredth of an ohm at 0,25 %")
            << 1 << 1 << "0,01"
            << "Tolerance range: 0,009975 to 0,010025 Ohm\nRing 1 black: no maker marks a part this way";
        // 1,5 is a member of E96 as well as of E12, so the plain wording is used and not the one
        // for values that are also available.
        QTest::newRow("French, megaohms at 1 %")
            << 2 << 3 << "1,5M"
            << "Plage de tolérance : de 1,485 à 1,515 MOhm\nValeur normalisée de la série E12";
        // The neighbours lie on both sides of 1000 Ohm and each carries its own unit, while both
        // bounds share the unit of the value.
        QTest::newRow("English, across units")
            << 1 << 6 << "950"
            << "Tolerance range: 855 to 1045 Ohm\nNearest standard values (E12): 820 Ohm / 1 kOhm";
        // With no standard value below, no pair of neighbours can be named. The note on the black
        // first ring takes that line.
        QTest::newRow("German, nothing below")
            << 0 << 6 << "0"
            << "Toleranzbereich: 0 … 0 Ohm\nRing 1 schwarz: so kennzeichnet kein Hersteller ein Bauteil";
    }
    void tooltipNamesRangeAndSeries()
    {
        QFETCH(int, language);
        QFETCH(int, tolerance);
        QFETCH(QString, typed);
        QFETCH(QString, tooltip);
        // The ring count is left as the window opens, with six rings and so three digits, which
        // values such as 4,83 k need.
        ui->Choose("InpLanguage", language);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(Local(typed));
        for (const QWidget* described :
            {static_cast<QWidget*>(ui->Child<QLabel>("OutValues")), static_cast<QWidget*>(ui->ValueBox())})
            QVERIFY2(StartsWith(described, Local(tooltip)), qPrintable(ui->ToolTip(described)));
    }

    // A number cut short by a decimal mark that is not the regional one: the value box says what it was
    // read as, and why, until the box is normalised. Where "." is the regional separator, "4.7k" is
    // simply 4,7 kOhm.
    void valueBoxSaysWhyAForeignMarkCutTheNumber_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("spoken"); // a voice skips a sign in quotes: the mark is named
        QTest::newRow("German") << 0 << "4.7k: gelesen als 4 Ohm – das Dezimaltrennzeichen ist „,“"
                                << "4.7k, gelesen als 4 Ohm. Das Dezimaltrennzeichen ist ein Komma. ";
        QTest::newRow("English") << 1 << "4.7k: read as 4 Ohm – the decimal separator is “,”"
                                 << "4.7k, read as 4 ohms. The decimal separator is a comma. ";
        QTest::newRow("French") << 2 << "4.7k : lu comme 4 Ohm – le séparateur décimal est « , »"
                                << "4.7k, lu comme 4 ohms. Le séparateur décimal est une virgule. ";
    }
    void valueBoxSaysWhyAForeignMarkCutTheNumber()
    {
        QFETCH(int, language);
        QFETCH(QString, hint);
        QFETCH(QString, spoken);
        ui->Choose("InpLanguage", language);
        // Typed without Local, because the point has to stay a point whatever the regional
        // separator is.
        ui->Type(QStringLiteral("4.7k"));
        QLineEdit* box = ui->ValueBox();
        // Under this separator the point is no foreign mark: the number is read in full, no hint
        // may appear, and the rest of the test does not apply.
        if (TestSeparator() == u'.') {
            QVERIFY2(!ui->ToolTip(box).contains(QStringLiteral("4.7k")), qPrintable(ui->ToolTip(box)));
            QCOMPARE(ui->Resistance()->GetValue(), 4700.0F);
            return;
        }
        // Reading stops at the point, and the k behind it is lost with the rest, so 4 Ohm remain
        // and not 4 kOhm.
        QCOMPARE(ui->Resistance()->GetValue(), 4.0F); // read as ever
        QVERIFY2(Flat(ui->ToolTip(box)).startsWith(hint + u' '), qPrintable(ui->ToolTip(box)));
        QVERIFY2(box->accessibleDescription().startsWith(spoken), qPrintable(box->accessibleDescription()));
        // The hint concerns the typed text, so it belongs to the box alone and must not show in
        // the readout's tooltip.
        const auto* readout = ui->Child<QLabel>("OutValues");
        QVERIFY2(!ui->ToolTip(readout).contains(QStringLiteral("4.7k")), qPrintable(ui->ToolTip(readout)));
        // Return replaces "4.7k" by "4 ". With the typed text gone the hint has no subject, and
        // both tooltips are equal again.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("4 "));
        QCOMPARE(ui->ToolTip(box), ui->ToolTip(readout));
        QVERIFY2(
            !box->accessibleDescription().contains(QStringLiteral("4.7k")), qPrintable(box->accessibleDescription()));
    }

    // The letter code that schematics use reads at every keystroke, and Up steps on from its value.
    void letterCodeIsReadAsTyped()
    {
        ui->Choose("InpAnzRinge", 0);
        ui->Choose("InpToleranz", 5);
        // The letter stands where the decimal mark would be and gives the unit as well: 4k7 is 4,7
        // k and R47 is 0,47 Ohm. No separator is involved, so Local is not needed.
        ui->Type(QStringLiteral("4k7"));
        QCOMPARE(ui->Resistance()->GetValue(), 4700.0F);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("4k7")); // as typed
        QTest::keyClick(ui->ValueBox(), Qt::Key_Up);
        QCOMPARE(ui->ValueBox()->text(), Local("5,1 k"));
        ui->Type(QStringLiteral("R47"));
        // Two digits are enough on four rings: 47 x 0,01. QCOMPARE allows floats a small relative
        // difference, so the rounding of 0,47 does no harm.
        QCOMPARE(ui->Resistance()->GetValue(), 0.47F);
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QCOMPARE(ui->ValueBox()->text(), Local("0,47 "));
    }

    void tooltipFollowsEveryChange()
    {
        const auto* readout = ui->Child<QLabel>("OutValues");
        // Before any input the window shows 0 Ohm, and the tooltip must already be filled in.
        QVERIFY2(StartsWith(readout,
                     Local("Toleranzbereich: 0 … 0 Ohm\nRing 1 schwarz: so kennzeichnet kein Hersteller ein Bauteil")),
            qPrintable(ui->ToolTip(readout)));
        ui->Choose("InpToleranz", 5);
        ui->Type(Local("4,7k"));
        // The click steps ring 1 from yellow to green, so 4 becomes 5 and the value 5,7 k. 5 % of
        // that is 285 Ohm on either side.
        ui->ClickStripe(0); // 5,7 k
        QVERIFY2(StartsWith(readout,
                     Local("Toleranzbereich: 5,415 … 5,985 kOhm\nBenachbarte Normwerte (E24): 5,6 kOhm / 6,2 kOhm")),
            qPrintable(ui->ToolTip(readout)));
        // The language alone changes here; the numbers must stay and the words around them be
        // rewritten.
        ui->Choose("InpLanguage", 1);
        QVERIFY2(StartsWith(readout,
                     Local("Tolerance range: 5,415 to 5,985 kOhm\nNearest standard values (E24): 5,6 kOhm / 6,2 kOhm")),
            qPrintable(ui->ToolTip(readout)));
        // 5,7 k fits two digits as 57 x 100, so fewer rings change neither the value nor the lines
        // expected.
        ui->Choose("InpAnzRinge", 0); // 5,7 k on two digits
        QVERIFY2(StartsWith(ui->ValueBox(),
                     Local("Tolerance range: 5,415 to 5,985 kOhm\nNearest standard values (E24): 5,6 kOhm / 6,2 kOhm")),
            qPrintable(ui->ToolTip(ui->ValueBox())));
    }
};

int main(int argc, char** argv)
{
    // Declared before the test object, so it is destroyed after it and is there for every widget
    // the tests create.
    TApplication application(argc, argv);
    TForm1StandardValuesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1StandardValuesTest.moc"
