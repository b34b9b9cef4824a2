// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFormSpeaker.h"

#include "ControlNames.h"
#include "PartJudgement.h"
#include "SpokenText.h"
#include "TAnnouncer.h"
#include "TResistance.h"
#include "Tmyshape.h"
#include "ValueDescription.h"
#include "ValueText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

// The one speaker that sees Qt's own accessibility events before assistive technology does, and what saw
// them before it.
TFormSpeaker* gGate = nullptr;
QAccessible::UpdateHandler gPassedOnTo = nullptr;

template <class T> T* Child(const TForm1* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

void SetName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void SetDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

TFormSpeaker::TFormSpeaker(TForm1* form)
    : QObject(form)
    , FForm(form)
    , FResistance(form->Resistance())
    , FValueBox(Child<QLineEdit>(form, "InpValue"))
    , FReadout(Child<QLabel>(form, "OutValues"))
    , FLists{Child<QComboBox>(form, "InpLanguage"), Child<QComboBox>(form, "InpRing"),
          Child<QComboBox>(form, "InpColor"), Child<QComboBox>(form, "InpToleranz"),
          Child<QComboBox>(form, "InpTempKoeff"), Child<QComboBox>(form, "InpAnzRinge")}
    , FAnnouncer(new TAnnouncer(form))
    , FTypingPause(new QTimer(this))
{
    // First among the window's children: Orca's search for a status bar, which walks them from the last,
    // ends there, so that its "read status bar" finds the last announcement even in a hidden bar.
    FAnnouncer->lower();
    CreateNameLabels();
    FTypingPause->setSingleShot(true);
    FTypingPause->setInterval(kTypingPauseMs);
    connect(FTypingPause, &QTimer::timeout, this, &TFormSpeaker::AnnounceTypedValue);

    connect(form, &TForm1::Refreshed, this, &TFormSpeaker::Refreshed);
    connect(form, &TForm1::ValueConfirmed, this, &TFormSpeaker::ConfirmTypedValue);
    connect(form, &TForm1::ValueBoxLeft, this, &TFormSpeaker::LeaveValueBox);
    connect(form, &TForm1::TurnRoundRefused, this, &TFormSpeaker::AnnounceRefusedTurn);
    connect(form, &TForm1::NoSuggestion, this, &TFormSpeaker::AnnounceNoSuggestion);
    connect(form, &TForm1::LanguageSwitched, this, &TFormSpeaker::NameControls);
    // After each list's own handler: a screen reader hears the entry chosen and what it changed.
    for (QComboBox* list : FLists) {
        connect(list, &QComboBox::activated, this, [this, list] { AnnounceEntry(list); });
        list->installEventFilter(this); // and its popup once it is made (see eventFilter)
    }
    FValueBox->installEventFilter(this);
    FAnnouncedEntries = FResistance->GetBandIndices();

    FListening = QAccessible::isActive();
    gGate = this;
    gPassedOnTo = QAccessible::installUpdateHandler(&TFormSpeaker::PassOn);
    QAccessible::installActivationObserver(this);
    NameControls();
}

TFormSpeaker::~TFormSpeaker()
{
    QAccessible::removeActivationObserver(this);
    if (gGate == this) {
        QAccessible::installUpdateHandler(gPassedOnTo);
        gGate = nullptr;
    }
}

// ---- names and descriptions ----

// A screen reader on Linux names a list by the label that is its buddy; so each list has a label, hidden,
// even the ring count, whose caption in the window ends in a colon that would be read out. Windows takes
// the accessible name.
void TFormSpeaker::CreateNameLabels()
{
    for (std::size_t index = 0; index < FNameLabels.size(); ++index) {
        auto* label = new QLabel(FForm);
        label->setObjectName(QStringLiteral("NameOf") + FLists[index]->objectName());
        label->setBuddy(FLists[index]);
        label->hide();
        FNameLabels[index] = label;
    }
}

// The names that change only with the language; then everything that follows the resistor.
void TFormSpeaker::NameControls()
{
    const int language = FForm->Language();
    const ControlNames& names = ControlNamesIn(language);
    SetName(FValueBox, names.value);
    SetName(FResistance->TurnButton(), TurnRoundName(language));
    const QString listNames[]
        = {names.language, names.ring, names.colour, names.tolerance, names.tempCoeff, names.ringCount};
    for (std::size_t index = 0; index < FNameLabels.size(); ++index) {
        FNameLabels[index]->setText(listNames[index]);
        SetName(FLists[index], listNames[index]);
    }
    // The swatches, in the order of the colour indices, by their colours.
    const QList<TMyShape*> swatches = FForm->findChildren<TMyShape*>(Qt::FindDirectChildrenOnly);
    for (qsizetype index = 0; index < swatches.size() && index < TResistanceModel::kColorCount; ++index)
        SetName(swatches[index], ColourName(language, static_cast<std::int32_t>(index)));
    FStale = true;
    Describe();
}

// The platform tells when assistive technology starts or stops listening.
void TFormSpeaker::accessibilityActiveChanged(bool active)
{
    FListening = active;
    if (active)
        Describe();
}

// Building these texts costs more than the rest of a keystroke: they are built only for a listener.
void TFormSpeaker::Describe()
{
    if (!FListening) {
        FStale = true;
        return;
    }
    FStale = false;
    DescribeTolerances();
    DescribeValue();
    DescribeRings();
    DescribeListPositions();
}

// The tolerance list writes "+- 0.1%" in every language and region; a screen reader hears "plus minus
// 0,1 Prozent", in the window's language and with the regional separator.
void TFormSpeaker::DescribeTolerances()
{
    QComboBox* tolerances = FLists[3];
    for (int entry = 0; entry < tolerances->count(); ++entry) {
        const QString tolerance = QStringLiteral("+- ")
            + FormatTwoDecimals(TResistanceModel::ToleranceOfEntry(entry), FForm->DecimalSeparator()) + u'%';
        const QString spoken = ForSpeech(tolerance, FForm->Language());
        if (tolerances->itemData(entry, Qt::AccessibleTextRole).toString() != spoken)
            tolerances->setItemData(entry, spoken, Qt::AccessibleTextRole);
    }
}

// The readout tells everything the tooltip does but the range; the value box, which is heard at every
// focus, only the reading and which end is probably ring 1, and why a number cut short reads as it does.
void TFormSpeaker::DescribeValue()
{
    const int language = FForm->Language();
    const QChar separator = FForm->DecimalSeparator();
    const PartJudgement part = JudgePart(*FResistance);
    const QStringList lines = PartDescription(part, language, separator);
    SetName(FReadout, ForSpeech(FReadout->text(), language));
    SetDescription(FReadout, SpokenDescription(part.thisEnd, lines, language, separator));
    QString valueBox = SpokenValueBoxDescription(part, language, separator);
    if (const QString hint = SpokenForeignMarkHint(FValueBox->text(), language, separator); !hint.isEmpty())
        valueBox = Sentences({hint, valueBox});
    SetDescription(FValueBox, valueBox);
    SetDescription(FResistance->TurnButton(), ForSpeech(OtherEndDescription(part, language, separator), language));
}

// Each ring by its place, what it stands for and its colour. A ring whose colour changed also says so,
// since a screen reader does not follow name changes of controls that have no focus.
void TFormSpeaker::DescribeRings()
{
    const int language = FForm->Language();
    const ControlNames& names = ControlNamesIn(language);
    const std::span<const std::int32_t> rings = TResistanceModel::RingBands(FResistance->GetRingCount());
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const int band = rings[ring];
        TMyShape* stripe = FResistance->Stripe(band);
        const QString spokenName
            = FForm->RingName(ring) + QStringLiteral(", ") + names.spokenBands[static_cast<std::size_t>(band)];
        const QString colour
            = ColourName(language, TResistanceModel::ColorIndexOfEntry(band, FResistance->GetBandIndex(band)));
        SetName(stripe->PopupMenu(), spokenName);
        if (const QString name = spokenName + QStringLiteral(", ") + colour; stripe->accessibleName() != name) {
            stripe->setAccessibleName(name);
            QAccessibleValueChangeEvent changed(stripe, colour);
            QAccessible::updateAccessibility(&changed);
        }
    }
    SetName(FResistance, names.resistor.arg(FResistance->GetRingCount()));
}

// Qt 6.4 gives a screen reader no position of a list's entry; the description does ("2 von 10").
void TFormSpeaker::DescribeListPositions()
{
    for (QComboBox* list : FLists)
        SetDescription(list, SpokenPosition(list->currentIndex() + 1, list->count(), FForm->Language()));
}

// ---- announcements ----

// A typed value is announced once typing pauses, not at every keystroke; a change from the value side
// says the rings too, a turn says that it turned.
void TFormSpeaker::Refreshed(TForm1::Origin origin)
{
    if (!FListening) {
        FStale = true;
        return;
    }
    Describe();
    FReadingChanged = true;
    switch (origin) {
    case TForm1::Origin::Typing:
        FValueSide = true;
        FTypingPause->start();
        return;
    case TForm1::Origin::ValueStep:
    case TForm1::Origin::Suggestion:
        FValueSide = true;
        break;
    case TForm1::Origin::Photo:
        FValueSide = true;
        FFromPhoto = true;
        break;
    case TForm1::Origin::TurnRound:
        FTurned = true;
        break;
    case TForm1::Origin::Other:
        break;
    }
    ScheduleAnnouncement();
}

// The entry the user chose in a list is heard first: Qt 6.4 gives a screen reader no way to hear it by
// itself on a closed list. Picked in the opened list, the screen reader has just said it. The ring list
// names the ring with its colour, the ring count the resistor with its rings.
void TFormSpeaker::AnnounceEntry(QComboBox* list)
{
    if (!FListening)
        return;
    if (FStale)
        Describe();
    const int band = list == FLists[1] ? FForm->SelectedBand() : -1;
    FEntrySaid = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Value);
    if (band >= 0 && band <= 5)
        FAnnouncementLead = FResistance->Stripe(band)->accessibleName();
    else if (list == FLists[5])
        FAnnouncementLead = FResistance->accessibleName();
    else if (!FChosenInPopup)
        FAnnouncementLead = FEntrySaid;
    ScheduleAnnouncement();
}

// Once the event that changed things has been handled, so that one action is heard once, however many
// changes it made.
void TFormSpeaker::ScheduleAnnouncement()
{
    if (FAnnouncementPending)
        return;
    FAnnouncementPending = true;
    QMetaObject::invokeMethod(this, &TFormSpeaker::AnnounceChange, Qt::QueuedConnection);
}

// After a turn: that it turned, the reading and the verdict. After a value: the reading and the rings.
// Else the entry chosen, or the ring that changed if only one did, then the new reading without what the
// entry already said ("plus minus 2 Prozent" after that tolerance).
void TFormSpeaker::AnnounceChange()
{
    FAnnouncementPending = false;
    const int language = FForm->Language();
    const QChar separator = FForm->DecimalSeparator();
    const RingReading reading = ThisReading(*FResistance);
    const bool sentences = (FTurned || FValueSide) && FReadingChanged;
    QStringList parts;
    if (FTurned && FReadingChanged) {
        parts << SpokenTurn(JudgePart(*FResistance), language, separator);
    } else if (FValueSide && FReadingChanged) {
        // Back from the photo window into the value box, a screen reader has just read the box with the
        // reading: the rings are what it has not said.
        if (FFromPhoto && FForm->focusWidget() == FValueBox)
            parts << SpokenRings(reading, language);
        else
            parts << SpokenValueChange(reading, language, separator);
        if (const QString hint = SpokenForeignMarkHint(FValueBox->text(), language, separator); !hint.isEmpty())
            parts << hint;
    } else {
        const bool ringChanged = FAnnouncementLead.isEmpty() && FReadingChanged && FEntrySaid.isEmpty();
        const QString lead = ringChanged ? ChangedRingName() : FAnnouncementLead;
        if (!lead.isEmpty())
            parts << lead;
        if (FReadingChanged)
            for (const QString& part : SpokenReading(reading, language, separator).split(QStringLiteral(", ")))
                if (part != lead && part != FEntrySaid)
                    parts << part;
    }
    FAnnouncementLead.clear();
    FEntrySaid.clear();
    FReadingChanged = false;
    FValueSide = false;
    FTurned = false;
    FFromPhoto = false;
    FAnnouncedEntries = FResistance->GetBandIndices();
    if (!parts.isEmpty())
        FAnnouncer->Announce(sentences ? Sentences(parts) : parts.join(QStringLiteral(", ")));
}

void TFormSpeaker::AnnounceTypedValue()
{
    FAnnouncementLead.clear();
    FValueSide = true;
    AnnounceChange();
}

// Return confirms what was typed: its reading is announced at once rather than after the pause. The box
// now shows the value as the rings hold it.
void TFormSpeaker::ConfirmTypedValue()
{
    Describe();
    if (!FTypingPause->isActive())
        return;
    FTypingPause->stop();
    AnnounceTypedValue();
}

// A reading still to be announced for typing would now speak over what the screen reader says of the
// control the focus moves to.
void TFormSpeaker::LeaveValueBox()
{
    FTypingPause->stop();
    Describe();
}

// Why the resistor did not turn.
void TFormSpeaker::AnnounceRefusedTurn()
{
    if (FListening)
        FAnnouncer->Announce(
            ForSpeech(OtherEndDescription(JudgePart(*FResistance), FForm->Language(), FForm->DecimalSeparator()),
                FForm->Language()));
}

void TFormSpeaker::AnnounceNoSuggestion()
{
    if (FListening)
        FAnnouncer->Announce(SpokenNoSuggestion(FForm->Language()));
}

// The spoken name of the one ring whose colour changed since the last announcement, or nothing when none
// or several did.
QString TFormSpeaker::ChangedRingName() const
{
    QString name;
    for (const std::int32_t band : TResistanceModel::RingBands(FResistance->GetRingCount())) {
        if (FResistance->GetBandIndex(band) == FAnnouncedEntries[static_cast<std::size_t>(band)])
            continue;
        if (!name.isEmpty())
            return {};
        name = FResistance->Stripe(band)->accessibleName();
    }
    return name;
}

// ---- what Qt tells on its own ----

// Qt tells assistive technology of every change of the value box, also of the window's own rewrites and
// of the selection that comes and goes with the focus. A screen reader speaks them, and then our
// announcement says the same: the echo is not passed on.
void TFormSpeaker::PassOn(QAccessibleEvent* event)
{
    if (gGate && gGate->IsEcho(event))
        return;
    if (gPassedOnTo) {
        gPassedOnTo(event);
        return;
    }
    // Qt's own way to the platform, which runs when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&TFormSpeaker::PassOn);
}

bool TFormSpeaker::IsEcho(const QAccessibleEvent* event) const
{
    if (event->object() != FValueBox)
        return false;
    switch (event->type()) {
    case QAccessible::TextSelectionChanged:
        return FValueBoxFocusMoving;
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
        return FForm->IsRefreshing();
    default:
        return false;
    }
}

bool TFormSpeaker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The box selects its text as the focus comes, and drops the selection as it goes.
        if (watched == FValueBox && !FValueBoxFocusMoving) {
            FValueBoxFocusMoving = true;
            QMetaObject::invokeMethod(
                this, [this] { FValueBoxFocusMoving = false; }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Hide:
        // An entry picked in the opened list: the list closes, then reports the choice.
        if (!qobject_cast<QComboBox*>(watched) && watched != FValueBox) {
            FChosenInPopup = true;
            QMetaObject::invokeMethod(
                this, [this] { FChosenInPopup = false; }, Qt::QueuedConnection);
        }
        break;
    case QEvent::ChildPolished:
        // A list makes its popup when it first opens, and is told as the popup is readied to show: watched
        // from then on, so that a window whose lists never open never makes their popups.
        if (auto* list = qobject_cast<QComboBox*>(watched)) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow() && child == list->view()->window())
                child->installEventFilter(this);
        }
        break;
    case QEvent::KeyPress:
        // A closed list searches its entries for the typed text, a control character too: Ctrl+A moved
        // the screen reader into the hidden popup. It has nothing to select.
        if (qobject_cast<QComboBox*>(watched) && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
