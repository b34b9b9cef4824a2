// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleWidgets.h"

#include "TAnnouncer.h"
#include "TResistance.h"
#include "Tmyshape.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPointer>

#include <algorithm>

// Names come from the widgets' accessible names, which the window sets in its language; these
// interfaces give roles, children, values and actions. None of their actions waits for the user: an
// assistive tool that calls one is blocked until it returns.

namespace {

QString Utf8(std::optional<std::string_view> text)
{
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

TResistance* ResistanceOf(const QObject* stripe)
{
    return stripe ? qobject_cast<TResistance*>(stripe->parent()) : nullptr;
}

QString ColourName(const TResistance& resistance, int band, int entry)
{
    return Utf8(resistance.GetColorName(static_cast<std::int8_t>(resistance.GetLanguage()), entry, band));
}

// The resistor: a group whose children are its visible rings from left to right, and then the
// turn-round button that sits on it. Hidden stripes are no rings.
class ResistanceAccessible : public QAccessibleWidget {
public:
    explicit ResistanceAccessible(TResistance* resistance)
        : QAccessibleWidget(resistance, QAccessible::Grouping)
    { }

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> Children() const
    {
        const auto* resistance = static_cast<TResistance*>(widget());
        QList<QWidget*> rings;
        for (int band = 0; band < TResistanceModel::kBandCount; ++band)
            if (resistance->Stripe(band)->isVisibleTo(resistance))
                rings << resistance->Stripe(band);
        std::sort(rings.begin(), rings.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        return rings << resistance->TurnButton();
    }
};

// A ring: its colour is its value. It steps as a left click does, opens its menu, and takes a colour by
// name, as an action (AT-SPI) or as its value text (UI Automation). It is a combo box, like the list that
// also chooses its colour: a change of its value then reaches AT-SPI as a change of its name with the
// new text, which a screen reader speaks; a numeric value interface would turn that into a bare value
// change, which it does not.
class RingAccessible : public QAccessibleWidget {
public:
    explicit RingAccessible(TMyShape* stripe)
        : QAccessibleWidget(stripe, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return ColourName(*Resistance(), Band(), Entry());
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& colour) override
    {
        if (kind == QAccessible::Value)
            SetEntry(EntryNamed(colour));
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction(), showMenuAction()};
        for (int entry = 0; entry < BandSize(); ++entry)
            names << ColourName(*Resistance(), Band(), entry);
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Stripe()->Click();
        else if (name == showMenuAction())
            Stripe()->PopupMenu()->popup(Stripe()->mapToGlobal(Stripe()->rect().center()));
        else
            SetEntry(EntryNamed(name));
    }
    QString localizedActionDescription(const QString& name) const override
    {
        if (EntryNamed(name) >= 0)
            return name;
        return QAccessibleWidget::localizedActionDescription(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TMyShape* Stripe() const { return static_cast<TMyShape*>(widget()); }
    TResistance* Resistance() const { return ResistanceOf(widget()); }
    int Band() const { return Resistance()->BandOf(widget()); }
    int Entry() const { return Resistance()->GetBandIndex(Band()); }
    int BandSize() const { return Resistance()->FBandSize[static_cast<std::size_t>(Band())]; }
    int EntryNamed(const QString& colour) const
    {
        for (int entry = 0; entry < BandSize(); ++entry)
            if (ColourName(*Resistance(), Band(), entry) == colour)
                return entry;
        return -1;
    }
    // Chosen as from the ring's menu; an entry the band lacks changes nothing.
    void SetEntry(int entry) { Resistance()->SetBandIndex(Band(), entry); }
};

// A swatch: a button that does what a click on it does.
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(TMyShape* swatch)
        : QAccessibleWidget(swatch, QAccessible::Button)
    { }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<TMyShape*>(widget())->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// An item of a ring's menu. The menu shows no check mark, but assistive technology hears which colour
// the ring has now, as it cannot see the ring.
class RingMenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    RingMenuItemAccessible(QMenu* menu, QAction* item)
        : QAccessibleObject(item)
        , FMenu(menu)
    { }

    bool isValid() const override { return QAccessibleObject::isValid() && FMenu; }
    QWindow* window() const override { return FMenu->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FMenu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Item()->text() : QString();
    }
    QRect rect() const override { return FMenu->actionGeometry(Item()).translated(FMenu->mapToGlobal(QPoint(0, 0))); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !FMenu->isVisible();
        state.focusable = true;
        state.focused = FMenu->activeAction() == Item();
        state.checkable = true;
        const TResistance* resistance = ResistanceOf(FMenu->parent());
        state.checked = resistance
            && resistance->GetBandIndex(resistance->BandOf(FMenu->parent())) == FMenu->actions().indexOf(Item());
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // As a click on the item: it chooses the colour and closes the menu.
    void doAction(const QString& name) override
    {
        if (name != pressAction())
            return;
        FMenu->hide();
        Item()->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* Item() const { return static_cast<QAction*>(object()); }

    QPointer<QMenu> FMenu;
};

// A list of the window: a combo box whose entry is its value, as Qt's own, and also its text, which a
// screen reader without the selection interface (Orca with Qt 6.4) reads as the entry. The entry is
// given as the list's item says it for the ear (Qt::AccessibleTextRole) where it has such a text. Its
// name is its accessible name, on every platform.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }

    // The entries are the list's popup, which Qt's tree has as its one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == List()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Entry();
        const QString text = QAccessibleWidget::text(kind);
        return text.isEmpty() && kind == QAccessible::Name ? Entry() : text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = isValid() && List()->view()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // As a click on the closed list: it opens, or closes when open.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The entry as read-only text, with the caret at its start.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return Entry().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Entry().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
    QString Entry() const
    {
        const QString spoken = List()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? List()->currentText() : spoken;
    }
};

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
    if (className == u"TForm1")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == u"QComboBox")
        return new ListAccessible(static_cast<QComboBox*>(object));
    if (className == u"TAnnouncer")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == u"QWidget" && qobject_cast<TAnnouncer*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == u"TResistance")
        return new ResistanceAccessible(static_cast<TResistance*>(object));
    if (className == u"TMyShape") {
        auto* shape = static_cast<TMyShape*>(object);
        return ResistanceOf(shape) ? static_cast<QAccessibleInterface*>(new RingAccessible(shape))
                                   : new SwatchAccessible(shape);
    }
    if (className == u"QAction") {
        auto* menu = qobject_cast<QMenu*>(object->parent());
        if (menu && ResistanceOf(menu->parent()))
            return new RingMenuItemAccessible(menu, static_cast<QAction*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleWidgets()
{
    QAccessible::installFactory(CreateAccessible);
}
