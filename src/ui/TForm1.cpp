// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "ControlNames.h"
#include "ErrorDisplay.h"
#include "PartJudgement.h"
#include "StandardSeries.h"
#include "TResistance.h"
#include "Tmyshape.h"
#include "ValueDescription.h"
#include "ValueText.h"
#include "WindowFont.h"

#include <QHelpEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>

#include <cfloat>

namespace {

constexpr QSize kClientSize{322, 246};
constexpr QPoint kResistanceAt{16, 60};
constexpr int kSwatchLeft = 22, kSwatchPitch = 24, kSwatchTop = 40, kSwatchSize = 16;

const QString kRingCountCaptions[]
    = {QStringLiteral("Anzahl Ringe:"), QStringLiteral("number of rings:"), QStringLiteral("nombre d'anneau:")};

// A typed value beyond the largest float is taken as the largest float.
float ToSingle(double value)
{
    return value >= static_cast<double>(FLT_MAX) ? FLT_MAX : static_cast<float>(value);
}

QString Utf8(std::optional<std::string_view> text)
{
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

void SetToolTip(QWidget* widget, const QString& tooltip)
{
    if (widget->toolTip() != tooltip)
        widget->setToolTip(tooltip);
}

} // namespace

TForm1::TForm1(QWidget* owner)
    : QWidget(owner)
    , FRingNames{{{"Ring 1", "Ring 2", "Ring 3", "Ring 4", "Ring 5", "Ring 6"},
          {"ring 1", "ring 2", "ring 3", "ring 4", "ring 5", "ring 6"},
          {"anneau 1", "anneau 2", "anneau 3", "anneau 4", "anneau 5", "anneau 6"}}}
    , FReadoutPrefix{QStringLiteral("Widerstand: "), QStringLiteral("resistance: "),
          QStringLiteral("r\u00e9sistance: ")}
    , FDecimalSeparator(RegionalDecimalSeparator())
{
    // The font first, so that the controls inherit it as they are created rather than being told again.
    SetUpWindow();
    setupUi(this);
    // The caption sizes itself to its text; the width in the form description is too narrow for our fonts.
    LbAnzRinge->adjustSize();
    BindHandlers();

    FResistance = new TResistance(this, kResistanceAt.x(), kResistanceAt.y());
    FResistance->OnChange = [this] { ResistanceChanged(); };
    // The button turns the resistor from its clicked signal; pressed comes first, released after it.
    connect(FResistance->TurnButton(), &QAbstractButton::pressed, this, [this] { FOrigin = Origin::TurnRound; });
    connect(
        FResistance->TurnButton(), &QAbstractButton::released, this, [this] { FOrigin = Origin::Other; },
        Qt::QueuedConnection);

    InpToleranz->setCurrentIndex(0);
    InpTempKoeff->setCurrentIndex(0);
    InpRing->setCurrentIndex(0);
    InpColor->setCurrentIndex(0);
    InpAnzRinge->setCurrentIndex(2);
    InpLanguage->setCurrentIndex(0);

    CreateSwatches();
    for (QWidget* described : {static_cast<QWidget*>(OutValues), static_cast<QWidget*>(InpValue),
             static_cast<QWidget*>(FResistance->TurnButton())})
        described->installEventFilter(this);

    // The readout shows the start state from the first showing on; the value box keeps its "0".
    OutValues->setText(ReadoutText(ScaledValue()));
    DescribeValue();
    DescribeColours();
    InpValue->setFocus();
    InpValue->selectAll();
}

void TForm1::SetUpWindow()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(WindowFont());
}

QFont TForm1::WindowFont()
{
    return ZintabelWindowFont();
}

// The lists answer only the user's choice (activated), never a selection made here; the value box
// answers every change of its text, the program's own writes included (at once, inside the write).
void TForm1::BindHandlers()
{
    InpValue->OnChange = [this] { InpValueChange(); };
    InpValue->OnExit = [this] { InpValueExit(); };
    InpValue->OnKeyDown = [this](int key, Qt::KeyboardModifiers) { InpValueKeyDown(key); };
    connect(InpToleranz, &QComboBox::activated, this, &TForm1::InpToleranzChange);
    connect(InpTempKoeff, &QComboBox::activated, this, &TForm1::InpTempKoeffChange);
    connect(InpRing, &QComboBox::activated, this, &TForm1::InpRingChange);
    connect(InpColor, &QComboBox::activated, this, &TForm1::InpColorChange);
    connect(InpAnzRinge, &QComboBox::activated, this, &TForm1::InpAnzRingeChange);
    connect(InpLanguage, &QComboBox::activated, this, &TForm1::InpLanguageChange);
    // Wherever the focus is in the window.
    // Held down, the key would flip the resistor at the key repeat rate and leave it as it happens to be.
    auto* turnRound = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    turnRound->setAutoRepeat(false);
    connect(turnRound, &QShortcut::activated, this, &TForm1::TurnRoundKey);
    for (std::size_t index = 0; index < kMostMisreadings; ++index) {
        auto* take = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + static_cast<int>(index))), this);
        take->setAutoRepeat(false);
        connect(take, &QShortcut::activated, this, [this, index] { TakeMisreading(index); });
    }
}

void TForm1::CreateSwatches()
{
    for (int index = 0; index < static_cast<int>(FSwatches.size()); ++index) {
        auto* swatch = new TMyShape(this);
        swatch->setGeometry(kSwatchLeft + kSwatchPitch * index, kSwatchTop, kSwatchSize, kSwatchSize);
        swatch->SetPenColor(0x000000);
        swatch->OnMouseDown = [this](TShape*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { SwatchMouseDown(); };
        swatch->OnMouseMove = [this](TShape* sender, Qt::KeyboardModifiers, int, int) { SwatchMouseMove(sender); };
        swatch->OnMouseUp
            = [this](TShape* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { SwatchMouseUp(sender); };
        FSwatches[static_cast<std::size_t>(index)] = swatch;
    }
    // The resistor's own colours, so that a swatch always finds its entry by exact equality.
    for (std::size_t index = 0; index < FSwatches.size(); ++index)
        FSwatches[index]->SetBrushColor(FResistance->FColors[index]);
}

// A tooltip of the readout, the value box and the turn-round button is written and broken into lines only
// when it shows: judging the part and measuring the text at every keystroke in the value box would cost
// more than the rest of the keystroke.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    if (!FDescribed)
        DescribeValue();
    auto* described = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(),
        WrappedLines(described->toolTip().split(u'\n'), QFontMetrics(QToolTip::font())), described, QRect(),
        described->toolTipDuration());
    return true;
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!FCentred) {
        FCentred = true;
        if (const QScreen* display = screen())
            move(display->availableGeometry().center() - frameGeometry().center() + frameGeometry().topLeft());
    }
    QWidget::showEvent(event);
}

int TForm1::Language() const
{
    return InpLanguage->currentIndex();
}

// ---- readout and value box ----

int TForm1::SelectedBand() const
{
    const int entry = InpRing->currentIndex();
    if (entry > 1 && InpAnzRinge->currentIndex() == 0)
        return entry + 1; // four rings have no third digit
    return entry;
}

TForm1::ValueWithUnit TForm1::ScaledValue() const
{
    double value = FResistance->GetValue();
    QString unit = QStringLiteral(" ");
    if (value >= 1000000.0) {
        value *= 0.000001;
        unit = QStringLiteral(" M");
    } else if (value >= 1000.0) {
        value *= 0.001;
        unit = QStringLiteral(" k");
    }
    return {FormatTwoDecimals(value, FDecimalSeparator), unit};
}

QString TForm1::ReadoutText(const ValueWithUnit& value) const
{
    QString text = FReadoutPrefix[static_cast<std::size_t>(Language())] + value.number + value.unit
        + QStringLiteral("Ohm +- ") + FormatTwoDecimals(FResistance->GetTolerance(), FDecimalSeparator)
        + QStringLiteral("%  ");
    if (FResistance->GetRingCount() == 6)
        text += QString::number(FResistance->GetTempCoeff()) + QStringLiteral(" ppm");
    return text;
}

void TForm1::ResistanceChange()
{
    const QScopedValueRollback refreshing(FRefreshing, true);
    const ValueWithUnit value = ScaledValue();
    if (!FTyping)
        InpValue->setText(value.number + value.unit);
    OutValues->setText(ReadoutText(value));
    FDescribed = false;
    InpToleranz->setCurrentIndex(FResistance->GetBandIndex(4));
    InpTempKoeff->setCurrentIndex(FResistance->GetBandIndex(5));
    // Inside a change from six rings to four with the sixth ring selected there is no such band; the
    // colour list is rebuilt right afterwards.
    const int band = SelectedBand();
    if (band >= 0 && band <= 5)
        InpColor->setCurrentIndex(FResistance->GetBandIndex(band));
    DescribeColours();
}

void TForm1::InpValueChange()
{
    if (FRefreshing)
        return; // the refresh's own write of the normalised text
    try {
        ApplyTypedValue();
    } catch (const EConvertError& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
}

// Every keystroke is applied at once; the refresh it causes leaves the text as typed.
void TForm1::ApplyTypedValue()
{
    const QScopedValueRollback typing(FTyping, true);
    const double value = ParseValueText(InpValue->text(), FDecimalSeparator);
    FResistance->SetValue(ToSingle(value));
}

void TForm1::InpValueExit()
{
    ResistanceChange();
    emit ValueBoxLeft();
}

void TForm1::InpValueKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ResistanceChange();
        emit ValueConfirmed();
    } else if (key == Qt::Key_Up || key == Qt::Key_Down)
        StepStandardValue(key == Qt::Key_Up);
}

// Up and Down go to the neighbouring standard value of the series the tolerance implies, from the value
// the box shows; the box then shows the value as after Return, because the change does not come from
// typing. A box that shows no value of its own (empty, or no number) steps from the rings' value.
void TForm1::StepStandardValue(bool up)
{
    const std::optional<double> typed = ReadTypedValue(InpValue->text(), FDecimalSeparator);
    const Hundredths from = typed ? HundredthsOf(ToSingle(*typed)) : HeldHundredths(*FResistance);
    const StandardValuePosition position = LocateStandardValue(*FResistance, from);
    if (const std::optional<Hundredths> next = up ? position.above : position.below) {
        const QScopedValueRollback origin(FOrigin, Origin::ValueStep);
        FResistance->SetValue(OhmsOf(*next));
    }
}

// The readout and the value box also tell the tolerance range, the standard values and what the rings
// say from the other end; the turn-round button tells the last of these, after what it does. The value
// box also tells why a number cut short by a decimal mark that is not the regional one reads as it does.
void TForm1::DescribeValue()
{
    FDescribed = true;
    const PartJudgement part = JudgePart(*FResistance);
    const QString text = PartDescription(part, Language(), FDecimalSeparator).join(u'\n');
    SetToolTip(OutValues, text);
    const QString hint = ForeignMarkHintOf(InpValue->text(), Language(), FDecimalSeparator);
    SetToolTip(InpValue, hint.isEmpty() ? text : hint + u'\n' + text);
    SetToolTip(FResistance->TurnButton(),
        TurnRoundCaption(Language()) + u'\n' + OtherEndDescription(part, Language(), FDecimalSeparator));
}

void TForm1::TurnRoundKey()
{
    const TResistanceModel::BandEntries before = FResistance->GetBandIndices();
    {
        const QScopedValueRollback origin(FOrigin, Origin::TurnRound);
        FResistance->TurnRound();
    }
    if (FResistance->GetBandIndices() == before)
        emit TurnRoundRefused();
}

// As if the user had chosen the colour the misread ring may really be.
void TForm1::TakeMisreading(std::size_t index)
{
    const std::vector<Misreading> misreadings = LikelyMisreadings(ThisReading(*FResistance));
    if (index >= misreadings.size()) {
        emit NoSuggestion();
        return;
    }
    const QScopedValueRollback origin(FOrigin, Origin::Suggestion);
    FResistance->SetBandIndex(misreadings[index].band, misreadings[index].entry);
}

// The lists show the new ring count before the change, so that its refresh finds the rings it names.
void TForm1::TakeCode(std::int32_t ringCount, const TResistanceModel::BandEntries& entries)
{
    if (ringCount < 4 || ringCount > 6)
        return;
    if (ringCount != FResistance->GetRingCount()) {
        InpAnzRinge->setCurrentIndex(ringCount - 4);
        ShowRingCount();
    }
    const QScopedValueRollback origin(FOrigin, Origin::Photo);
    FResistance->SetCode(ringCount, entries);
}

// ---- lists ----

// The refresh inside the ring count change runs while the ring list still holds its old entries.
void TForm1::InpAnzRingeChange()
{
    FResistance->SetRingCount(InpAnzRinge->currentIndex() + 4);
    ShowRingCount();
}

// The lists that follow the ring count list: the coefficient list and the rings.
void TForm1::ShowRingCount()
{
    const int countEntry = InpAnzRinge->currentIndex();
    InpTempKoeff->setVisible(countEntry >= 2);
    InpRing->clear();
    for (int ring = 0; ring < countEntry + 4; ++ring)
        InpRing->addItem(FRingNames[static_cast<std::size_t>(Language())][static_cast<std::size_t>(ring)]);
    InpRing->setCurrentIndex(0);
    InpRingChange();
}

void TForm1::InpToleranzChange()
{
    FResistance->SetBandIndex(4, InpToleranz->currentIndex());
}

void TForm1::InpTempKoeffChange()
{
    FResistance->SetBandIndex(5, InpTempKoeff->currentIndex());
}

// The resistor relabels its menus without telling anyone; applying the ring count again rebuilds the
// lists and the readout in the new language.
void TForm1::InpLanguageChange()
{
    FResistance->SetLanguage(static_cast<std::uint8_t>(Language()));
    LbAnzRinge->setText(kRingCountCaptions[Language()]);
    LbAnzRinge->adjustSize();
    emit LanguageSwitched();
    InpAnzRingeChange();
}

void TForm1::InpRingChange()
{
    InpColor->clear();
    const int band = SelectedBand();
    if (band < 0 || band > 5)
        return;
    for (int entry = 0; entry < FResistance->FBandSize[static_cast<std::size_t>(band)]; ++entry)
        InpColor->addItem(Utf8(FResistance->GetColorName(static_cast<std::int8_t>(Language()), entry, band)));
    InpColor->setCurrentIndex(FResistance->GetBandIndex(band));
}

void TForm1::InpColorChange()
{
    FResistance->SetBandIndex(SelectedBand(), InpColor->currentIndex());
}

// ---- palette ----

void TForm1::SwatchMouseDown()
{
    FSwatchPressed = true;
}

// Clearing the flag before the drag begins keeps the release that ends the drag from applying a colour.
void TForm1::SwatchMouseMove(TShape* sender)
{
    if (!FSwatchPressed)
        return;
    FSwatchPressed = false;
    sender->BeginDrag();
}

void TForm1::SwatchMouseUp(TShape* sender)
{
    if (FSwatchPressed)
        FResistance->SelectBandColor(SelectedBand(), sender->BrushColor());
    FSwatchPressed = false;
}

// Names every ring and swatch by its colour in a tooltip, so the rings can be told apart without telling
// the colours apart.
void TForm1::DescribeColours()
{
    const auto language = static_cast<std::size_t>(Language());
    const ControlNames& names = ControlNamesIn(Language());
    for (std::size_t index = 0; index < FSwatches.size(); ++index)
        SetToolTip(FSwatches[index], Utf8(FResistance->FColorNames[language][index]));
    const std::span<const std::int32_t> rings = TResistanceModel::RingBands(FResistance->GetRingCount());
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const int band = rings[ring];
        const QString colour = Utf8(
            FResistance->GetColorName(static_cast<std::int8_t>(language), FResistance->GetBandIndex(band), band));
        SetToolTip(FResistance->Stripe(band),
            FRingNames[language][ring] + QStringLiteral(" (") + names.bands[static_cast<std::size_t>(band)] + u')'
                + names.colon + colour);
    }
}

// Every change of the resistor: the refresh, then the word that it happened and why. A change from the
// turn-round button ends its turn there.
void TForm1::ResistanceChanged()
{
    ResistanceChange();
    const Origin origin = FTyping ? Origin::Typing : FOrigin;
    if (FOrigin == Origin::TurnRound && !FTyping)
        FOrigin = Origin::Other;
    emit Refreshed(origin);
}
