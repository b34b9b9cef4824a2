// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lists, the language switch and the colour palette of the main window, and a long random session
// after every step of which the window agrees with the resistor.
#include "FormDriver.h"
#include "TApplication.h"
#include "ValueText.h"

#include <QCursor>
#include <QMenu>

#include <random>

namespace {

// The entries of a digit ring, where an entry's index is the digit it stands for: "Schwarz" is 0,
// "Gelb" 4, "Weiss" 9. Tests compare whole lists with it, so its order matters as much as its
// words.
const QStringList kGermanDigits{
    "Schwarz", "Braun", "Rot", "Orange", "Gelb", "Grün", "Blau", "Violett", "Grau", "Weiss"};

// Collects the entry texts in list order, so that one QCOMPARE catches a missing, extra, renamed
// or misplaced entry.
QStringList Entries(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// The numbers are positions among the palette's shapes as SwatchOf finds them, Black at 0 to
// Silver at 11, and not positions in a colour list: Red is swatch 2 but entry 4 of the multiplier
// list.
enum Swatch { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

} // namespace

// Tests act through the lists, stripes and swatches and then read both the resistor and the other
// controls. Ring entries and bands are both counted from 0 but differ with four rings: bands 0 to
// 2 are digits, 3 is the multiplier, 4 the tolerance and 5 the temperature coefficient, and four
// rings leave out band 2.
class TForm1ListsTest : public FormTestCase {
    Q_OBJECT

    TMyShape* SwatchOf(int index) const
    {
        // Only the form's direct children count, so a shape nested deeper in the window does not
        // shift the numbering that the Swatch enum relies on.
        return ui->form->findChildren<TMyShape*>(Qt::FindDirectChildrenOnly).at(index);
    }

private slots:
    // ---- ring count, ring and colour ----

    void sixToFourRings()
    {
        // Entries of this list are the ring count less four: 0 gives four rings, 2 gives six.
        ui->Choose("InpAnzRinge", 0);
        QCOMPARE(ui->Resistance()->GetRingCount(), 4);
        QVERIFY(!ui->List("InpTempKoeff")->isVisible());
        QCOMPARE(Entries(ui->List("InpRing")), (QStringList{"Ring 1", "Ring 2", "Ring 3", "Ring 4"}));
        QCOMPARE(ui->List("InpRing")->currentIndex(), 0);
        QCOMPARE(Entries(ui->List("InpColor")), kGermanDigits);
        // The two blanks at the end belong to the expected text: they stand before the
        // coefficient, which four rings do not have.
        QCOMPARE(ui->Readout(), Local("Widerstand: 0 Ohm +- 0,1%  "));
        ui->Choose("InpAnzRinge", 2);
        QVERIFY(ui->List("InpTempKoeff")->isVisible());
        // The coefficient reads 15 ppm again, so hiding its ring has not lost it.
        QCOMPARE(ui->Readout(), Local("Widerstand: 0 Ohm +- 0,1%  15 ppm"));
    }

    // Each row names a ring count entry, a ring entry, the band it must lead to, that band's
    // colours and the colour entry to choose. With four rings, ring entry 2 leads to band 3, as
    // band 2 is skipped; with five, ring entry 2 is band 2 itself.
    void ringEntriesLeadToTheirBands_data()
    {
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("band");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<int>("colour");
        const QStringList multiplier{
            "Silber", "Gold", "Schwarz", "Braun", "Rot", "Orange", "Gelb", "Grün", "Blau", "Violett"};
        const QStringList tolerance{"Violett", "Blau", "Grün", "Braun", "Rot", "Gold", "Silber"};
        QTest::newRow("4 rings, third ring") << 0 << 2 << 3 << multiplier << 4;
        QTest::newRow("4 rings, fourth ring") << 0 << 3 << 4 << tolerance << 5;
        QTest::newRow("5 rings, third ring") << 1 << 2 << 2 << kGermanDigits << 7;
        // Entry 6 is the last of the seven tolerance colours, so the click at the end of the test
        // has to wrap round to entry 0. The six ring row does the same with entry 3 of four.
        QTest::newRow("5 rings, fifth ring") << 1 << 4 << 4 << tolerance << 6;
        QTest::newRow("6 rings, sixth ring") << 2 << 5 << 5 << QStringList{"Orange", "Gelb", "Rot", "Braun"} << 3;
    }
    void ringEntriesLeadToTheirBands()
    {
        QFETCH(int, countEntry);
        QFETCH(int, ring);
        QFETCH(int, band);
        QFETCH(QStringList, colours);
        QFETCH(int, colour);
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpRing", ring);
        QCOMPARE(Entries(ui->List("InpColor")), colours);
        // Checked before any colour is chosen: picking a ring must already bring the colour list
        // to the band's present entry.
        QCOMPARE(ui->List("InpColor")->currentIndex(), ui->Resistance()->GetBandIndex(band));
        ui->Choose("InpColor", colour);
        QCOMPARE(ui->Resistance()->GetBandIndex(band), colour);

        // The colour list follows its band whatever changes it.
        ui->ClickStripe(band);
        // A click on the stripe moves its band one entry on and wraps at the end: from 5 of seven
        // tolerance colours to 6, from 6 to (6 + 1) % 7 = 0.
        QCOMPARE(ui->List("InpColor")->currentIndex(), (colour + 1) % int(colours.size()));
    }

    // With four rings the chosen sixth ring no longer has an entry, so the selection falls back to
    // ring 1 and the colour list must change from the coefficient's colours to the digits.
    void fourRingsWhileTheSixthRingIsSelected()
    {
        ui->Choose("InpRing", 5);
        ui->Choose("InpColor", 2);
        ui->Choose("InpAnzRinge", 0);
        QCOMPARE(ui->List("InpRing")->currentIndex(), 0);
        QCOMPARE(Entries(ui->List("InpColor")), kGermanDigits);
        QCOMPARE(ui->List("InpColor")->currentIndex(), ui->Resistance()->GetBandIndex(0));
        QCOMPARE(ui->Resistance()->GetBandIndex(5), 2); // kept, only hidden
    }

    void toleranceAndCoefficientChangeOnlyTheirBands()
    {
        ui->Type(QStringLiteral("4700"));
        ui->Choose("InpToleranz", 3);
        QCOMPARE(ui->Resistance()->GetBandIndex(4), 3);
        // The choice of a tolerance is a refresh that does not come from typing, so the box now
        // shows the typed 4700 in its tidy form.
        QCOMPARE(ui->ValueBox()->text(), Local("4,7 k"));
        QCOMPARE(ui->Readout(), Local("Widerstand: 4,7 kOhm +- 1%  15 ppm"));
        ui->Choose("InpTempKoeff", 3);
        QCOMPARE(ui->Resistance()->GetBandIndex(5), 3);
        QCOMPARE(ui->Readout(), Local("Widerstand: 4,7 kOhm +- 1%  100 ppm"));
        // The value's bands are untouched: 4700 is 470 times 10, so band 0 holds digit 4 and band
        // 3 holds entry 3, which is brown, after silver, gold and black.
        QCOMPARE(ui->Resistance()->GetBandIndex(0), 4);
        QCOMPARE(ui->Resistance()->GetBandIndex(3), 3);
    }

    // ---- language ----

    void languageSwitch_data()
    {
        // One row for each language entry, with the texts expected once it is chosen; the test
        // itself always passes through French first.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstRing");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("toleranceMenu");
        QTest::addColumn<QString>("swatchName");
        QTest::addColumn<QString>("stripeTip");
        QTest::addColumn<QString>("stripeName"); // for the ear
        QTest::newRow("English") << 1 << "number of rings:"
                                 << "ring 1"
                                 << QStringList{"black", "brown", "red", "orange", "yellow", "green", "blue", "magenta",
                                        "gray", "white"}
                                 << "resistance: "
                                 << QStringList{"magenta", "blue", "green", "brown", "red", "gold", "silver"} << "gold"
                                 << "ring 4 (multiplier): silver"
                                 << "ring 4, multiplier, silver";
        // The stripe's tip has a no-break space before its colon. The comparison is exact, so an
        // ordinary space there would fail.
        QTest::newRow("French") << 2 << "nombre d'anneau:"
                                << "anneau 1"
                                << QStringList{"noir", "brun", "rouge", "orange", "jaune", "vert", "bleu", "violet",
                                       "gris", "blanc"}
                                << "résistance: "
                                << QStringList{"violet", "bleu", "vert", "brun", "rouge", "dóre", "argent"} << "dóre"
                                << "anneau 4 (multiplicateur)\u00a0: argent"
                                << "anneau 4, multiplicateur, argent";
        QTest::newRow("back to German") << 0 << "Anzahl Ringe:"
                                        << "Ring 1" << kGermanDigits << "Widerstand: "
                                        << QStringList{"Violett", "Blau", "Grün", "Braun", "Rot", "Gold", "Silber"}
                                        << "Gold"
                                        << "Ring 4 (Multiplikator): Silber"
                                        << "Ring 4, Multiplikator, Silber";
    }
    void languageSwitch()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, firstRing);
        QFETCH(QStringList, colours);
        QFETCH(QString, prefix);
        QFETCH(QStringList, toleranceMenu);
        QFETCH(QString, swatchName);
        QFETCH(QString, stripeTip);
        QFETCH(QString, stripeName);
        // Starting from French makes the way back to German a real change. A ring other than the
        // first is chosen as well, so that the reset of the ring list can be seen.
        ui->Choose("InpLanguage", 2);
        ui->Choose("InpRing", 3);
        ui->Choose("InpLanguage", language);

        QCOMPARE(ui->Child<QLabel>("LbAnzRinge")->text(), caption);
        QCOMPARE(ui->List("InpRing")->itemText(0), firstRing);
        // The language choice puts the ring list back to its first entry, and the colour list
        // therefore shows the digits of band 0.
        QCOMPARE(ui->List("InpRing")->currentIndex(), 0);
        QCOMPARE(Entries(ui->List("InpColor")), colours);
        QVERIFY(ui->Readout().startsWith(prefix));
        QStringList menu;
        // The stripe of band 4 has a menu of its own with the tolerance colours, which has to be
        // translated along with the lists.
        for (const QAction* item : ui->Resistance()->Stripe(4)->PopupMenu()->actions())
            menu << item->text();
        QCOMPARE(menu, toleranceMenu);
        // These two texts are the same for every row: the tolerance entries and the names of the
        // languages are not translated.
        QCOMPARE(ui->List("InpToleranz")->itemText(1), QStringLiteral("+- 0.25%"));
        QCOMPARE(ui->List("InpLanguage")->itemText(2), QStringLiteral("francais"));
        QCOMPARE(SwatchOf(Gold)->accessibleName(), swatchName);
        QCOMPARE(SwatchOf(Gold)->toolTip(), swatchName);
        QCOMPARE(ui->Resistance()->Stripe(3)->toolTip(), stripeTip);
        QCOMPARE(ui->Resistance()->Stripe(3)->accessibleName(), stripeName);
    }

    // The caption sizes itself to its text from the first showing on, not only after a language choice.
    void ringCountCaptionShowsInFull_data()
    {
        QTest::addColumn<int>("language");
        // A negative number means that no language is chosen, so the caption is measured as it
        // first appears.
        QTest::newRow("at start") << -1;
        QTest::newRow("English") << 1;
        QTest::newRow("French") << 2;
        QTest::newRow("German") << 0;
    }
    void ringCountCaptionShowsInFull()
    {
        QFETCH(int, language);
        if (language >= 0)
            ui->Choose("InpLanguage", language);
        const auto* caption = ui->Child<QLabel>("LbAnzRinge");
        // Measured with the label's own font, so the check holds whatever font the platform
        // supplies.
        const int needed = caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY2(caption->width() >= needed,
            qPrintable(
                QStringLiteral("%1 is %2 pixels wide for %3").arg(caption->text()).arg(caption->width()).arg(needed)));
        // Only the width may follow the text; the caption's top left corner stays where it is in
        // every language.
        QCOMPARE(caption->pos(), QPoint(24, 12));
    }

    // The number spoken and shown is the ring's place among those present, not the band's: with
    // band 2 left out, band 3 is ring 3 and band 4 is ring 4. For 47 the digits are 4 and 7 and
    // the multiplier is black, times 1.
    void stripesAreNamedByTheirRingNumber()
    {
        ui->Choose("InpAnzRinge", 0);
        ui->Type(QStringLiteral("47"));
        QCOMPARE(ui->Resistance()->Stripe(0)->toolTip(), QStringLiteral("Ring 1 (1. Ziffer): Gelb"));
        QCOMPARE(ui->Resistance()->Stripe(3)->toolTip(), QStringLiteral("Ring 3 (Multiplikator): Schwarz"));
        QCOMPARE(ui->Resistance()->Stripe(4)->toolTip(), QStringLiteral("Ring 4 (Toleranz): Violett"));
        QCOMPARE(ui->Resistance()->Stripe(4)->accessibleName(), QStringLiteral("Ring 4, Toleranz, Violett"));
    }

    // ---- palette ----

    void swatchClickAppliesToTheSelectedBand_data()
    {
        // The last column is the swatch's colour looked up in the band's own list: red is entry 4
        // of the multiplier, gold entry 5 of the tolerance, yellow entry 1 of the coefficient.
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("swatch");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("entry");
        QTest::newRow("4 rings, third ring, red") << 0 << 2 << int(Red) << Qt::LeftButton << 3 << 4;
        QTest::newRow("4 rings, fourth ring, gold") << 0 << 3 << int(Gold) << Qt::LeftButton << 4 << 5;
        QTest::newRow("6 rings, sixth ring, yellow") << 2 << 5 << int(Yellow) << Qt::LeftButton << 5 << 1;
        // The right and middle buttons must apply a colour just as the left one does.
        QTest::newRow("first ring, right button") << 2 << 0 << int(Blue) << Qt::RightButton << 0 << 6;
        QTest::newRow("first ring, middle button") << 2 << 0 << int(White) << Qt::MiddleButton << 0 << 9;
    }
    void swatchClickAppliesToTheSelectedBand()
    {
        QFETCH(int, countEntry);
        QFETCH(int, ring);
        QFETCH(int, swatch);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, band);
        QFETCH(int, entry);
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpRing", ring);
        QTest::mouseClick(SwatchOf(swatch), button);
        QCOMPARE(ui->Resistance()->GetBandIndex(band), entry);
        QCOMPARE(ui->List("InpColor")->currentIndex(), entry);
        // A completed click must leave no press behind, or a later pointer move could be taken for
        // the start of a drag.
        QVERIFY(!ui->form->IsSwatchPressed());
    }

    // Each row pairs a ring with a colour that is not in its band's list: digits have no gold or
    // silver, the tolerance no black, the multiplier no grey.
    void swatchOfAColourTheBandLacksChangesNothing_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("swatch");
        QTest::newRow("gold on a digit") << 0 << int(Gold);
        QTest::newRow("silver on a digit") << 1 << int(Silver);
        QTest::newRow("black on the tolerance") << 4 << int(Black);
        QTest::newRow("grey on the multiplier") << 3 << int(Grey);
    }
    void swatchOfAColourTheBandLacksChangesNothing()
    {
        QFETCH(int, ring);
        QFETCH(int, swatch);
        int notifications = 0;
        // Counting starts before the ring is chosen, so the test also demands that selecting a
        // ring does not count as a change of the resistor.
        ui->Resistance()->OnChange = [&] { ++notifications; };
        ui->Choose("InpRing", ring);
        QTest::mouseClick(SwatchOf(swatch), Qt::LeftButton);
        QCOMPARE(notifications, 0);
        QVERIFY(!ui->form->IsSwatchPressed());
    }

    void pressMoveReleaseDragsAndAppliesNothing()
    {
        ui->Choose("InpRing", 0);
        int notifications = 0;
        ui->Resistance()->OnChange = [&] { ++notifications; };
        TMyShape* red = SwatchOf(Red);
        // Where the platform's drag is a loop of its own (Windows), it begins at the next real pointer
        // move and drops as soon as it sees no real button down: the real pointer moves on the swatch,
        // which takes no drop.
        QCursor::setPos(red->mapToGlobal(QPoint(8, 8)));
        // Lets the window handle what the real pointer's move caused before the simulated press
        // begins.
        QCoreApplication::processEvents();
        QTest::mousePress(red, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(ui->form->IsSwatchPressed());
        QCursor::setPos(red->mapToGlobal(QPoint(9, 8)));
        QTest::mouseMove(red, QPoint(9, 8));
        QVERIFY(!ui->form->IsSwatchPressed()); // cleared before the drag began
        QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(9, 8));
        QCOMPARE(notifications, 0);
        // Band 0 still holds black: the release after a drag must not apply red as a click would.
        QCOMPARE(ui->Resistance()->GetBandIndex(0), 0);

        QTest::mouseMove(red, QPoint(10, 8)); // a later move over the palette starts nothing
        QVERIFY(!ui->form->IsSwatchPressed());
        QCOMPARE(notifications, 0);
    }

    // ---- a long random session ----

    // After every user action the readout, the value box (once a refresh has rewritten what was typed)
    // and every list agree with the resistor.
    void randomSessionStaysConsistent()
    {
        // A fixed seed starts the engine alike on every run. The distribution's mapping is left to
        // the standard library, so another platform may walk through other steps; the message of a
        // failed check therefore names the step and its action.
        std::mt19937 random(20261215);
        // Gives a number from 0 to n - 1, so n must be at least 1. The engine is captured by
        // reference, as each draw has to advance it.
        auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        const QString keys = QStringLiteral("0123456789kM ") + TestSeparator();
        const char* lists[] = {"InpToleranz", "InpTempKoeff", "InpRing", "InpColor", "InpAnzRinge", "InpLanguage"};
        // In the order of the language list's entries, whose current index picks the prefix below.
        const QString prefixes[] = {"Widerstand: ", "resistance: ", "résistance: "};
        TResistance* resistance = ui->Resistance();

        QString asTyped; // what the box shows until a refresh that does not come from typing rewrites it
        for (int step = 0; step < 2500; ++step) {
            QString action;
            switch (below(6)) {
            case 0: {
                QString text;
                // The length is drawn once, from 0 to 6, so the text may be empty, and with these
                // keys it may also be no valid number.
                for (int n = below(7); n > 0; --n)
                    text += keys[below(int(keys.size()))];
                ui->Type(text);
                asTyped = text;
                action = "type \"" + text + '"';
                break;
            }
            case 1:
                QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
                action = "Return";
                break;
            case 2:
            // Two of the six cases lead here, so lists are used twice as often as each other kind
            // of action.
            case 3: {
                const char* list = lists[below(6)];
                // A user cannot reach a hidden list, such as the coefficient with four or five
                // rings. The continue belongs to the for loop: the step is used up without an
                // action or checks.
                if (!ui->List(list)->isVisible())
                    continue;
                const int entry = below(ui->List(list)->count());
                ui->Choose(list, entry);
                action = QStringLiteral("choose %1 %2").arg(list).arg(entry);
                break;
            }
            case 4: {
                const int band = below(6);
                if (!resistance->Stripe(band)->isVisible())
                    continue;
                ui->ClickStripe(band);
                action = QStringLiteral("click ring of band %1").arg(band);
                break;
            }
            default: {
                // The colour may be missing from the selected band. Nothing should change then,
                // and the checks below run all the same.
                const int swatch = below(12);
                QTest::mouseClick(SwatchOf(swatch), Qt::LeftButton);
                action = QStringLiteral("click swatch %1").arg(swatch);
                break;
            }
            }
            // Kept in a variable so that the characters handed to QVERIFY2 stay alive through all
            // the checks. A failed check returns from the test, so the first step that disagrees
            // ends the session.
            const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(action).toUtf8();

            const int rings = resistance->GetRingCount();
            QVERIFY2(rings == ui->List("InpAnzRinge")->currentIndex() + 4, where);
            QVERIFY2(ui->List("InpRing")->count() == rings, where);
            QVERIFY2(ui->List("InpTempKoeff")->isVisible() == (rings == 6), where);
            QVERIFY2(ui->List("InpToleranz")->currentIndex() == resistance->GetBandIndex(4), where);
            // Holds while the coefficient list is hidden too, so it is right as soon as six rings
            // bring it back.
            QVERIFY2(ui->List("InpTempKoeff")->currentIndex() == resistance->GetBandIndex(5), where);
            const int ring = ui->List("InpRing")->currentIndex();
            // With four rings, ring entries 2 and 3 are bands 3 and 4, since band 2 is left out;
            // entries 0 and 1, and all entries with five or six rings, are the band itself.
            const int band = ring > 1 && rings == 4 ? ring + 1 : ring;
            QVERIFY2(ui->List("InpColor")->count() == resistance->FBandSize[std::size_t(band)], where);
            QVERIFY2(ui->List("InpColor")->currentIndex() == resistance->GetBandIndex(band), where);

            const QString readout = ui->Readout();
            const QString& prefix = prefixes[ui->List("InpLanguage")->currentIndex()];
            QVERIFY2(readout.startsWith(prefix), where);
            // The value is read back from the text the user sees. It is narrowed to float before
            // the exact comparison, because a number such as 0.1 differs between double and float.
            const float shown = static_cast<float>(ParseValueText(readout.mid(prefix.size()), TestSeparator()));
            QVERIFY2(shown == resistance->GetValue(), where);
            QVERIFY2(readout.endsWith(QStringLiteral(" ppm")) == (rings == 6), where);
            // As long as the box still shows what was typed, it may be half a number and is not
            // compared. Once the text differs, a refresh has rewritten it and it must give the
            // resistor's value; clearing the note keeps the box under that check until something
            // is typed again.
            if (ui->ValueBox()->text() != asTyped) {
                asTyped.clear();
                const float boxed = static_cast<float>(ParseValueText(ui->ValueBox()->text(), TestSeparator()));
                QVERIFY2(boxed == resistance->GetValue(), where);
            }
            // repaint() paints at once, whereas update() would wait for the event loop, so the
            // brush colours read below are those of the present state.
            resistance->repaint();
            for (int b = 0; b < 6; ++b)
                if (resistance->Stripe(b)->isVisible())
                    QVERIFY2(resistance->Stripe(b)->BrushColor()
                            == resistance->FBandColors[std::size_t(b)][std::size_t(resistance->GetBandIndex(b))],
                        where);
        }
    }
};

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made, so it comes before the test
    // object.
    TApplication application(argc, argv);
    TForm1ListsTest test;
    // The result is 0 only if no test failed, which makes it fit to be the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1ListsTest.moc"
