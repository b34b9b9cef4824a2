// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window through Qt's accessibility interfaces, which serve AT-SPI on Linux and UI Automation on
// Windows alike: names, roles, the resistor's children, and the actions of rings, swatches and menu items.
// (The events go out only to a listening screen reader: the AT-SPI test checks those.)
#include "FormDriver.h"
#include "TApplication.h"

#include <QAccessible>
#include <QMenu>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList ChildNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int index = 0; index < parent->childCount(); ++index)
        names << parent->child(index)->text(QAccessible::Name);
    return names;
}

} // namespace

class TForm1AccessibilityTest : public FormTestCase {
    Q_OBJECT

    QAccessibleInterface* Ring(int band) const { return Accessible(ui->Resistance()->Stripe(band)); }
    QAccessibleActionInterface* Actions(QAccessibleInterface* accessible) const
    {
        return accessible->actionInterface();
    }

private slots:
    void windowValueBoxAndListsAreNamed_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names"); // value box, then the lists by tab order
        QTest::newRow("German") << 0
                                << QStringList{"Wert", "Toleranz", "Temperaturkoeffizient", "Ring", "Farbe des Rings",
                                       "Anzahl Ringe", "Sprache"};
        QTest::newRow("English") << 1
                                 << QStringList{"Value", "Tolerance", "Temperature coefficient", "Ring", "Ring colour",
                                        "Number of rings", "Language"};
        QTest::newRow("French") << 2
                                << QStringList{"Valeur", "Tolérance", "Coefficient de température", "Anneau",
                                       "Couleur de l’anneau", "Nombre d’anneaux", "Langue"};
    }
    void windowValueBoxAndListsAreNamed()
    {
        QFETCH(int, language);
        QFETCH(QStringList, names);
        ui->Choose("InpLanguage", language);
        QCOMPARE(Accessible(ui->form.get())->role(), QAccessible::Window);
        QCOMPARE(Accessible(ui->form.get())->text(QAccessible::Name), QStringLiteral("Zintabel"));
        const char* controls[]
            = {"InpValue", "InpToleranz", "InpTempKoeff", "InpRing", "InpColor", "InpAnzRinge", "InpLanguage"};
        for (int index = 0; index < 7; ++index)
            QCOMPARE(ui->Child<QWidget>(controls[index])->accessibleName(), names[index]);
        // A screen reader on Linux names a list by its label: a buddy, hidden, even for the ring count, whose
        // caption ends in a colon.
        for (const char* list : {"InpToleranz", "InpTempKoeff", "InpRing", "InpColor", "InpAnzRinge", "InpLanguage"}) {
            const auto* label = ui->form->findChild<QLabel*>(QStringLiteral("NameOf") + QString::fromLatin1(list));
            QVERIFY(label);
            QCOMPARE(label->buddy(), ui->List(list));
            QCOMPARE(label->text(), ui->List(list)->accessibleName());
            QVERIFY(!label->isVisible());
            QCOMPARE(Accessible(ui->List(list))->text(QAccessible::Name), ui->List(list)->accessibleName());
        }
        QCOMPARE(ui->Child<QLabel>("LbAnzRinge")->buddy(), nullptr);
    }

    // A list is a combo box whose entry is its value and also its text, which Orca reads; the tolerance
    // entries are said in words, in the window's language, with the regional separator.
    void listsSayTheirEntry_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tolerance");
        QTest::newRow("German") << 0 << "plus minus 0,25 Prozent";
        QTest::newRow("English") << 1 << "plus or minus 0,25 percent";
        QTest::newRow("French") << 2 << "plus ou moins 0,25 pour cent";
    }
    void listsSayTheirEntry()
    {
        QFETCH(int, language);
        QFETCH(QString, tolerance);
        ui->Choose("InpLanguage", language);
        ui->Choose("InpToleranz", 1);
        QAccessibleInterface* list = Accessible(ui->List("InpToleranz"));
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Value), Local(tolerance));
        QAccessibleTextInterface* text = list->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), Local(tolerance));
        QCOMPARE(ui->List("InpToleranz")->currentText(), QStringLiteral("+- 0.25%")); // what the window shows

        QAccessibleInterface* colours = Accessible(ui->List("InpColor"));
        QCOMPARE(colours->text(QAccessible::Value), ui->List("InpColor")->currentText());
        QCOMPARE(colours->childCount(), 1); // its entries, as Qt has them
        QCOMPARE(colours->child(0)->object(), ui->List("InpColor")->view());
        QCOMPARE(colours->indexOfChild(colours->child(0)), 0);
        QVERIFY(colours->state().expandable && !colours->state().expanded);
        QCOMPARE(Actions(colours)->actionNames(),
            (QStringList{QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}));
        Actions(colours)->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(ui->List("InpColor")->view()->isVisible());
        QVERIFY(colours->state().expanded);
        Actions(colours)->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!ui->List("InpColor")->view()->isVisible());
    }

    // For the ear: the reading first, then the standard value and the other end; the range is left to the
    // tooltip, and no sign is left for a screen reader to name.
    void readoutAndValueBoxDescribeTheValue()
    {
        ui->Type(Local("4,7k"));
        const auto* readout = ui->Child<QLabel>("OutValues");
        QCOMPARE(readout->accessibleDescription(),
            Local("4,7 Kiloohm, plus minus 0,1 Prozent, 15 ppm. Normwert der Reihe E12. Andersherum gelesen, 371 "
                  "Ohm, plus minus 0,1 Prozent, 25 ppm. Wahrscheinlich richtig herum gelesen, die andere Lesart ist "
                  "kein Normwert"));
        // The value box is heard at every focus: the reading and which end is ring 1, in at most 25 words.
        const QString valueBox = ui->ValueBox()->accessibleDescription();
        QCOMPARE(valueBox,
            Local("4,7 Kiloohm, plus minus 0,1 Prozent, 15 ppm. Wahrscheinlich richtig herum gelesen, die andere "
                  "Lesart ist kein Normwert"));
        QVERIFY(valueBox.split(u' ').size() + 2 <= 25); // and its name and text
        QCOMPARE(readout->text(), Local("Widerstand: 4,7 kOhm +- 0,1%  15 ppm")); // the window is as it was
        QCOMPARE(readout->accessibleName(), Local("Widerstand, 4,7 Kiloohm, plus minus 0,1 Prozent, 15 ppm"));
        QVERIFY(ui->ToolTip(ui->ValueBox()).startsWith(QStringLiteral("Toleranzbereich: ")));
    }

    // A group of the visible rings, left to right, and the button that turns it round.
    void resistorGroupsItsVisibleRings()
    {
        QAccessibleInterface* resistor = Accessible(ui->Resistance());
        QCOMPARE(resistor->role(), QAccessible::Grouping);
        ui->Choose("InpAnzRinge", 0);
        QCOMPARE(resistor->text(QAccessible::Name), QStringLiteral("Widerstand, 4 Ringe"));
        QCOMPARE(ChildNames(resistor),
            (QStringList{"Ring 1, erste Ziffer, Schwarz", "Ring 2, zweite Ziffer, Schwarz",
                "Ring 3, Multiplikator, Silber", "Ring 4, Toleranz, Violett", "Umdrehen"}));
        for (int index = 0; index < resistor->childCount(); ++index) {
            QCOMPARE(resistor->indexOfChild(resistor->child(index)), index);
            QCOMPARE(resistor->child(index)->parent()->object(), ui->Resistance());
        }
        QCOMPARE(resistor->indexOfChild(Ring(2)), -1); // hidden
    }

    void ringActionsStepOpenAndSet()
    {
        QAccessibleInterface* ring = Ring(0);
        QCOMPARE(ring->role(), QAccessible::ComboBox);
        QCOMPARE(ring->text(QAccessible::Value), QStringLiteral("Schwarz"));

        Actions(ring)->doAction(QAccessibleActionInterface::pressAction()); // what a left click does
        QCOMPARE(ui->Resistance()->GetBandIndex(0), 1);
        QCOMPARE(ring->text(QAccessible::Name), QStringLiteral("Ring 1, erste Ziffer, Braun"));

        Actions(ring)->doAction(QStringLiteral("Violett"));
        QCOMPARE(ui->Resistance()->GetBandIndex(0), 7);
        ring->setText(QAccessible::Value, QStringLiteral("Rot")); // as UI Automation sets a value
        QCOMPARE(ui->Resistance()->GetBandIndex(0), 2);
        ring->setText(QAccessible::Value, QStringLiteral("Gold")); // no digit: nothing changes
        QCOMPARE(ui->Resistance()->GetBandIndex(0), 2);
        QCOMPARE(ui->Readout(), Local("Widerstand: 2 Ohm +- 0,1%  15 ppm"));

        // Opening the menu returns at once, with the menu open.
        Actions(ring)->doAction(QAccessibleActionInterface::showMenuAction());
        QCOMPARE(QApplication::activePopupWidget(), ui->Resistance()->Stripe(0)->PopupMenu());
        QApplication::activePopupWidget()->close();
    }

    void swatchIsAButtonThatColoursTheChosenRing()
    {
        ui->Choose("InpRing", 4); // the tolerance
        QAccessibleInterface* red = Accessible(ui->form->findChildren<TMyShape*>(Qt::FindDirectChildrenOnly)[2]);
        QCOMPARE(red->role(), QAccessible::Button);
        QCOMPARE(red->text(QAccessible::Name), QStringLiteral("Rot"));
        Actions(red)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ui->Resistance()->GetBandIndex(4), 4); // red, 2 %
        QVERIFY(!ui->form->IsSwatchPressed());
    }

    // The menu shows no check mark, but its current colour is checked for assistive technology.
    void menuItemsMarkTheCurrentColour()
    {
        QMenu* menu = ui->Resistance()->Stripe(3)->PopupMenu();
        QCOMPARE(Accessible(menu)->text(QAccessible::Name), QStringLiteral("Ring 4, Multiplikator"));
        QAccessibleInterface* menuAccessible = Accessible(menu);
        QCOMPARE(menuAccessible->childCount(), 10);
        for (int entry = 0; entry < 10; ++entry) {
            QAccessibleInterface* item = menuAccessible->child(entry);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->state().checked, entry == 0); // silver
            QCOMPARE(menuAccessible->indexOfChild(item), entry);
            QVERIFY(!menu->actions()[entry]->isCheckable()); // nothing shows
        }
        menu->popup(QPoint(0, 0));
        Actions(menuAccessible->child(4))->doAction(QAccessibleActionInterface::pressAction()); // red
        QCOMPARE(ui->Resistance()->GetBandIndex(3), 4);
        QVERIFY(!menu->isVisible());
        QVERIFY(menuAccessible->child(4)->state().checked);
        QVERIFY(!menuAccessible->child(0)->state().checked);
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TForm1AccessibilityTest.moc"
