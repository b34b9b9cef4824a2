// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at start-up, the value box and the readout, driven through the real widgets.
#include "FormDriver.h"
#include "TApplication.h"

#include <QClipboard>
#include <QScreen>

#include <cfloat>

// Drives the main window through its own widgets and compares what the box, the lists, the readout
// and the resistor hold afterwards. Text put into the box is converted on each change and passed
// to the resistor, whose change handler is what the counting tests hook into; the box itself keeps
// the typed text until Return, Tab or another control rewrites it in normal form. A table method
// named with _data feeds its rows to the test of the same name. Expected values depend on the
// decimal separator of the run, so tables carry a column for comma and one for point, with NaN
// marking a failed conversion.
class TForm1Test : public FormTestCase {
    Q_OBJECT

private slots:
    // ---- start-up ----

    void startUpShowsTheStartState()
    {
        QCOMPARE(ui->Readout(), Local("Widerstand: 0 Ohm +- 0,1%  15 ppm"));
        // No blank follows the number yet: the normal form is number, blank, prefix, so "0"
        // becomes "0 " only once the box is left.
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("0"));
        QVERIFY(ui->ValueBox()->hasFocus());
        // The whole text is selected, so the first key typed replaces the 0 instead of being added
        // to it.
        QCOMPARE(ui->ValueBox()->selectedText(), QStringLiteral("0"));
        // List entries keep a point in every locale, while the readout writes the same tolerance
        // with the regional mark, so this text must not go through Local.
        QCOMPARE(ui->List("InpToleranz")->currentText(), QStringLiteral("+- 0.1%"));
        QCOMPARE(ui->List("InpTempKoeff")->currentText(), QStringLiteral("15 ppm"));
        QCOMPARE(ui->List("InpRing")->currentText(), QStringLiteral("Ring 1"));
        QCOMPARE(ui->List("InpColor")->currentText(), QStringLiteral("Schwarz"));
        // The spelling holds until a ring is chosen; ringChoiceAloneLeavesTheResistor then expects
        // "Weiss" for the same entry.
        QCOMPARE(ui->List("InpColor")->itemText(9), QStringLiteral("Weiß"));
        QCOMPARE(ui->List("InpAnzRinge")->currentText(), QStringLiteral("6"));
        QCOMPARE(ui->List("InpLanguage")->currentText(), QStringLiteral("Deutsch"));
        QVERIFY(ui->List("InpTempKoeff")->isVisible());
        QCOMPARE(ui->Child<QLabel>("LbAnzRinge")->text(), QStringLiteral("Anzahl Ringe:"));

        TResistance* resistance = ui->Resistance();
        QCOMPARE(resistance->GetValue(), 0.0F);
        QCOMPARE(resistance->GetRingCount(), 6);
        for (int band = 0; band < 6; ++band)
            QCOMPARE(resistance->GetBandIndex(band), 0);
    }

    void windowIsFixedCentredAndCannotBeMaximised()
    {
        TForm1* form = ui->form.get();
        QCOMPARE(form->windowTitle(), QStringLiteral("Zintabel"));
        QCOMPARE(form->size(), QSize(322, 246));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        // The frame is measured, title bar included, against the area left free by panels. Integer
        // centres round, so a small offset is allowed: (1, 1) adds up to 2 and passes, (2, 1) adds
        // up to 3 and fails.
        const QPoint offCentre = form->frameGeometry().center() - form->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("OutValues") << "OutValues" << QRect(24, 184, 273, 13);
        QTest::newRow("InpValue") << "InpValue" << QRect(24, 208, 97, 21);
        QTest::newRow("InpToleranz") << "InpToleranz" << QRect(128, 208, 73, 21);
        QTest::newRow("InpTempKoeff") << "InpTempKoeff" << QRect(208, 208, 92, 21);
        QTest::newRow("InpRing") << "InpRing" << QRect(24, 152, 129, 21);
        QTest::newRow("InpColor") << "InpColor" << QRect(160, 152, 140, 21);
        QTest::newRow("InpAnzRinge") << "InpAnzRinge" << QRect(112, 8, 49, 21);
        QTest::newRow("InpLanguage") << "InpLanguage" << QRect(200, 8, 100, 21);
    }
    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // The lookup goes by object name and yields null if no child widget has it, hence the
        // check before the geometry is read.
        auto* control = ui->form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void resistorAndSwatchesArePlacedAndColoured()
    {
        QCOMPARE(ui->Resistance()->geometry(), QRect(16, 60, 293, 80));
        // The loop below relies on the order of this list: the swatch at index 3 must stand at x =
        // 22 + 24 * 3 = 94. Deeper descendants are left out so that they cannot shift the indexes.
        const QList<TMyShape*> shapes = ui->form->findChildren<TMyShape*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(shapes.size(), 12);
        for (int index = 0; index < 12; ++index) {
            QCOMPARE(shapes[index]->geometry(), QRect(22 + 24 * index, 40, 16, 16));
            QCOMPARE(shapes[index]->BrushColor(), ui->Resistance()->FColors[static_cast<std::size_t>(index)]);
            QCOMPARE(shapes[index]->PenColor(), TShape::Color(0));
        }
        // The loop compares swatches with the resistor's own table and would still pass if both
        // changed together; this literal pins one colour independently.
        QCOMPARE(shapes[10]->BrushColor(), TShape::Color(0x54C8D1));
    }

    void tabWalksTheInputsAndNormalisesTheBox()
    {
        // Starts with the control after the value box, which has the focus at start-up, and ends
        // with the box, so the seven steps close the circle.
        const char* order[]
            = {"InpToleranz", "InpTempKoeff", "InpRing", "InpColor", "InpAnzRinge", "InpLanguage", "InpValue"};
        for (const char* name : order) {
            // The focus widget is asked for anew on each pass, because the Tab before has moved
            // it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        // Leaving the box by the first Tab wrote the normal form: "0", a blank and an empty
        // prefix. Coming back by Tab selects all of it, blank included.
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("0 "));
        QCOMPARE(ui->ValueBox()->selectedText(), QStringLiteral("0 "));
        QCOMPARE(ui->Readout(), Local("Widerstand: 0 Ohm +- 0,1%  15 ppm"));
    }

    void ringChoiceAloneLeavesTheResistor()
    {
        int notifications = 0;
        ui->Resistance()->OnChange = [&] { ++notifications; };
        const QString readout = ui->Readout();
        ui->Choose("InpRing", 1);
        QCOMPARE(ui->List("InpRing")->currentIndex(), 1);
        QCOMPARE(ui->List("InpColor")->itemText(9), QStringLiteral("Weiss"));
        QCOMPARE(notifications, 0);
        QCOMPARE(ui->Readout(), readout);
    }

    // ---- typing ----

    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("commaValue");
        QTest::addColumn<QString>("commaBox");
        QTest::addColumn<double>("pointValue"); // NaN: the conversion fails with "."
        QTest::addColumn<QString>("pointBox");
        const double fails = std::nan("");
        QTest::newRow("blanks and unit") << "  47 kOhm " << 47000.0 << "47 k" << 47000.0 << "47 k";
        QTest::newRow("unit word") << "12Ohm" << 12.0 << "12 " << 12.0 << "12 ";
        // Upper-case M and lower-case k are the prefixes; the rows below show that m and K count
        // as no prefix and leave 1.5 as it is.
        QTest::newRow("mega") << "1,5M" << 1.5e6 << "1,5 M" << fails << "";
        QTest::newRow("small m") << "1,5 m" << 1.5 << "1,5 " << fails << "";
        QTest::newRow("capital K") << "1,5K" << 1.5 << "1,5 " << fails << "";
        // With a comma as separator the number ends at the point. The k does not follow the number
        // directly, so it has no effect and 4 remains.
        QTest::newRow("dot") << "4.7k" << 4.0 << "4 " << 4700.0 << "4.7 k";
        QTest::newRow("two commas") << "1,2,3k" << 1.2 << "1,2 " << fails << "";
        QTest::newRow("comma first") << ",5k" << 500.0 << "500 " << fails << "";
        QTest::newRow("empty") << "" << 0.0 << "0 " << 0.0 << "0 ";
        QTest::newRow("lone suffix") << "k" << 0.0 << "0 " << 0.0 << "0 ";
        QTest::newRow("sign") << "-5" << 0.0 << "0 " << 0.0 << "0 ";
        QTest::newRow("kilo") << "47k" << 47000.0 << "47 k" << 47000.0 << "47 k";
        // 1e39 exceeds FLT_MAX, about 3.4028e38. The expected 3.4e9 therefore has the leading
        // digits of FLT_MAX, not the typed 1: the value is limited first and then brought into the
        // range of the rings.
        QTest::newRow("forty digits") << "1" + QString(39, u'0') << 3.4e9 << "3400 M" << 3.4e9 << "3400 M";
        // 1e35 alone fits into a float; only multiplied by a million, as 1e41, does it not. The
        // limit must therefore be applied after the prefix.
        QTest::newRow("beyond float with suffix")
            << "1" + QString(35, u'0') + "M" << 3.4e9 << "3400 M" << 3.4e9 << "3400 M";
        // Six rings carry three digits, so 473 survives whole; fourRingsShowTheValueTheRingsEncode
        // has the same input with one digit fewer.
        QTest::newRow("rounded to the rings") << "4,73k" << 4730.0 << "4,73 k" << fails << "";
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(double, commaValue);
        QFETCH(QString, commaBox);
        QFETCH(double, pointValue);
        QFETCH(QString, pointBox);
        const bool comma = TestSeparator() == u',';
        const double value = comma ? commaValue : pointValue;
        const QString normalised = comma ? commaBox : pointBox;
        // NaN compares unequal to itself, so a plain comparison could not recognise the marker.
        if (std::isnan(value))
            QSKIP("the conversion fails with this separator: see conversionErrorIsShown");

        ui->Type(typed);
        QCOMPARE(ui->ValueBox()->text(), typed); // kept as typed
        QCOMPARE(ui->Resistance()->GetValue(), static_cast<float>(value));
        // The trailing blank of the normal form makes one concatenation serve both cases: "47 k"
        // gives "47 kOhm" and "12 " gives "12 Ohm". Tolerance and coefficient follow, so only the
        // start is compared.
        QVERIFY(ui->Readout().startsWith(QStringLiteral("Widerstand: ") + normalised + QStringLiteral("Ohm")));

        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QCOMPARE(ui->ValueBox()->text(), normalised);
        QCOMPARE(ui->Resistance()->GetValue(), static_cast<float>(value));
    }

    void eachKeystrokeIsApplied()
    {
        QList<float> values;
        // The capture copies the existing handler before the assignment replaces it. Calling it
        // keeps the window up to date; fetching OnChange inside the lambda instead would make it
        // call itself.
        ui->Resistance()->OnChange = [&, inner = ui->Resistance()->OnChange] {
            inner();
            values.push_back(ui->Resistance()->GetValue());
        };
        ui->Type(Local("4,7k"));
        // The first 0 precedes the digits and matches empty text, which converts to 0. Then "4"
        // gives 4, "4," gives 4 again and still notifies, "4,7" gives 4.7, and the k makes it
        // 4700.
        QCOMPARE(values, (QList<float>{0.0F, 4.0F, 4.0F, 4.7F, 4700.0F}));
        const TResistance* resistance = ui->Resistance();
        QCOMPARE(resistance->GetBandIndex(0), 4); // yellow
        QCOMPARE(resistance->GetBandIndex(1), 7); // violet
        QCOMPARE(resistance->GetBandIndex(2), 0); // black
        // The value is 470 * 10. The multiplier band counts its colours differently from the digit
        // bands: index 3 stands for brown, the factor 10.
        QCOMPARE(resistance->GetBandIndex(3), 3); // brown
        QCOMPARE(ui->Readout(), Local("Widerstand: 4,7 kOhm +- 0,1%  15 ppm"));
        QCOMPARE(ui->ValueBox()->text(), Local("4,7k"));
    }

    void returnWithAnyModifierNormalises_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("key");
        // The column is declared as int, and Qt Test requires the streamed type to match it
        // exactly, so the enum value is converted here and turned back in the test.
        QTest::newRow("Return") << Qt::KeyboardModifiers() << int(Qt::Key_Return);
        QTest::newRow("Shift+Return") << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(Qt::Key_Return);
        QTest::newRow("Ctrl+Return") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(Qt::Key_Enter);
    }
    void returnWithAnyModifierNormalises()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, key);
        ui->Type(QStringLiteral("2200"));
        QTest::keyClick(ui->ValueBox(), Qt::Key(key), modifiers);
        QCOMPARE(ui->ValueBox()->text(), Local("2,2 k"));
    }

    // The normalised text written on Return is never read back into the resistor.
    void returnDoesNotConvertAgain()
    {
        ui->Type(QStringLiteral("2200"));
        int notifications = 0;
        // Installed after the typing, so that only notifications caused by Return are counted.
        ui->Resistance()->OnChange = [&] { ++notifications; };
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        QCOMPARE(ui->ValueBox()->text(), Local("2,2 k"));
        QCOMPARE(notifications, 0);
    }

    void otherKeysLeaveTheBoxAsTyped()
    {
        ui->Type(QStringLiteral("2200"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Left);
        QTest::keyClick(ui->ValueBox(), Qt::Key_Escape);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("2200"));
    }

    void leavingTheBoxNormalises()
    {
        ui->Type(QStringLiteral("470"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Tab);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("470 "));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("InpToleranz"));
    }

    void aRingClickWhileTypingRewritesTheBox()
    {
        ui->Type(Local("4,7k"));
        ui->ClickStripe(0);
        // The click moves the first band from 4 to 5, making 570 * 10 = 5700, and the box takes
        // the new value in normal form without Return.
        QCOMPARE(ui->ValueBox()->text(), Local("5,7 k"));
    }

    void fourRingsShowTheValueTheRingsEncode()
    {
        ui->Choose("InpAnzRinge", 0);
        ui->Type(Local("4,73k"));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        // Four rings leave two digits, so 4730 is held as 47 * 100 and the 3 is lost. The box
        // reports the resistor's value, not the typed one.
        QCOMPARE(ui->ValueBox()->text(), Local("4,7 k"));
    }

    // ---- pasted and odd input ----

    void badInput_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("commaValue");
        QTest::addColumn<double>("pointValue"); // NaN: the conversion error is shown
        const double fails = std::nan("");
        QTest::newRow("40 digits") << "1" + QString(39, u'0') << 3.4e9 << 3.4e9;
        // Too large even for a double, yet it must end at the same limit as the row above.
        QTest::newRow("5000 digits") << QString(5000, u'9') << 3.4e9 << 3.4e9;
        QTest::newRow("32000 characters") << "47k" + QString(31997, u'x') << 47000.0 << 47000.0;
        // The literal is split because a hex escape takes in all hex digits that follow: "\x0247"
        // would be one character. Control characters at both ends are trimmed like blanks.
        QTest::newRow("control characters") << QStringLiteral("\x01\x02"
                                                              "47\x7f")
                                            << 47.0 << 47.0;
        // Unicode counts these as digits, but the conversion accepts ASCII digits alone and finds
        // no number.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0664\u0667") << 0.0 << 0.0;
        QTest::newRow("exponent") << "1e5" << 1.0 << 1.0;
        QTest::newRow("NaN") << "NaN" << 0.0 << 0.0;
        QTest::newRow("inf") << "inf" << 0.0 << 0.0;
        QTest::newRow("lone suffix") << "M" << 0.0 << 0.0;
        // No digit is reached before the second comma, which gives 0 with either separator; with a
        // digit in front, as in the next row, the point separator makes it an error.
        QTest::newRow("many commas first") << QString(1000, u',') + "5" << 0.0 << 0.0;
        QTest::newRow("many commas after") << "5" + QString(1000, u',') << 5.0 << fails;
    }
    void badInput()
    {
        QFETCH(QString, pasted);
        QFETCH(double, commaValue);
        QFETCH(double, pointValue);
        const double value = TestSeparator() == u',' ? commaValue : pointValue;
        // Must exist before the paste, since an error box is modal and would otherwise wait for a
        // user.
        ModalBoxCloser closer;
        // A known value to start from: after a failed conversion the resistor must still hold 220.
        ui->Type(QStringLiteral("220"));
        QGuiApplication::clipboard()->setText(pasted);
        // Selecting all first lets the paste replace the text in a single change, so a bad text
        // causes one error box and not several.
        QTest::keyClick(ui->ValueBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->ValueBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui->ValueBox()->text(), pasted);
        if (std::isnan(value)) {
            QTRY_COMPARE_WITH_TIMEOUT(closer.seen.size(), 1, kWindowPatience);
            QCOMPARE(ui->Resistance()->GetValue(), 220.0F);
        } else {
            QCOMPARE(ui->Resistance()->GetValue(), static_cast<float>(value));
            QCOMPARE(closer.seen.size(), 0);
        }
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
        ui->Type(QStringLiteral("47"));
        QCOMPARE(ui->Resistance()->GetValue(), 47.0F); // still usable
    }

    // ---- the readout ----

    void readout_data()
    {
        QTest::addColumn<int>("ringEntry");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("coefficient"); // -1: not chosen
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("box");
        // Ring entry 0 means four rings and tolerance entry 5 means 5%. Without a sixth ring there
        // is no coefficient, but the two blanks before it stay at the end.
        QTest::newRow("4 German") << 0 << 0 << "4700" << 5 << -1 << "Widerstand: 4,7 kOhm +- 5%  "
                                  << "4,7 k";
        QTest::newRow("5 French") << 1 << 2 << "1500000" << 1 << -1 << "résistance: 1,5 MOhm +- 0,25%  "
                                  << "1,5 M";
        QTest::newRow("6 English") << 2 << 1 << "220" << 3 << 2 << "resistance: 220 Ohm +- 1%  50 ppm"
                                   << "220 ";
        QTest::newRow("4 German small") << 0 << 0 << "0" + Local(",47") << 6 << -1 << "Widerstand: 0,47 Ohm +- 10%  "
                                        << "0,47 ";
        // Lower edge of the kilo range; the next row, 999, stays without a prefix. With six rings
        // and no coefficient chosen, the 15 ppm from start-up remains.
        QTest::newRow("one kilo") << 2 << 0 << "1000" << 0 << -1 << "Widerstand: 1 kOhm +- 0,1%  15 ppm"
                                  << "1 k";
        QTest::newRow("999") << 2 << 0 << "999" << 0 << -1 << "Widerstand: 999 Ohm +- 0,1%  15 ppm"
                             << "999 ";
        QTest::newRow("one mega") << 1 << 1 << "1000000" << 2 << -1 << "resistance: 1 MOhm +- 0,5%  "
                                  << "1 M";
        QTest::newRow("zero") << 2 << 2 << "0" << 4 << 3 << "résistance: 0 Ohm +- 2%  100 ppm"
                              << "0 ";
    }
    void readout()
    {
        QFETCH(int, ringEntry);
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(int, tolerance);
        QFETCH(int, coefficient);
        QFETCH(QString, readout);
        QFETCH(QString, box);
        // The ring count comes before the typing because it decides how many digits of the value
        // are kept.
        ui->Choose("InpAnzRinge", ringEntry);
        ui->Choose("InpLanguage", language);
        ui->Type(typed);
        ui->Choose("InpToleranz", tolerance);
        if (coefficient >= 0)
            ui->Choose("InpTempKoeff", coefficient);
        QCOMPARE(ui->Readout(), Local(readout));
        // No Return was pressed: choosing from the lists after typing is enough to bring the box
        // into normal form.
        QCOMPARE(ui->ValueBox()->text(), Local(box));
    }

    // ---- the conversion error with "." as the separator ----

    void conversionErrorIsShown()
    {
        if (TestSeparator() == u',')
            QSKIP("the error needs a separator other than \",\"");
        ModalBoxCloser closer;
        ui->Type(QStringLiteral("4,7"));
        // Typing converts per key: "4" succeeds, "4," and "4,7" both fail, which makes two boxes.
        QTRY_COMPARE_WITH_TIMEOUT(closer.seen.size(), 2, kWindowPatience);
        // The exception text itself has no full stop; it is added for display.
        QCOMPARE(closer.seen[0].text, QStringLiteral("'4,' ist kein gültiger Gleitkommawert."));
        QCOMPARE(closer.seen[1].text, QStringLiteral("'4,7' ist kein gültiger Gleitkommawert."));
        QCOMPARE(closer.seen[0].title, QStringLiteral("Zintabel"));
        QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);

        QCOMPARE(ui->Resistance()->GetValue(), 4.0F); // from "4", before the comma
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("4,7"));
        QVERIFY(ui->form->isVisible());

        ui->Type(QStringLiteral("47k"));
        QCOMPARE(ui->Resistance()->GetValue(), 47000.0F);
        // Typing a good value adds no further error box.
        QCOMPARE(closer.seen.size(), 2);
    }
};

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is created, and being declared first it
    // also outlives the test object.
    TApplication application(argc, argv);
    TForm1Test test;
    // The result is the number of failed tests, so the process ends with 0 only if all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1Test.moc"
