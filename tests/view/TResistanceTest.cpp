// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TResistance.h"

#include "ContrastRatio.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

// Colours are packed as 0x00BBGGRR, so Red sits in the low byte and Blue in the high one: Orange
// 0x04BCF9 is red F9, green BC, blue 04. The fixed underlying type lets an enumerator convert to
// TShape::Color. Its own type is still this unnamed enum, so places that deduce a type, such as
// QCOMPARE or a data row, need the cast TShape::Color(Green).
enum : TShape::Color {
    Black = 0x000000,
    Brown = 0x4691B5,
    Red = 0x0000FF,
    Orange = 0x04BCF9,
    Yellow = 0x00FFFF,
    Green = 0x00FF00,
    Blue = 0xFF0000,
    Violet = 0xD700D7,
    Grey = 0x808080,
    White = 0xFFFFFF,
    Gold = 0x54C8D1,
    Silver = 0xCCDDDD,
};

// Gives the tests the layout request the model makes, so a count the model refuses can be laid out.
class ProbeResistance : public TResistance {
public:
    using TResistance::LayOutStripes;
    using TResistance::TResistance;
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    // The counter sees events before the widget does. Qt drops the filter when either object is
    // destroyed, so a counter local to one test may go before the widgets.
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    // Keyed by widget and filled on first use: reading a widget that has not painted yields 0 and
    // adds an entry, which leaves Total unchanged.
    std::map<QObject*, int> paints;
    int Total() const
    {
        int total = 0;
        for (const auto& [widget, count] : paints)
            total += count;
        return total;
    }

protected:
    // Returning false lets the event go on to the widget, so counting does not suppress the
    // painting being measured.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

// Gives the colour in the form QImage::pixel returns, with red in the high byte, so rendered
// pixels and enum values can be compared directly.
QRgb Rgb(TShape::Color color)
{
    return TShape::ToQColor(color).rgb();
}

// Delivers every paint asked for so far. A widget's update is a posted event with no timer behind it, so
// this needs no waiting; a paint that asks for another is delivered too, and shows in the count.
void DeliverPendingPaints()
{
    // A paint that asks for another posts a new event, which a later round picks up. The fixed
    // bound ends the loop even if painting keeps requesting itself; such a fault then shows as a
    // count that is too high instead of a hang.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// Each private slot is one test, and a slot named with the suffix _data supplies its rows. QtTest
// calls init before and cleanup after every row, so rows start from a fresh resistor and do not
// inherit state. Points and rectangles are in the resistor's own coordinates unless they pass
// through InWindow.
class TResistanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    // Owned by host through Qt's parent link, so it is never deleted here. It dangles after
    // cleanup until the next init assigns it again.
    ProbeResistance* resistance = nullptr;
    // Number of OnChange calls since init or the last manual reset. Tests whose setup goes through
    // setters put it back to 0 before the step they measure.
    int notifications = 0;

    // Relies on a stripe's geometry being relative to the resistor. A first stripe at (50, 11)
    // sized 5 by 57 covers x 50 to 54 and y 11 to 67, which gives the centre (52, 39).
    QPoint StripeCentre(int band) const { return resistance->Stripe(band)->geometry().center(); }
    // Needed for events sent to the host's window handle, which expects window coordinates. With
    // the resistor at (16, 60), the point (52, 39) becomes (68, 99).
    QPoint InWindow(QPoint inResistance) const { return resistance->mapTo(host.get(), inResistance); }

private slots:
    void init()
    {
        host = std::make_unique<QWidget>();
        // Large enough to hold the whole resistor, whose right and bottom edges fall at 16 + 293 =
        // 309 and 60 + 80 = 140.
        host->resize(330, 160);
        resistance = new ProbeResistance(host.get(), 16, 60);
        notifications = 0;
        resistance->OnChange = [this] { ++notifications; };
        host->show();
        // Painting and window-level mouse tests need a window that is really on screen. If
        // exposure times out, the failed init makes QtTest skip the test body.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    // Deletes the resistor and its stripes along with the host.
    void cleanup() { host.reset(); }

    void constructionTakesTheStartState()
    {
        // The caller chooses the position; the size 293 by 80 comes from the class itself, and
        // later pixel positions depend on it.
        QCOMPARE(resistance->geometry(), QRect(16, 60, 293, 80));
        QCOMPARE(resistance->parentWidget(), host.get());
        QCOMPARE(resistance->GetRingCount(), 6);
        QCOMPARE(resistance->GetValue(), 0.0F);
        QCOMPARE(notifications, 0);
    }

    // ---- layout ----

    void layout_data()
    {
        // The counts are applied in order, and the other two lists hold one value per band. The
        // spacing grows as rings go: 13 pixels for six, 16 for five, 20 for four. Four rings drop
        // bands 2 and 5, so the multiplier (band 3) takes the third place at 90. A hidden stripe
        // is parked at left 0.
        QTest::addColumn<QList<int>>("ringCounts");
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<QList<int>>("left");
        // The empty list means no SetRingCount call, so this row checks the layout made by the
        // constructor.
        QTest::newRow("after construction")
            << QList<int>{} << QList<bool>{1, 1, 1, 1, 1, 1} << QList<int>{50, 63, 76, 89, 102, 115};
        QTest::newRow("6 to 4") << QList<int>{4} << QList<bool>{1, 1, 0, 1, 1, 0} << QList<int>{50, 70, 0, 90, 110, 0};
        QTest::newRow("6 to 5") << QList<int>{5} << QList<bool>{1, 1, 1, 1, 1, 0} << QList<int>{50, 66, 82, 98, 114, 0};
        QTest::newRow("4 back to 6") << QList<int>{4, 6} << QList<bool>{1, 1, 1, 1, 1, 1}
                                     << QList<int>{50, 63, 76, 89, 102, 115};
        // Starting from four rings tells a refusal apart from a fall back to six: the layout for
        // four must survive.
        QTest::newRow("refused count 7") << QList<int>{4, 7} << QList<bool>{1, 1, 0, 1, 1, 0}
                                         << QList<int>{50, 70, 0, 90, 110, 0};
    }
    void layout()
    {
        QFETCH(QList<int>, ringCounts);
        QFETCH(QList<bool>, visible);
        QFETCH(QList<int>, left);
        for (int count : ringCounts)
            resistance->SetRingCount(count);
        for (int band = 0; band < 6; ++band) {
            const TMyShape* stripe = resistance->Stripe(band);
            // isVisibleTo asks whether the stripe would show if the resistor did, so the answer
            // does not depend on the state of the host window.
            QCOMPARE(stripe->isVisibleTo(resistance), visible[band]);
            QCOMPARE(stripe->geometry(), QRect(left[band], 11, 5, 57));
        }
    }

    // LayOutStripes with a count it has no positions for still restores top, width and height, but
    // leaves each left edge and the visibility alone.
    void layoutOfAnUnknownCountOnlyResetsTheSize()
    {
        // Five rings hide band 5, which gives the test one hidden stripe whose state must also
        // survive the call.
        resistance->SetRingCount(5);
        // A different left edge per band exposes any stripe that gets moved; the other numbers
        // differ from the standard 11, 5 and 57, so the reset is visible.
        for (int band = 0; band < 6; ++band)
            resistance->Stripe(band)->setGeometry(band, 1, 2, 3);
        // Called through the probe class, because SetRingCount would refuse 3 before any layout
        // took place.
        resistance->LayOutStripes(3);
        for (int band = 0; band < 6; ++band) {
            QCOMPARE(resistance->Stripe(band)->geometry(), QRect(band, 11, 5, 57));
            QCOMPARE(resistance->Stripe(band)->isVisibleTo(resistance), band != 5);
        }
    }

    // ---- painting ----

    void paintsBodyFrameLeadsAndUnderline_data()
    {
        // The points sit on both sides of an edge, so a shift of a pixel or so shows up. On the
        // left, x 27 and 29 are frame and x 30 is body; the underline ends at x 260 and x 261 is
        // white again. Samples on the body keep clear of the stripes, which occupy x 50 to 119
        // with six rings.
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("color");
        const QColor black(Qt::black), white(Qt::white), blue(0, 0, 255);
        QTest::newRow("frame left") << QPoint(27, 20) << black;
        QTest::newRow("frame left inner") << QPoint(29, 20) << black;
        QTest::newRow("frame right") << QPoint(265, 20) << black;
        QTest::newRow("frame top") << QPoint(150, 8) << black;
        QTest::newRow("frame bottom") << QPoint(150, 70) << black;
        QTest::newRow("inside left") << QPoint(30, 20) << white;
        QTest::newRow("inside right") << QPoint(262, 20) << white;
        QTest::newRow("inside top") << QPoint(40, 11) << white;
        QTest::newRow("inside bottom") << QPoint(40, 67) << white;
        QTest::newRow("left lead top") << QPoint(10, 39) << black;
        QTest::newRow("left lead bottom") << QPoint(10, 41) << black;
        QTest::newRow("left lead start") << QPoint(2, 40) << black;
        QTest::newRow("right lead end") << QPoint(289, 40) << black;
        QTest::newRow("underline start") << QPoint(133, 59) << blue;
        QTest::newRow("underline end") << QPoint(260, 59) << blue;
        QTest::newRow("past the underline") << QPoint(261, 59) << white;
    }
    void paintsBodyFrameLeadsAndUnderline()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, color);
        // grab renders the resistor with its child stripes into an image whose origin is the
        // resistor's top left corner, so the points need no mapping.
        const QImage image = resistance->grab().toImage();
        QCOMPARE(QColor(image.pixel(pixel)), color);
    }

    // Complements the previous test from the outside: x 26 is just left of the frame, y 7 just
    // above it, and x 1 and 291 lie beyond the lead ends at 2 and 289. The expected colour is read
    // from the host's palette, so the test follows the desktop theme.
    void outsideTheBodyShowsTheParentsColour()
    {
        const QImage image = resistance->grab().toImage();
        const QColor background = host->palette().color(QPalette::Window);
        for (QPoint p :
            {QPoint(10, 37), QPoint(10, 43), QPoint(26, 20), QPoint(150, 7), QPoint(291, 40), QPoint(1, 40)})
            QCOMPARE(QColor(image.pixel(p)), background);
    }

    void visibleStripesShowTheirEntries()
    {
        // With three digit rings 4700 is 470 times 10: digits 4, 7, 0 and multiplier entry 3,
        // since that band starts with silver and gold before black and brown. Tolerance and
        // coefficient are not part of the value, so they are set separately.
        resistance->SetValue(4700.0F); // yellow, violet, black, brown
        resistance->SetBandIndex(4, 5); // gold
        resistance->SetBandIndex(5, 2); // red
        const QImage image = resistance->grab().toImage();
        const TShape::Color expected[] = {Yellow, Violet, Black, Brown, Gold, Red};
        for (int band = 0; band < 6; ++band) {
            // Checks the stored brush first and the rendered pixel second, so a failure tells
            // whether the colour was never set or never drawn.
            QCOMPARE(resistance->Stripe(band)->BrushColor(), expected[band]);
            QCOMPARE(image.pixel(StripeCentre(band)), Rgb(expected[band]));
        }
    }

    // Every colour of every band: the inside of the stripe is exactly the band colour, and its outline
    // stands out from the white body (non-text contrast, at least 3 : 1), so that no ring vanishes.
    void everyRingStandsOutFromTheBody()
    {
        // The bounds come from the class's own table, so a band that gains an entry is covered
        // without a change here.
        for (int band = 0; band < 6; ++band)
            for (int entry = 0; entry < resistance->FBandSize[static_cast<std::size_t>(band)]; ++entry) {
                resistance->SetBandIndex(band, entry);
                const QImage image = resistance->grab().toImage();
                const QRect stripe = resistance->Stripe(band)->geometry();
                const QColor colour = TShape::ToQColor(resistance->FBandColors[band][entry]);
                const QString which = QStringLiteral("band %1 entry %2").arg(band).arg(entry);
                // Skips the one-pixel outline: for a stripe at (50, 11) this samples x 51 to 53 on
                // rows 12, 21 and so on to 66. Every ninth row keeps the number of checks down.
                for (int y = stripe.top() + 1; y < stripe.bottom(); y += 9)
                    for (int x = stripe.left() + 1; x < stripe.right(); ++x)
                        QVERIFY2(image.pixelColor(x, y) == colour, qPrintable(which));
                // Two opposite corners and the middles of the left and right sides stand for the
                // outline. White needs this most: its inside equals the body, so the outline alone
                // makes the ring visible.
                for (QPoint edge : {stripe.topLeft(), stripe.bottomRight(), QPoint(stripe.left(), stripe.center().y()),
                         QPoint(stripe.right(), stripe.center().y())})
                    QVERIFY2(ContrastWithWhite(image.pixelColor(edge)) >= 3.0,
                        qPrintable(which + QStringLiteral(": ") + image.pixelColor(edge).name()));
            }
    }

    void hiddenStripesKeepTheirColours()
    {
        // 4.75 is 475 times 0.01, so the third digit is 5, which is green.
        resistance->SetValue(4.75F); // third digit green
        QCOMPARE(resistance->Stripe(2)->BrushColor(), TShape::Color(Green));
        resistance->SetRingCount(4);
        resistance->SetValue(4.79F); // band 2 now holds white, but its stripe is hidden
        QCOMPARE(resistance->GetBandIndex(2), 9);
        // Forces a paint pass at once, so the next checks show that painting leaves the brushes of
        // hidden stripes alone.
        resistance->repaint();
        QCOMPARE(resistance->Stripe(2)->BrushColor(), TShape::Color(Green));
        QCOMPARE(resistance->Stripe(5)->BrushColor(), TShape::Color(Orange));
        // With four rings the value is made of two digits, so the 9 held by the hidden band does
        // not come back; the digits are derived again from 4.7.
        resistance->SetRingCount(6); // shown again, from 4.7 ohm: 4, 7, 0
        QCOMPARE(resistance->Stripe(2)->BrushColor(), TShape::Color(Black));
    }

    void paintingTwiceCausesNoFurtherPaint()
    {
        PaintCounter counter;
        counter.Watch(resistance);
        for (int band = 0; band < 6; ++band)
            counter.Watch(resistance->Stripe(band));
        // Paints left over from showing the window must be delivered and cleared first, or they
        // would be counted as part of the pass under test.
        DeliverPendingPaints();
        counter.paints.clear();

        // Painting the resistor paints its stripes with it; what must not follow is another pass.
        resistance->repaint();
        // repaint works synchronously, so the count is complete when it returns. If painting a
        // stripe set its brush in a way that requested an update, the total would grow during the
        // delivery below.
        const int paintsOfOnePass = counter.Total();
        DeliverPendingPaints();
        QCOMPARE(counter.Total(), paintsOfOnePass);
        QCOMPARE(counter.paints[resistance], 1);
    }

    void changedHasPaintedBeforeNotifying()
    {
        PaintCounter counter;
        counter.Watch(resistance);
        // -1 separates a handler that was never called from one called before any paint, which
        // would read 0.
        int paintsSeen = -1;
        // Replaces the counting handler from init. The listener must find the new state already on
        // screen, which requires a synchronous repaint before the notification.
        resistance->OnChange = [&] { paintsSeen = counter.paints[resistance]; };
        resistance->SetValue(47.0F);
        QCOMPARE(paintsSeen, 1);
    }

    // ---- pressing a stripe ----

    void leftPressSteps_data()
    {
        // A press moves to the next entry and returns to 0 after the last one. The wrap point
        // depends on the band: 9 for digits and multiplier, 6 for tolerance, 3 for the
        // coefficient.
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("digit 1") << 0 << 4 << 5;
        QTest::newRow("digit 1 white wraps") << 0 << 9 << 0;
        QTest::newRow("digit 2") << 1 << 0 << 1;
        QTest::newRow("digit 3 white wraps") << 2 << 9 << 0;
        QTest::newRow("multiplier") << 3 << 2 << 3;
        QTest::newRow("multiplier violet wraps") << 3 << 9 << 0;
        QTest::newRow("tolerance silver wraps") << 4 << 6 << 0;
        QTest::newRow("coefficient brown wraps") << 5 << 3 << 0;
    }
    void leftPressSteps()
    {
        QFETCH(int, band);
        QFETCH(int, from);
        QFETCH(int, to);
        resistance->SetBandIndex(band, from);
        // Clears whatever the setup call reported, so that the press alone is counted.
        notifications = 0;
        QTest::mousePress(resistance->Stripe(band), Qt::LeftButton);
        QCOMPARE(resistance->GetBandIndex(band), to);
        QCOMPARE(notifications, 1);
        QCOMPARE(resistance->Stripe(band)->BrushColor(), resistance->FBandColors[band][to]);
        QTest::mouseRelease(resistance->Stripe(band), Qt::LeftButton);
        QCOMPARE(notifications, 1); // the step is on the press, not the release
    }

    void otherButtonsDoNotStep_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void otherButtonsDoNotStep()
    {
        QFETCH(Qt::MouseButton, button);
        // The checks come before the release because a right release opens the ring menu.
        QTest::mousePress(resistance->Stripe(0), button);
        QCOMPARE(resistance->GetBandIndex(0), 0);
        QCOMPARE(notifications, 0);
        QTest::mouseRelease(resistance->Stripe(0), button);
        // An open popup would take the mouse input of the tests that follow, so it is closed here.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void doubleClickStepsTwice()
    {
        // Sent to the window so that Qt's own dispatch applies: the second press reaches the
        // widget as a double-click event, not as a press. Both must step, taking entry 0 to 1 and
        // then 2.
        QTest::mouseDClick(host->windowHandle(), Qt::LeftButton, {}, InWindow(StripeCentre(1)));
        QCOMPARE(resistance->GetBandIndex(1), 2);
        QCOMPARE(notifications, 2);
    }

    void clicksOutsideTheStripesChangeNothing_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("body, left") << QPoint(200, 40) << Qt::LeftButton;
        QTest::newRow("body, right") << QPoint(200, 40) << Qt::RightButton;
        QTest::newRow("lead, middle") << QPoint(10, 40) << Qt::MiddleButton;
        // A stripe hidden at left 0 covers x 0 to 4 and y 11 to 67, so this point lies within its
        // rectangle. Being hidden, it must not receive the click.
        QTest::newRow("hidden third digit, left") << QPoint(2, 40) << Qt::LeftButton;
    }
    void clicksOutsideTheStripesChangeNothing()
    {
        QFETCH(QPoint, at);
        QFETCH(Qt::MouseButton, button);
        resistance->SetRingCount(4); // bands 2 and 5 hidden at the left edge
        notifications = 0;
        QTest::mouseClick(host->windowHandle(), button, {}, InWindow(at));
        QCOMPARE(notifications, 0);
        QCOMPARE(resistance->GetBandIndex(2), 0);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // ---- ring menus ----

    void menusListTheBandsEntries_data()
    {
        // Languages are numbered 0 German, 1 English, 2 French. The captions are listed in entry
        // order, which differs by band: the multiplier starts with silver and gold, while
        // tolerance ends with them.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("band");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("German digits") << 0 << 0
                                       << QStringList{"Schwarz", "Braun", "Rot", "Orange", "Gelb", "Grün", "Blau",
                                              "Violett", "Grau", "Weiss"};
        QTest::newRow("German multiplier")
            << 0 << 3
            << QStringList{"Silber", "Gold", "Schwarz", "Braun", "Rot", "Orange", "Gelb", "Grün", "Blau", "Violett"};
        QTest::newRow("English tolerance")
            << 1 << 4 << QStringList{"magenta", "blue", "green", "brown", "red", "gold", "silver"};
        QTest::newRow("English third digit")
            << 1 << 2
            << QStringList{"black", "brown", "red", "orange", "yellow", "green", "blue", "magenta", "gray", "white"};
        QTest::newRow("French tolerance")
            << 2 << 4 << QStringList{"violet", "bleu", "vert", "brun", "rouge", "dóre", "argent"};
        QTest::newRow("French coefficient") << 2 << 5 << QStringList{"orange", "jaune", "rouge", "brun"};
        QTest::newRow("back to German coefficient") << 0 << 5 << QStringList{"Orange", "Gelb", "Rot", "Braun"};
    }
    void menusListTheBandsEntries()
    {
        QFETCH(int, language);
        QFETCH(int, band);
        QFETCH(QStringList, captions);
        // Starting from French forces the German and English rows to replace existing captions.
        resistance->SetLanguage(2);
        resistance->SetLanguage(static_cast<std::uint8_t>(language));
        // The menu is looked up by name below its stripe, then compared with PopupMenu, so both
        // routes must lead to the same object.
        const auto* menu = resistance->Stripe(band)->findChild<QMenu*>(QStringLiteral("Menu%1").arg(band));
        QVERIFY(menu);
        QCOMPARE(resistance->Stripe(band)->PopupMenu(), menu);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), captions.size());
        for (int k = 0; k < items.size(); ++k) {
            // The number in the object name matters as much as the caption: BandMenuClick takes
            // the entry from it.
            QCOMPARE(items[k]->objectName(), QStringLiteral("popup%1").arg(k));
            QCOMPARE(items[k]->text(), captions[k]);
            QVERIFY(!items[k]->isCheckable());
            QVERIFY(items[k]->isEnabled());
            QVERIFY(items[k]->shortcut().isEmpty());
        }
    }

    void relabellingNeitherRepaintsNorNotifies()
    {
        PaintCounter counter;
        counter.Watch(resistance);
        // Drains earlier paints so that the zero expected below can be blamed on SetLanguage
        // alone.
        DeliverPendingPaints();
        counter.paints.clear();
        resistance->SetLanguage(1);
        DeliverPendingPaints();
        QCOMPARE(counter.Total(), 0);
        QCOMPARE(notifications, 0);
        QCOMPARE(resistance->GetLanguage(), 1);
    }

    void choosingAnItemSelectsItsEntry_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("item");
        QTest::newRow("multiplier silver") << 3 << 0;
        QTest::newRow("multiplier gold") << 3 << 1;
        QTest::newRow("digit white") << 0 << 9;
        QTest::newRow("tolerance silver") << 4 << 6;
        QTest::newRow("coefficient brown") << 5 << 3;
        // The band already holds entry 0, yet one notification is expected: choosing an item
        // reports even when nothing changes.
        QTest::newRow("same entry again") << 2 << 0;
    }
    void choosingAnItemSelectsItsEntry()
    {
        QFETCH(int, band);
        QFETCH(int, item);
        // trigger fires the action as a click on it would, without opening the menu.
        resistance->Stripe(band)->PopupMenu()->actions().at(item)->trigger();
        QCOMPARE(resistance->GetBandIndex(band), item);
        QCOMPARE(resistance->Stripe(band)->BrushColor(), resistance->FBandColors[band][item]);
        QCOMPARE(notifications, 1);
    }

    // A name without a digit and a digit beyond the band's last entry both leave the entry as it
    // was, but each call still notifies, hence the count of 2.
    void anItemWithoutItsDigitKeepsTheEntry()
    {
        QAction stray;
        stray.setObjectName(QStringLiteral("popupX"));
        resistance->SetBandIndex(5, 2);
        notifications = 0;
        resistance->BandMenuClick(5, &stray);
        stray.setObjectName(QStringLiteral("popup7")); // beyond the four coefficients
        resistance->BandMenuClick(5, &stray);
        QCOMPARE(resistance->GetBandIndex(5), 2);
        QCOMPARE(notifications, 2);
    }

    void rightReleaseOpensTheMenuAtThePointer()
    {
        // The point is kept in window coordinates because it serves twice, as the click position
        // and, mapped to the screen, as the expected corner of the menu.
        const QPoint at = InWindow(StripeCentre(3));
        QTest::mouseClick(host->windowHandle(), Qt::RightButton, {}, at);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("Menu3"));
        QCOMPARE(popup->pos(), host->mapToGlobal(at));
        // Opening the menu must not also step the ring, which is reserved for the left button.
        QCOMPARE(resistance->GetBandIndex(3), 0);
        popup->close();
    }

    // ---- dragging a colour shape over a stripe ----

    void dragOverAcceptsTheBandsColours_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QList<TShape::Color>>("accepted");
        // All three digit bands share these ten colours. Gold and silver are missing, so a digit
        // band must refuse them.
        const QList<TShape::Color> digits{Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
        QTest::newRow("digit 1") << 0 << digits;
        QTest::newRow("digit 2") << 1 << digits;
        QTest::newRow("digit 3") << 2 << digits;
        QTest::newRow("multiplier") << 3
                                    << QList<TShape::Color>{
                                           Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet};
        QTest::newRow("tolerance") << 4 << QList<TShape::Color>{Violet, Blue, Green, Brown, Red, Gold, Silver};
        QTest::newRow("coefficient") << 5 << QList<TShape::Color>{Orange, Yellow, Red, Brown};
    }
    void dragOverAcceptsTheBandsColours()
    {
        QFETCH(int, band);
        QFETCH(QList<TShape::Color>, accepted);
        // The swatch is a child of host but lives on the stack. It is destroyed at the end of the
        // test, before cleanup deletes the host, and so removes itself from the parent in time.
        TMyShape swatch(host.get());
        for (TShape::Color color :
            {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver}) {
            swatch.SetBrushColor(color);
            QCOMPARE(resistance->BandDragOver(band, &swatch), accepted.contains(color));
        }
    }

    void dragOverRefusesWhatIsNoShape()
    {
        QLabel label;
        QCOMPARE(resistance->BandDragOver(0, &label), false);
        QCOMPARE(resistance->BandDragOver(0, nullptr), false);
        // Acceptance depends on being a TShape, not a TMyShape, so an undecorated shape passes as
        // long as its colour fits the band.
        TShape plainShape(host.get()); // white: a digit colour
        QCOMPARE(resistance->BandDragOver(0, &plainShape), true);
    }

    void dropSelectsTheEntryOfTheColour_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<TShape::Color>("color");
        QTest::addColumn<int>("entry");
        // The entry is the colour's place in the target band's own order, so red is entry 4 on
        // tolerance but 2 on a digit. The casts give the value the exact type of the column, which
        // QtTest checks.
        QTest::newRow("gold on multiplier") << 3 << TShape::Color(Gold) << 1;
        QTest::newRow("silver on multiplier") << 3 << TShape::Color(Silver) << 0;
        QTest::newRow("red on tolerance") << 4 << TShape::Color(Red) << 4;
        QTest::newRow("yellow on coefficient") << 5 << TShape::Color(Yellow) << 1;
        QTest::newRow("black again on digit") << 0 << TShape::Color(Black) << 0;
    }
    void dropSelectsTheEntryOfTheColour()
    {
        QFETCH(int, band);
        QFETCH(TShape::Color, color);
        QFETCH(int, entry);
        TMyShape swatch(host.get());
        swatch.SetBrushColor(color);
        // Dropping the colour already shown still notifies once, as the black row demands.
        resistance->BandDragDrop(band, &swatch);
        QCOMPARE(resistance->GetBandIndex(band), entry);
        QCOMPARE(resistance->Stripe(band)->BrushColor(), color);
        QCOMPARE(notifications, 1);
    }

    // BandDragDrop makes its own check and does not count on an earlier BandDragOver: a colour
    // foreign to the band, a widget that is no shape and a null source are ignored without a
    // notification.
    void refusedDropsChangeNothing()
    {
        TMyShape gold(host.get());
        gold.SetBrushColor(Gold);
        QLabel label;
        resistance->BandDragDrop(0, &gold);
        resistance->BandDragDrop(0, &label);
        resistance->BandDragDrop(0, nullptr);
        QCOMPARE(resistance->GetBandIndex(0), 0);
        QCOMPARE(notifications, 0);
    }

    // The drop handlers are reached through Qt's drag events; Qt delivers a drop only after an accepted
    // enter, and a synthetic drop carries no source, so it must change nothing.
    void syntheticDropWithoutSourceChangesNothing()
    {
        QMimeData data;
        data.setData(QStringLiteral("application/x-zintabel-shape"), "255");
        // Drag events use the receiving widget's coordinates, so the stripe's position is
        // subtracted: (52, 39) less (50, 11) is (2, 28).
        const QPointF at = StripeCentre(0) - resistance->Stripe(0)->pos();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(resistance->Stripe(0), &enter);
        // The enter event has no source widget to take a colour from, so the stripe must refuse it
        // even though the data carries a format name and a payload.
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(resistance->Stripe(0), &drop);
        QCOMPARE(notifications, 0);
    }
};

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TResistanceTest)
#include "TResistanceTest.moc"
