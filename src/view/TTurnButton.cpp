// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTurnButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 20;

// Face, frame and arrows of each look. The warning face is amber, which stands out from the grey of the
// window and from every ring colour beside it; its frame and arrows stay dark enough to read on it. The
// faces of the other looks are nearly the window's grey, so their arrows carry them: even the disabled
// ones keep 3 : 1 against the window, fainter than the black of the others but never only a frame.
struct Look {
    QColor face, frame, arrows;
};
enum LookIndex { Normal, Pressed, Warning, WarningPressed, Disabled };
constexpr Look kLooks[] = {
    {QColor(232, 232, 232), QColor(80, 80, 80), QColor(0, 0, 0)},
    {QColor(200, 200, 200), QColor(40, 40, 40), QColor(0, 0, 0)},
    {QColor(255, 176, 0), QColor(122, 62, 0), QColor(0, 0, 0)},
    {QColor(224, 150, 0), QColor(90, 45, 0), QColor(0, 0, 0)},
    {QColor(240, 240, 240), QColor(170, 170, 170), QColor(118, 118, 118)},
};

// An arrow along row `y` from `from` to `to`, with its head at `to`.
void DrawArrow(QPainter& painter, qreal from, qreal to, qreal y)
{
    const qreal head = to > from ? -3.5 : 3.5;
    painter.drawLine(QPointF(from, y), QPointF(to, y));
    QPainterPath tip;
    tip.moveTo(to + head, y - 3.5);
    tip.lineTo(to, y);
    tip.lineTo(to + head, y + 3.5);
    painter.drawPath(tip);
}

// Two arrows pointing in opposite directions: the ends change places.
QPixmap Drawn(const Look& look, qreal ratio)
{
    QPixmap image((QSizeF(kSize, kSize) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.frame, 1));
    painter.setBrush(look.face);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    painter.setPen(QPen(look.arrows, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    DrawArrow(painter, 4.5, 15.5, 7.0);
    DrawArrow(painter, 15.5, 4.5, 13.0);
    return image;
}

} // namespace

TTurnButton::TTurnButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kSize, kSize);
}

QSize TTurnButton::sizeHint() const
{
    return QSize(kSize, kSize);
}

void TTurnButton::SetWarning(bool warning)
{
    if (warning == FWarning)
        return;
    FWarning = warning;
    update();
}

// The resistor repaints at every keystroke in the value box, and the button with it; antialiased drawing
// would cost more than the rest of that repaint, so each look is drawn once per pixel ratio and copied.
void TTurnButton::paintEvent(QPaintEvent*)
{
    const LookIndex look = !isEnabled() ? Disabled
        : FWarning                      ? (isDown() ? WarningPressed : Warning)
                                        : (isDown() ? Pressed : Normal);
    QPixmap& image = FImages[look];
    const qreal ratio = devicePixelRatioF();
    if (image.isNull() || image.devicePixelRatio() != ratio)
        image = Drawn(kLooks[look], ratio);
    QPainter(this).drawPixmap(0, 0, image);
}
