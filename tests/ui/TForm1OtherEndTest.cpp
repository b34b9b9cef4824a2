// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which end is ring 1: the other reading in the tooltips, Ctrl+R and the turn-round button, driven
// through the real window.
#include "ContrastRatio.h"
#include "FormDriver.h"
#include "SpokenText.h"
#include "TApplication.h"
#include "ValueDescription.h"

#include <QToolTip>

namespace {

// Grabs the button afresh at each call, so the answer belongs to the look the button has at that
// moment. The fixed point (2, 10) holds only while the frame is thinner than two pixels there and
// the arrows keep clear of the left edge.
QColor FaceOf(QWidget* button)
{
    return button->grab().toImage().pixelColor(2, 10); // inside the frame, clear of the arrows
}

// The pixel inside the frame that stands out most from the face: a point of the arrows.
QColor ArrowOf(QWidget* button)
{
    // The image and the face come from two grabs, so the button must not change its look between
    // them.
    const QImage image = button->grab().toImage();
    const QColor face = FaceOf(button);
    // The search starts from the face itself and takes a pixel only when its contrast is strictly
    // greater. A button of one plain colour therefore gives back its face colour.
    QColor arrow = face;
    // Three pixels are left out on every side, so that the frame, which may stand out more than
    // the arrows, is not taken for them.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (ContrastRatio(image.pixelColor(x, y), face) > ContrastRatio(arrow, face))
                arrow = image.pixelColor(x, y);
    return arrow;
}

// The label Qt shows a tooltip in, once it is shown.
QLabel* ShownTooltip()
{
    // Qt keeps the tooltip label's class private, so it is found by its class name among the
    // top-level widgets. The visibility test matters because a label that has been hidden can
    // still exist for a while.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    // Callers poll with QTRY_VERIFY: for a label after a hover event, and for null after hideText.
    return nullptr;
}

// Indexed by the entry of the language list: 0 German, 1 English, 2 French.
const QString kTurnRoundCaptions[] = {
    QStringLiteral("Umdrehen (Strg+R)"), QStringLiteral("Turn round (Ctrl+R)"), QStringLiteral("Retourner (Ctrl+R)")};

} // namespace

// Checks what the window makes of a resistor read from the opposite end. Most tests enter a ring
// count, a tolerance and a value through Set, turn the part round by key or mouse, and compare the
// readout, the value box and the ring entries. Others grab the button or the window as an image
// and judge colours and pixels, or send a hover event and examine the tooltip label that appears.
// Expected values follow from reversing the rings: 10 kOhm at 1 % is brown black black red brown,
// and backwards that is brown red black black brown, 120 Ohm at 1 %.
class TForm1OtherEndTest : public FormTestCase {
    Q_OBJECT

    TTurnButton* Button() const { return ui->Resistance()->TurnButton(); }

    // Sets ring count and tolerance from their lists, then types the value.
    void Set(int countEntry, int tolerance, const QString& typed) const
    {
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(Local(typed));
        // Return has the box rewrite its text in the normal form, so "10k" becomes "10 k". Tests
        // that need the text left as typed do not go through Set.
        QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
    }

    // The key goes to the widget that was given the focus, so a caller can show that the shortcut
    // works from there and not just from the value box.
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
    // Turning twice must restore the start, which holds because reversing the rings is its own
    // inverse when both ends give a code.
    void ctrlRTurnsRoundAndBack()
    {
        QFETCH(QString, focus);
        Set(1, 3, "10k"); // 5 rings, 1 %: brown black black red brown
        // Kept as the window wrote it, so the second turn is compared with the real starting text
        // and not with a second copy of the expected one.
        const QString readout = ui->Readout();
        auto* control = ui->form->findChild<QWidget*>(focus);

        PressCtrlR(control);
        QCOMPARE(ui->Readout(), QStringLiteral("Widerstand: 120 Ohm +- 1%  "));
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("120 "));
        // Digits count from black as 0, but the multiplier list starts with silver and gold, so
        // its entry 2 is black, times 1. Entry 3 of the tolerance list is 1 %. Together: 120 x 1
        // Ohm at 1 %.
        const QList<int> reversed = {1, 2, 0, 2, 3}; // brown red black black brown
        for (int band = 0; band < 5; ++band)
            QCOMPARE(ui->Resistance()->GetBandIndex(band), reversed[band]);
        // The colour list must follow the turn even when it holds the focus itself, as in the
        // second row.
        QCOMPARE(ui->List("InpColor")->currentIndex(), 1); // ring 1: brown

        PressCtrlR(control);
        QCOMPARE(ui->Readout(), readout);
        QCOMPARE(ui->ValueBox()->text(), Local("10 k"));
    }

    void ctrlRChangesNothingWithoutAnotherCode_data()
    {
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("typed");
        // Six rings at 0,1 %. From the other end the multiplier ring, fourth of six, is the third
        // digit, and silver stands for no digit.
        QTest::newRow("no code: silver would be a digit") << 2 << 0 << "0";
        // Brown black black black brown is a palindrome, so there is a code from the other end,
        // but it is the same one.
        QTest::newRow("100 Ohm reads the same both ways") << 1 << 3 << "100";
    }
    void ctrlRChangesNothingWithoutAnotherCode()
    {
        QFETCH(int, countEntry);
        QFETCH(int, tolerance);
        QFETCH(QString, typed);
        // The steps of Set are repeated here without its Return, which would normalise the box and
        // hide a refresh caused by Ctrl+R.
        ui->Choose("InpAnzRinge", countEntry);
        ui->Choose("InpToleranz", tolerance);
        ui->Type(typed);
        const QString readout = ui->Readout();
        // The entries are compared as a whole, so a ring that moved without altering the readout
        // would be noticed too.
        const TResistanceModel::BandEntries before = ui->Resistance()->GetBandIndices();
        PressCtrlR(ui->ValueBox());
        QCOMPARE(ui->Readout(), readout);
        QCOMPARE(ui->ValueBox()->text(), typed); // a refresh would have written it as after Return
        QCOMPARE(ui->Resistance()->GetBandIndices(), before);
    }

    // Held down, the key repeats; the resistor turns once all the same.
    void heldCtrlRTurnsOnce()
    {
        Set(1, 3, "10k");
        QLineEdit* box = ui->ValueBox();
        box->setFocus();
        // The last argument is the auto-repeat flag, which keyClick cannot set: one real press,
        // three repeats, one release. If each repeat turned the part as well, the four turns would
        // cancel out and the readout would be back at 10 kOhm.
        QTest::simulateEvent(box, true, Qt::Key_R, Qt::ControlModifier, QString(), false);
        for (int repeat = 0; repeat < 3; ++repeat)
            QTest::simulateEvent(box, true, Qt::Key_R, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(box, false, Qt::Key_R, Qt::ControlModifier, QString(), false);
        QCOMPARE(ui->Readout(), QStringLiteral("Widerstand: 120 Ohm +- 1%  "));
    }

    void clickOnTheButtonTurnsRound()
    {
        // Reversed, the four rings are brown red black brown: 12 x 1 Ohm at 1 %.
        Set(0, 3, "1k"); // 4 rings, 1 %: brown black red brown
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(ui->Readout(), QStringLiteral("Widerstand: 12 Ohm +- 1%  "));
        const QList<int> reversed = {1, 2, 0, 2, 3}; // brown red, multiplier black, tolerance brown
        // Band 2 is the third digit, which four rings do not have, so its entry is left out and
        // the 0 in the list above is only a placeholder.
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
        // Built by hand so that the event carries the left button as held down, which is what
        // makes a move a drag. Both the local and the global position lie outside the button.
        QMouseEvent move(QEvent::MouseMove, QPointF(-30, -30), Button()->mapToGlobal(QPointF(-30, -30)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Button(), &move);
        // The release happens outside the button, at the point the drag reached, so it must not
        // count as a click.
        QTest::mouseRelease(Button(), Qt::LeftButton, {}, QPoint(-30, -30));
        QCOMPARE(ui->Resistance()->GetBandIndices(), before);
        // The press must not have reached the form as the start of a swatch drag either.
        QVERIFY(!ui->form->IsSwatchPressed());
    }

    // Disabled, normal, or in a warning colour when the rings are probably read from the wrong end. Common
    // 1 % parts are never warned about.
    void buttonLooks_data()
    {
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("warning");
        // Red red black black brown reads backwards as 10 kOhm at 2 %, a standard value as well,
        // so neither end can be called wrong.
        QTest::newRow("220 Ohm at 1 %") << 1 << 3 << "220" << true << false;
        // This row and the next are one and the same part seen from its two ends; both looks must
        // be normal.
        QTest::newRow("120 Ohm at 1 %") << 1 << 3 << "120" << true << false;
        QTest::newRow("10 kOhm at 1 %") << 1 << 3 << "10k" << true << false;
        // The other reading is 1100 MOhm at 2 %, the unlikely one. A doubtful reading from the
        // other end must not colour the button.
        QTest::newRow("2,7 kOhm at 1 %") << 1 << 3 << "2,7k" << true << false;
        QTest::newRow("5,1 kOhm at 1 %") << 1 << 3 << "5,1k" << true << false;
        // The part of the row above turned round: green brown black brown brown becomes brown
        // brown black brown green. The reading with the rare 0,5 % gets the warning, the one with
        // 1 % does not.
        QTest::newRow("1,1 kOhm at 0,5 %: probably the wrong end") << 1 << 2 << "1,1k" << true << true;
        // Brown black brown red brown. Backwards it is 121 Ohm, a standard value, while 10,1 kOhm
        // is none.
        QTest::newRow("10,1 kOhm at 1 %: probably the wrong end") << 1 << 3 << "10,1k" << true << true;
        QTest::newRow("100 Ohm at 1 %: the same both ways") << 1 << 3 << "100" << false << false;
        QTest::newRow("no code from the other end") << 2 << 0 << "0" << false << false;
        // Gold would have to be the first digit, and it stands for none, so there is nothing to
        // turn to.
        QTest::newRow("gold tolerance, 4 rings") << 0 << 5 << "4,7k" << false << false;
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
        // Saturation runs to 255 and hue is in degrees, so a warning face is a strong orange to
        // yellow. Plain faces are tested by saturation alone, because a grey has no hue.
        QVERIFY2(
            warning ? face.hsvSaturation() > 200 && face.hue() >= 25 && face.hue() <= 50 : face.hsvSaturation() < 20,
            qPrintable(face.name()));
        // Every look shows its arrows against the window, not only its frame.
        const QColor window = ui->form->palette().color(QPalette::Window);
        // The arrow is picked by its contrast with the face but measured against the window around
        // the button, and this goes for the disabled look too.
        const QColor arrow = ArrowOf(Button());
        QVERIFY2(ContrastRatio(arrow, window) >= 3.0,
            qPrintable(
                QStringLiteral("%1 on %2: %3").arg(arrow.name(), window.name()).arg(ContrastRatio(arrow, window))));
    }

    void disabledButtonIsFainter()
    {
        // Starts at 255, the lightest grey, and keeps the minimum over all pixels, so the result
        // is the darkest stroke drawn anywhere on the button.
        auto darkestGrey = [](const QImage& image) {
            int darkest = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };
        // Taken before Set, because the window opens with a value that has no other reading. Once
        // 10 kOhm is entered the button is enabled and this look is gone.
        const int disabled = darkestGrey(Button()->grab().toImage());
        Set(1, 3, "10k");
        const int enabled = darkestGrey(Button()->grab().toImage());
        // The fainter look must be lighter by more than 60 of 255 grey levels: if the enabled
        // arrows were at 40, the disabled ones would have to be above 100.
        QVERIFY2(disabled > enabled + 60, qPrintable(QStringLiteral("%1 against %2").arg(disabled).arg(enabled)));
    }

    // The button sits in the free area below the right lead: it covers nothing of the body, the leads,
    // the stripes or the lettering, and the window has every other pixel it had.
    void buttonTouchesNoOtherPixel()
    {
        Set(1, 3, "120");
        QWidget* form = ui->form.get();
        // Mapped into the form's coordinates, so that the rectangle can be used directly on the
        // grabbed images.
        const QRect button(Button()->mapTo(form, QPoint(0, 0)), Button()->size());
        const QImage with = form->grab().toImage();
        Button()->hide();
        // The same window without the button shows what lies underneath it; the differences
        // between the two images are the button's own pixels.
        const QImage without = form->grab().toImage();
        Button()->show();
        // Pins the window's size in image pixels. The comparison depends on it, since widget
        // coordinates match image pixels only when the grab is not scaled.
        QCOMPARE(with.size(), QSize(322, 246));
        // The pixel diagonally outside the top left corner stands for the empty background.
        const QColor background = without.pixelColor(button.topLeft() - QPoint(1, 1));
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                // Outside the button both images must agree. Where the button sits, the image
                // without it must be plain background, so that it hides no part of the drawing.
                const QPoint at(x, y);
                if (!button.contains(at))
                    QVERIFY2(with.pixel(at) == without.pixel(at), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                else if (button.adjusted(-2, -2, 2, 2).contains(at))
                    QVERIFY2(without.pixelColor(at) == background, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        // Also looks at the row two pixels above and the one two pixels below the button, to keep
        // the drawing at a distance. QRect's right and bottom lie on the last pixel, hence the <=.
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
        QTest::newRow("German, both standard")
            << 0 << 1 << 3 << 0 << "10k"
            << "Andersherum gelesen: 120 Ohm +- 1% – beide Lesarten sind Normwerte: auf den breiteren Abstand vor "
               "dem Toleranzring achten oder nachmessen";
        QTest::newRow("English, the wrong end, not standard")
            << 1 << 1 << 3 << 0 << "10,1k"
            << "Read from the other end: 121 Ohm +- 1% – probably read from the wrong end: this reading is not a "
               "standard value";
        QTest::newRow("French, the wrong end, precision")
            << 2 << 1 << 2 << 0 << "1,1k"
            << "Lu dans l’autre sens : 5,1 kOhm +- 1% – probablement lu à l’envers : cette lecture a une "
               "tolérance de précision rare";
        // 1100 MOhm at 2 % is brown brown black violet red; backwards, red violet black brown
        // brown is 270 x 10 Ohm at 1 %.
        QTest::newRow("German, the wrong end, above the range")
            << 0 << 1 << 4 << 0 << "1100M"
            << "Andersherum gelesen: 2,7 kOhm +- 1% – wahrscheinlich vom falschen Ende gelesen: diese Lesart liegt "
               "über 22 MOhm";
        // The part of the French row with 1,1 kOhm, turned round, so the verdict changes sides
        // while the reason stays the same.
        QTest::newRow("French, this end, precision") << 2 << 1 << 3 << 0 << "5,1k"
                                                     << "Lu dans l’autre sens : 1,1 kOhm +- 0,5% – probablement lu "
                                                        "dans le bon sens : l’autre lecture a une "
                                                        "tolérance de précision rare";
        QTest::newRow("German, this end, above the range")
            << 0 << 1 << 3 << 0 << "2,7k"
            << "Andersherum gelesen: 1100 MOhm +- 2% – wahrscheinlich richtig herum gelesen: die andere Lesart "
               "liegt über 22 MOhm";
        // Blue brown black green brown. Backwards the blue ring is the tolerance, 0,25 %, which
        // puts a decimal separator on both sides of the +- sign.
        QTest::newRow("English, separator in value and tolerance")
            << 1 << 1 << 3 << 0 << "61M"
            << "Read from the other end: 1,5 kOhm +- 0,25% – probably read from the wrong end: this reading is not "
               "a standard value";
        // All six rings are reversed: yellow red brown violet red brown gives 421 x 10^7 Ohm, 2 %
        // and 100 ppm. The yellow comes from the coefficient ring, entry 1 of its list, which is
        // now the first digit.
        QTest::newRow("French, six rings with the coefficient")
            << 2 << 2 << 4 << 1 << "1,27k"
            << "Lu dans l’autre sens : 4210 MOhm +- 2%  100 ppm – probablement lu dans le bon sens : l’autre "
               "lecture "
               "n’est pas une valeur normalisée";
        QTest::newRow("English, this end, other not standard")
            << 1 << 1 << 3 << 0 << "121"
            << "Read from the other end: 10,1 kOhm +- 1% – probably read the right way round: the other reading is not "
               "a "
               "standard value";
        // Brown black brown brown brown becomes brown brown brown black brown. Neither 101 nor 111
        // belongs to a standard series, so no end is preferred.
        QTest::newRow("German, neither")
            << 0 << 1 << 3 << 0 << "1,01k"
            << "Andersherum gelesen: 111 Ohm +- 1% – keine der beiden Lesarten ist ein Normwert";
        QTest::newRow("English, neither")
            << 1 << 1 << 3 << 0 << "1,01k"
            << "Read from the other end: 111 Ohm +- 1% – neither reading is a standard value";
        QTest::newRow("French, neither")
            << 2 << 1 << 3 << 0 << "1,01k"
            << "Lu dans l’autre sens : 111 Ohm +- 1% – aucune des deux lectures n’est une valeur normalisée";
        QTest::newRow("German, the same both ways")
            << 0 << 1 << 3 << 0 << "100"
            << "Andersherum gelesen: 100 Ohm +- 1% – liest sich von beiden Enden gleich";
        QTest::newRow("English, the same both ways")
            << 1 << 1 << 3 << 0 << "100"
            << "Read from the other end: 100 Ohm +- 1% – reads the same from both ends";
        QTest::newRow("French, the same both ways")
            << 2 << 1 << 3 << 0 << "100"
            << "Lu dans l’autre sens : 100 Ohm +- 1% – se lit de la même façon dans les deux sens";
        QTest::newRow("German, no code") << 0 << 2 << 0 << 0 << "0"
                                         << "Andersherum gelesen: kein Farbcode – nur diese Lesart ist möglich";
        // The 10 % ring is silver and would be the first digit from the other end.
        QTest::newRow("English, no code") << 1 << 0 << 6 << 0 << "47"
                                          << "Read from the other end: no colour code – this is the only reading";
        QTest::newRow("French, no code") << 2 << 0 << 5 << 0 << "47"
                                         << "Lu dans l’autre sens : aucun code couleur – c’est la seule lecture";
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
        // Has to come before Set, which may choose four or five rings, and those have no
        // coefficient to select.
        ui->Choose("InpTempKoeff", coefficient);
        Set(countEntry, tolerance, typed);
        // A whole line of the readout's and the value box's tooltips; the button's starts with what it does.
        for (const QWidget* described :
            {static_cast<QWidget*>(ui->Child<QLabel>("OutValues")), static_cast<QWidget*>(ui->ValueBox())})
            QVERIFY2(
                (Flat(ui->ToolTip(described)) + u' ').contains(u' ' + line + u' '), qPrintable(ui->ToolTip(described)));
        // Compared whole, so the button's tooltip may hold nothing beyond the caption and this
        // line.
        QCOMPARE(Flat(ui->ToolTip(Button())), kTurnRoundCaptions[language] + u' ' + line);
        QCOMPARE(Button()->accessibleDescription(), ForSpeech(line, language)); // as the tooltip says it
    }

    // No tooltip line is wider than a third of the screen of a small laptop, whatever the language: the
    // longest verdict is broken into lines.
    void tooltipsWrapAtAReadableWidth_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("French") << 2;
    }
    void tooltipsWrapAtAReadableWidth()
    {
        QFETCH(int, language);
        ui->Choose("InpLanguage", language);
        Set(0, 3, "1k"); // 4 rings, both standard: the longest verdict
        for (QWidget* described : {static_cast<QWidget*>(ui->Child<QLabel>("OutValues")),
                 static_cast<QWidget*>(ui->ValueBox()), static_cast<QWidget*>(Button())}) {
            const QPoint at(4, 4);
            // A hover event sent directly spares the test the wait for the tooltip delay. Its
            // position is given both in the widget and on the screen.
            QHelpEvent hover(QEvent::ToolTip, at, described->mapToGlobal(at));
            QApplication::sendEvent(described, &hover);
            QTRY_VERIFY(ShownTooltip() != nullptr);
            QLabel* tip = ShownTooltip();
            QCOMPARE(Flat(tip->text()), Flat(ui->ToolTip(described)));
            // The shown text must hold more breaks than the tooltip as set, otherwise the width
            // checks below would pass without showing that long lines are wrapped.
            QVERIFY(tip->text().count(u'\n') > ui->ToolTip(described).count(u'\n')); // the verdict is broken
            QVERIFY(Flat(tip->text()).contains(QStringLiteral("Toleranzring achten oder nachmessen"))
                || Flat(tip->text()).contains(QStringLiteral("tolerance ring, or measure"))
                || Flat(tip->text()).contains(QStringLiteral("anneau de tolérance, ou mesurer")));
            // Measured with the label's own font, since that is the one the pieces are drawn in.
            for (const QString& piece : tip->text().split(u'\n'))
                QVERIFY2(tip->fontMetrics().horizontalAdvance(piece) <= kTooltipWidth, qPrintable(piece));
            QVERIFY2(tip->width() <= kTooltipWidth + 24, qPrintable(QString::number(tip->width())));
            // The old label must be gone before the next widget is hovered, or ShownTooltip would
            // find it again and the wrong text would be checked.
            QToolTip::hideText();
            QTRY_VERIFY(ShownTooltip() == nullptr);
        }
    }

    // Wherever a shown tooltip breaks a line, a number keeps its unit, a sign its number and a value its
    // series: with several lines long enough to break, in each language and with either separator.
    void tooltipsNeverBreakANumberFromItsUnit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("countEntry");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("typed");
        // Three languages by four cases make twelve rows; the language number leads each name to
        // keep the names distinct.
        for (int language : {0, 1, 2}) {
            const QByteArray name = QByteArray::number(language);
            QTest::newRow((name + ": above the range").constData()) << language << 1 << 4 << "1100M";
            QTest::newRow((name + ": misreadings").constData()) << language << 1 << 3 << "11,4k";
            QTest::newRow((name + ": six rings").constData()) << language << 2 << 4 << "1,27k";
            QTest::newRow((name + ": both standard").constData()) << language << 0 << 3 << "1k";
        }
    }
    void tooltipsNeverBreakANumberFromItsUnit()
    {
        QFETCH(int, language);
        QFETCH(int, countEntry);
        QFETCH(int, tolerance);
        QFETCH(QString, typed);
        ui->Choose("InpLanguage", language);
        Set(countEntry, tolerance, typed);
        // A piece that starts with one of these was cut off from what precedes it. "E24)" catches
        // a break inside "(E96, E24)", while a line may well start with "E12 value", where no
        // bracket follows the number.
        static const QRegularExpression unitFirst(QStringLiteral("^(k?Ohm|MOhm|ppm|%|\\(E\\d|E\\d+\\))"));
        for (QWidget* described : {static_cast<QWidget*>(ui->ValueBox()), static_cast<QWidget*>(Button())}) {
            const QPoint at(4, 4);
            QHelpEvent hover(QEvent::ToolTip, at, described->mapToGlobal(at));
            QApplication::sendEvent(described, &hover);
            QTRY_VERIFY(ShownTooltip() != nullptr);
            // The text is copied out before the label is hidden, because the label may be deleted
            // afterwards.
            const QStringList pieces = ShownTooltip()->text().split(u'\n');
            QToolTip::hideText();
            QTRY_VERIFY(ShownTooltip() == nullptr);
            // Without an added break the loop below would have nothing to prove, so at least one
            // more piece than the tooltip has lines is required.
            QVERIFY(pieces.size() > ui->ToolTip(described).count(u'\n') + 1); // some line was broken
            for (qsizetype i = 1; i < pieces.size(); ++i) {
                const QString& before = pieces[i - 1];
                QVERIFY2(!pieces[i].contains(unitFirst) && !before.endsWith(QStringLiteral("+-")),
                    qPrintable(before + QStringLiteral(" | ") + pieces[i]));
            }
        }
    }

    // From the first showing on, before anything has changed.
    void tooltipsWrapFromTheStart()
    {
        // About a thousand characters with a space after each word: far too long for one line,
        // with plenty of places to break.
        const QString line = QStringLiteral("lang ").repeated(200);
        // Set directly on the box. Typing or choosing something would have the window write its
        // own tooltip, and the wrapping must work before that.
        ui->ValueBox()->setToolTip(line);
        const QPoint at(4, 4);
        QHelpEvent hover(QEvent::ToolTip, at, ui->ValueBox()->mapToGlobal(at));
        QApplication::sendEvent(ui->ValueBox(), &hover);
        QTRY_VERIFY(ShownTooltip() != nullptr);
        for (const QString& piece : ShownTooltip()->text().split(u'\n'))
            QVERIFY2(ShownTooltip()->fontMetrics().horizontalAdvance(piece) <= kTooltipWidth, qPrintable(piece));
        QToolTip::hideText();
    }

    void buttonIsNamedInEachLanguage()
    {
        const QString names[] = {QStringLiteral("Umdrehen"), QStringLiteral("Turn round"), QStringLiteral("Retourner")};
        // The window opens in German, so starting with English makes each choice a real change,
        // and German is checked after coming back to it.
        for (int language : {1, 2, 0}) {
            ui->Choose("InpLanguage", language);
            QCOMPARE(Button()->accessibleName(), names[language]);
        }
    }
};

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget exists, and it must outlive the test's
    // windows.
    TApplication application(argc, argv);
    TForm1OtherEndTest test;
    // qExec returns the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1OtherEndTest.moc"
