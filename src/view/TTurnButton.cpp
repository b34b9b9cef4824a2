// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTurnButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 20;

// Face, frame and arrows. The warning face is amber, which stands out from the grey of the window and
// from every ring colour beside it; its frame and arrows stay dark enough to read on it.
struct Look {
    QColor face, frame, arrows;
};
constexpr Look kNormal{QColor(232, 232, 232), QColor(80, 80, 80), QColor(0, 0, 0)};
constexpr Look kPressed{QColor(200, 200, 200), QColor(40, 40, 40), QColor(0, 0, 0)};
constexpr Look kWarning{QColor(255, 176, 0), QColor(122, 62, 0), QColor(0, 0, 0)};
constexpr Look kWarningPressed{QColor(224, 150, 0), QColor(90, 45, 0), QColor(0, 0, 0)};
constexpr Look kDisabled{QColor(240, 240, 240), QColor(170, 170, 170), QColor(170, 170, 170)};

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

// Two arrows pointing in opposite directions: the ends change places.
void TTurnButton::paintEvent(QPaintEvent*)
{
    const Look& look = !isEnabled() ? kDisabled
        : FWarning                  ? (isDown() ? kWarningPressed : kWarning)
                                    : (isDown() ? kPressed : kNormal);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.frame, 1));
    painter.setBrush(look.face);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(QPen(look.arrows, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    DrawArrow(painter, 4.5, 15.5, 7.0);
    DrawArrow(painter, 15.5, 4.5, 13.0);
}
