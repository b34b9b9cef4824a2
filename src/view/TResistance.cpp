// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TResistance.h"

#include "BodyLettering.h"
#include "ReadingDirection.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QPainter>

#include <optional>

namespace {

// Geometry in the control's own pixels; a rectangle's right and bottom edges are not part of it.
constexpr QPoint kBodyTopLeft{28, 9};
constexpr QPoint kBodyBottomRight{265, 70};
constexpr int kFrameWidth = 3;
constexpr int kLeadY = 40;
constexpr int kLeftLeadFrom = 2, kLeftLeadTo = 28;
constexpr int kRightLeadFrom = 265, kRightLeadTo = 290;
constexpr QPoint kCaptionAt{136, 13};
constexpr QPoint kEmailAt{144, 31};
constexpr QPoint kWebAt{133, 47};
constexpr int kUnderlineY = 59, kUnderlineFrom = 133, kUnderlineTo = 261;
// Point sizes 10 and 8 at 96 pixels per inch.
constexpr int kCaptionPixels = 13;
constexpr int kSmallPixels = 11;

constexpr int kStripeWidth = 5, kStripeTop = 11, kStripeHeight = 57;

// Below the right lead, clear of the body (whose frame ends at x = 265) and of the lead (y = 39 to 41).
constexpr QPoint kTurnButtonAt{270, 50};

struct StripeLayout {
    std::array<bool, 6> visible;
    std::array<int, 6> left; // a hidden stripe sits at 0
};

// With four rings the multiplier and tolerance stripes take the third and fourth places.
constexpr StripeLayout kFourRings{{true, true, false, true, true, false}, {50, 70, 0, 90, 110, 0}};
constexpr StripeLayout kFiveRings{{true, true, true, true, true, false}, {50, 66, 82, 98, 114, 0}};
constexpr StripeLayout kSixRings{{true, true, true, true, true, true}, {50, 63, 76, 89, 102, 115}};

std::optional<StripeLayout> LayoutFor(int ringCount)
{
    switch (ringCount) {
    case 4:
        return kFourRings;
    case 5:
        return kFiveRings;
    case 6:
        return kSixRings;
    default:
        return std::nullopt;
    }
}

constexpr QColor kBlack{0, 0, 0};
constexpr QColor kWhite{255, 255, 255};
constexpr QColor kLime{0, 255, 0};
constexpr QColor kBlue{0, 0, 255};

// The outline of a stripe is its band colour at half the brightness: at least 3.9 : 1 against the white
// body for every colour, white included, so that no ring vanishes; the inside stays exactly the band colour.
TShape::Color OutlineOf(TShape::Color color)
{
    const auto half = [color](int shift) { return ((color >> shift) & 0xFFU) / 2 << shift; };
    return half(0) | half(8) | half(16);
}

// A line of whole pixels from `from` up to, not including, `to`, centred on row `y`.
QLineF HorizontalLine(int from, int to, int y)
{
    return QLineF(from, y + 0.5, to, y + 0.5);
}

QPen SolidPen(const QColor& color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

TResistance::TResistance(QWidget* owner, int left, int top)
    : QWidget(owner)
    , FShapeClass(&TShape::staticMetaObject)
{
    FUpdating = true;
    move(left, top);
    resize(kWidth, kHeight);
    FLanguage = 0;
    FBandIndex.fill(0);
    CreateStripes();
    CreateTurnButton();
    SetRingCount(6);
    CreateBandMenus();
    SetStartValues();
    FUpdating = false;
    Recalculate(true);
    Changed();
}

void TResistance::CreateStripes()
{
    for (int band = 0; band < kBandCount; ++band) {
        auto* stripe = new TMyShape(this);
        stripe->hide();
        stripe->OnMouseDown = [this, band](TShape*, Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
            BandMouseDown(band, button);
        };
        FBands[band] = stripe;
    }
}

void TResistance::CreateBandMenus()
{
    for (int band = 0; band < kBandCount; ++band) {
        TMyShape* stripe = Stripe(band);
        auto* menu = new QMenu(stripe);
        menu->setObjectName(QStringLiteral("Menu%1").arg(band));
        for (int entry = 0; entry < FBandSize[band]; ++entry) {
            auto* item = new QAction(menu);
            item->setObjectName(QStringLiteral("popup%1").arg(entry));
            item->setText(QString::fromUtf8(GetColorName(static_cast<std::int8_t>(FLanguage), entry, band).value()));
            connect(item, &QAction::triggered, this, [this, band, item] { BandMenuClick(band, item); });
            menu->addAction(item);
        }
        stripe->SetPopupMenu(menu);
        stripe->OnDragDrop = [this, band](TShape*, QObject* source) { BandDragDrop(band, source); };
        stripe->OnDragOver = [this, band](TShape*, QObject* source) { return BandDragOver(band, source); };
    }
}

void TResistance::CreateTurnButton()
{
    FTurnButton = new TTurnButton(this);
    FTurnButton->move(kTurnButtonAt);
    connect(FTurnButton, &QAbstractButton::clicked, this, [this] { TurnRound(); });
}

int TResistance::BandOf(const QObject* stripe) const
{
    for (int band = 0; band < kBandCount; ++band)
        if (FBands[band] == stripe)
            return band;
    return -1;
}

// ---- the model's requests ----

void TResistance::ColorStripe(std::int32_t band, Color color)
{
    Stripe(band)->SetBrushColor(color);
    Stripe(band)->SetPenColor(OutlineOf(color));
}

void TResistance::LayOutStripes(std::int32_t ringCount)
{
    if (const auto layout = LayoutFor(ringCount)) {
        for (std::size_t band = 0; band < FBands.size(); ++band)
            FBands[band]->setVisible(layout->visible[band]);
        for (std::size_t band = 0; band < FBands.size(); ++band)
            FBands[band]->move(layout->left[band], FBands[band]->y());
    }
    for (TMyShape* stripe : FBands)
        stripe->setGeometry(stripe->x(), kStripeTop, kStripeWidth, kStripeHeight);
}

void TResistance::RelabelMenus()
{
    for (int band = 0; band < kBandCount; ++band) {
        const QList<QAction*> items = Stripe(band)->PopupMenu()->actions();
        for (int entry = 0; entry < items.size(); ++entry)
            items[entry]->setText(
                QString::fromUtf8(GetColorName(static_cast<std::int8_t>(FLanguage), entry, band).value()));
    }
}

// The painting must have run before the owner hears of the change, so this cannot wait for the loop.
// The stripes take their colours first, as the painting would give them, so that they are painted in
// the same pass rather than in another one afterwards.
void TResistance::RepaintNow()
{
    ColorVisibleStripes();
    ShowWhichEnd();
    repaint();
}

// Whether turning round gives another code, and whether the rings are probably read from the wrong end.
void TResistance::ShowWhichEnd()
{
    const EndVerdict verdict = JudgeEnds(*this).verdict;
    FTurnButton->setEnabled(verdict != EndVerdict::OnlyReading && verdict != EndVerdict::SameBothWays);
    FTurnButton->SetWarning(verdict == EndVerdict::ProbablyWrongEnd);
}

// ---- painting ----

void TResistance::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, BodyImage());
    ColorVisibleStripes();
}

// Body, leads and lettering never change, and shaping the lettering would cost more than the rest of a
// keystroke; so they are drawn once per pixel ratio and then copied. Outside the body the image is
// transparent, so the parent's colour shows there as before.
const QPixmap& TResistance::BodyImage()
{
    const qreal ratio = devicePixelRatioF();
    if (FBodyImage.isNull() || FBodyImage.devicePixelRatio() != ratio) {
        FBodyImage = QPixmap((QSizeF(kWidth, kHeight) * ratio).toSize());
        FBodyImage.setDevicePixelRatio(ratio);
        FBodyImage.fill(Qt::transparent);
        QPainter painter(&FBodyImage);
        DrawBody(painter);
        DrawLeads(painter);
        DrawLettering(painter);
    }
    return FBodyImage;
}

// The frame is centred on the outline of the body, so it reaches one pixel outside it.
void TResistance::DrawBody(QPainter& painter) const
{
    painter.setPen(SolidPen(kBlack, kFrameWidth));
    painter.setBrush(kWhite);
    const QPointF half(0.5, 0.5);
    painter.drawRect(QRectF(QPointF(kBodyTopLeft) + half, QPointF(kBodyBottomRight) - half));
}

void TResistance::DrawLeads(QPainter& painter) const
{
    painter.setPen(SolidPen(kBlack, kFrameWidth));
    painter.drawLine(HorizontalLine(kLeftLeadFrom, kLeftLeadTo, kLeadY));
    painter.drawLine(HorizontalLine(kRightLeadFrom, kRightLeadTo, kLeadY));
}

// Arial, or where it is not installed the face made to its metrics. Named outright, since a family that is
// missing sends the font database through every installed font for a stand-in, which took as long as the
// rest of the window's first paint.
QString TResistance::LetteringFamily()
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"), Qt::CaseInsensitive)
        ? QStringLiteral("Arial")
        : QStringLiteral("Liberation Sans");
    return family;
}

void TResistance::DrawLettering(QPainter& painter) const
{
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(kWhite);
    auto drawText = [&painter](QPoint at, const QFont& font, const QColor& color, const char* text) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRect(at, QSize(kWidth, kHeight)), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(text));
    };
    QFont font(LetteringFamily());
    font.setPixelSize(kCaptionPixels);
    font.setBold(true);
    drawText(kCaptionAt, font, kLime, ZINTABEL_MAKER_CAPTION);
    font.setPixelSize(kSmallPixels);
    font.setBold(false);
    font.setItalic(true);
    drawText(kEmailAt, font, kBlack, ZINTABEL_CONTACT_EMAIL);
    font.setItalic(false);
    drawText(kWebAt, font, kBlue, ZINTABEL_WEB_ADDRESS);

    // A fixed underline, whatever the width of the address.
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(SolidPen(kBlue, 1));
    painter.drawLine(HorizontalLine(kUnderlineFrom, kUnderlineTo, kUnderlineY));
}

// A stripe follows the entry its band holds, whatever changed it; a hidden one keeps its colours.
void TResistance::ColorVisibleStripes()
{
    for (int band = 0; band < kBandCount; ++band)
        if (Stripe(band)->isVisibleTo(this))
            ColorStripe(band, FBandColors[band][FBandIndex[band]]);
}

// ---- direct handling of the stripes ----

void TResistance::StepBand(int band, std::int32_t entry)
{
    FBandIndex[band] = entry;
    ColorStripe(band, FBandColors[band][entry]);
    Recalculate(false);
    Changed();
}

// The item's name carries its entry: the digit right after "popup".
void TResistance::BandMenuClick(int band, const QAction* item)
{
    const QString name = item->objectName();
    const int highest = FBandSize[band] - 1;
    std::int32_t entry = FBandIndex[band];
    if (name.size() > 5 && name[5] >= u'0' && name[5] <= QChar(u'0' + highest))
        entry = name[5].unicode() - u'0';
    StepBand(band, entry);
}

void TResistance::BandMouseDown(int band, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    std::int32_t entry = FBandIndex[band] + 1;
    if (entry >= FBandSize[band])
        entry = 0;
    StepBand(band, entry);
}

bool TResistance::IsShape(const QObject* source) const
{
    return source != nullptr && source->metaObject()->inherits(FShapeClass);
}

bool TResistance::BandDragOver(int band, const QObject* source) const
{
    return IsShape(source) && EntryOfColor(band, static_cast<const TShape*>(source)->BrushColor()) >= 0;
}

void TResistance::BandDragDrop(int band, const QObject* source)
{
    if (!IsShape(source))
        return;
    const std::int32_t entry = EntryOfColor(band, static_cast<const TShape*>(source)->BrushColor());
    if (entry >= 0)
        SetBandIndex(band, entry);
}
