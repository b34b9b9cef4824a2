// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which end is ring 1: the other reading in the tooltips, Ctrl+R and the turn-round button, driven
// through the real window.
#include "FormDriver.h"
#include "TApplication.h"

namespace {

QColor FaceOf(QWidget* button)
{
    return button->grab().toImage().pixelColor(2, 10); // inside the frame, clear of the arrows
}

} // namespace

class TForm1OtherEndTest : public FormTestCase {
    Q_OBJECT

    TTurnButton* Button() const { return ui->Resistance()->TurnButton(); }

    // Sets ring count and tolerance from their lists, then types the value.
    void Set(int countEntry, int tolerance, const QString& typed) const
    {
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(Local(typed));
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
    }

    void PressCtrlR(QWidget* focus) const
    {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
    }

private slots:
    // ---- Ctrl+R and the button ----

    void ctrlRTurnsRoundAndBack_data()
    {
        QTest::addColumn<QString>("focus"); // the control that has the focus
        QTest::newRow("in the value box") << "InpValue";
        QTest::newRow("in a list") << "InpColor";
    }
    void ctrlRTurnsRoundAndBack()
    {
        QFETCH(QString, focus);
        Set(1, 3, "10k"); // 5 rings, 1 %: brown black black red brown
        const QString readout = ui->Readout();
        auto* control = ui->form->findChild<QWidget*>(focus);

        PressCtrlR(control);
        QCOMPARE(ui->Readout(), QStringLiteral("Widerstand: 120 Ohm +- 1%  "));
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("120 "));
        const QList<int> reversed = {1, 2, 0, 2, 3}; // brown red black black brown
        for (int band = 0; band < 5; ++band)
            QCOMPARE(ui->Resistance()->GetBandIndex(band), reversed[band]);
        QCOMPARE(ui->List("InpColor")->currentIndex(), 1); // ring 1: brown

        PressCtrlR(control);
        QCOMPARE(ui->Readout(), readout);
        QCOMPARE(ui->ValueBox()->text(), Local("10 k"));
    }

    void ctrlRChangesNothingWhenTheOtherEndIsNoCode()
    {
        // At the start the rings read black black black silver violet orange: silver is no digit.
        QVERIFY(!Button()->isEnabled());
        const QString readout = ui->Readout();
        PressCtrlR(ui->ValueBox());
        QCOMPARE(ui->Readout(), readout);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("0")); // a refresh would have written "0 "
        for (int band = 0; band < 6; ++band)
            QCOMPARE(ui->Resistance()->GetBandIndex(band), 0);
    }

    void clickOnTheButtonTurnsRound()
    {
        Set(0, 3, "1k"); // 4 rings, 1 %: brown black red brown
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(ui->Readout(), QStringLiteral("Widerstand: 12 Ohm +- 1%  "));
        const QList<int> reversed = {1, 2, 0, 2, 3}; // brown red, multiplier black, tolerance brown
        for (int band : {0, 1, 3, 4})
            QCOMPARE(ui->Resistance()->GetBandIndex(band), reversed[band]);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("12 "));
    }

    // Pressed, dragged off and released elsewhere: no click, no drag, no ring stepped.
    void pressAndDragOffTheButtonChangesNothing()
    {
        Set(1, 3, "10k");
        const TResistanceModel::BandEntries before = ui->Resistance()->GetBandIndices();
        QTest::mousePress(Button(), Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, QPointF(-30, -30), Button()->mapToGlobal(QPointF(-30, -30)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Button(), &move);
        QTest::mouseRelease(Button(), Qt::LeftButton, {}, QPoint(-30, -30));
        QCOMPARE(ui->Resistance()->GetBandIndices(), before);
        QVERIFY(!ui->form->IsSwatchPressed());
    }

    // Disabled, normal, or in a warning colour when the rings are probably read from the wrong end.
    void buttonLooks_data()
    {
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("warning");
        QTest::newRow("no code from the other end") << 2 << 0 << "0" << false << false;
        QTest::newRow("gold tolerance, 4 rings") << 0 << 5 << "4,7k" << false << false;
        QTest::newRow("this end is standard") << 1 << 3 << "10k" << true << false;
        QTest::newRow("both standard") << 0 << 3 << "1k" << true << false;
        QTest::newRow("probably the wrong end") << 1 << 3 << "120" << true << true;
    }
    void buttonLooks()
    {
        QFETCH(int, countEntry);
        QFETCH(int, tolerance);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(bool, warning);
        Set(countEntry, tolerance, typed);
        QCOMPARE(Button()->isEnabled(), enabled);
        QCOMPARE(Button()->IsWarning(), warning);
        // The warning is a colour, not only a shape: a strongly coloured face where the others are grey.
        const QColor face = FaceOf(Button());
        QVERIFY2(
            warning ? face.hsvSaturation() > 200 && face.hue() >= 25 && face.hue() <= 50 : face.hsvSaturation() < 20,
            qPrintable(face.name()));
    }

    void disabledButtonIsFainter()
    {
        auto darkestGrey = [](const QImage& image) {
            int darkest = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };
        const int disabled = darkestGrey(Button()->grab().toImage());
        Set(1, 3, "10k");
        const int enabled = darkestGrey(Button()->grab().toImage());
        QVERIFY2(disabled > enabled + 60, qPrintable(QStringLiteral("%1 against %2").arg(disabled).arg(enabled)));
    }

    // The button sits in the free area below the right lead: it covers nothing of the body, the leads,
    // the stripes or the lettering, and the window has every other pixel it had.
    void buttonTouchesNoOtherPixel()
    {
        Set(1, 3, "120");
        QWidget* form = ui->form.get();
        const QRect button(Button()->mapTo(form, QPoint(0, 0)), Button()->size());
        const QImage with = form->grab().toImage();
        Button()->hide();
        const QImage without = form->grab().toImage();
        Button()->show();
        QCOMPARE(with.size(), QSize(322, 246));
        const QColor background = without.pixelColor(button.topLeft() - QPoint(1, 1));
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QPoint at(x, y);
                if (!button.contains(at))
                    QVERIFY2(with.pixel(at) == without.pixel(at), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                else if (button.adjusted(-2, -2, 2, 2).contains(at))
                    QVERIFY2(without.pixelColor(at) == background, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        for (int x = button.left() - 2; x <= button.right() + 2; ++x)
            for (int y : {button.top() - 2, button.bottom() + 2})
                QCOMPARE(without.pixelColor(x, y), background);
    }

    // ---- what the tooltips say ----

    void tooltipNamesTheOtherEnd_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("coefficient"); // entry of the coefficient list, chosen while it shows
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("German, this end is standard")
            << 0 << 1 << 3 << 0 << "10k"
            << "Andersherum gelesen: 120 Ohm +- 1% – diese Seite ergibt den Normwert";
        QTest::newRow("English, the wrong end")
            << 1 << 1 << 3 << 0 << "120"
            << "Read from the other end: 10 kOhm +- 1% – probably read from the wrong end";
        QTest::newRow("French, both standard")
            << 2 << 0 << 3 << 0 << "1k"
            << "Lu depuis l’autre bout : 12 Ohm +- 1% – les deux sont normalisées : l’écart plus large avant "
               "l’anneau de tolérance, ou un multimètre, tranche";
        QTest::newRow("English, separator in value and tolerance")
            << 1 << 1 << 3 << 0 << "61M"
            << "Read from the other end: 1,5 kOhm +- 0,25% – probably read from the wrong end";
        QTest::newRow("French, six rings with the coefficient")
            << 2 << 2 << 4 << 1 << "1,27k"
            << "Lu depuis l’autre bout : 4210 MOhm +- 2%  100 ppm – ce sens donne la valeur normalisée";
        QTest::newRow("German, neither") << 0 << 1 << 2 << 0 << "7,6k"
                                         << "Andersherum gelesen: 510 MOhm +- 0,1% – keines ist ein Normwert";
        QTest::newRow("German, no code") << 0 << 2 << 0 << 0 << "0"
                                         << "Andersherum gelesen: kein Farbcode – nur diese Lesart ist möglich";
        QTest::newRow("English, no code") << 1 << 0 << 6 << 0 << "47"
                                          << "Read from the other end: no colour code – this is the only reading";
        QTest::newRow("French, no code") << 2 << 0 << 5 << 0 << "47"
                                         << "Lu depuis l’autre bout : aucun code de couleurs – c’est la seule lecture";
    }
    void tooltipNamesTheOtherEnd()
    {
        QFETCH(int, language);
        QFETCH(int, countEntry);
        QFETCH(int, tolerance);
        QFETCH(int, coefficient);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        // Numbers stand before the dash, in the regional separator; the verdict is prose with commas.
        const QString dash = QStringLiteral(" – ");
        line = Local(line.section(dash, 0, 0)) + dash + line.section(dash, 1);
        ui->Choose("InpLanguage", language);
        ui->Choose("InpTempKoeff", coefficient);
        Set(countEntry, tolerance, typed);
        QCOMPARE(ui->Child<QLabel>("OutValues")->toolTip().section(u'\n', 2), line);
        QCOMPARE(ui->ValueBox()->toolTip().section(u'\n', 2), line);
        QCOMPARE(Button()->toolTip(), line);
        QCOMPARE(Button()->accessibleDescription(), line);
    }

    void buttonIsNamedInEachLanguage()
    {
        const QString names[] = {QStringLiteral("Umdrehen"), QStringLiteral("Turn round"), QStringLiteral("Retourner")};
        for (int language : {1, 2, 0}) {
            ui->Choose("InpLanguage", language);
            QCOMPARE(Button()->accessibleName(), names[language]);
        }
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1OtherEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1OtherEndTest.moc"
