// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A drag shorter than this, in the widget's pixels, was a click.
constexpr double kShortestDrag = 12;

double Length(const BodyLine& line)
{
    return std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
}

} // namespace

PhotoCanvas::PhotoCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 120);
    setCursor(Qt::CrossCursor);
    FKeyPause.setSingleShot(true);
    FKeyPause.setInterval(kKeyPauseMs);
    connect(&FKeyPause, &QTimer::timeout, this, [this] {
        if (FLine)
            emit LineDrawn(*FLine);
    });
}

QSize PhotoCanvas::sizeHint() const
{
    return {480, 320};
}

void PhotoCanvas::SetPhoto(const QImage& photo)
{
    FPhoto = photo;
    FBody.reset();
    FRings.clear();
    FLine.reset();
    FKeyPause.stop();
    SetLineMode(false);
    update();
}

void PhotoCanvas::SetReading(const std::optional<BodyLine>& body, const std::vector<RingMark>& rings)
{
    FBody = body;
    FRings = rings;
    update();
}

QRectF PhotoCanvas::PhotoRect() const
{
    if (FPhoto.isNull())
        return {};
    const QSizeF fitted = QSizeF(FPhoto.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QPointF PhotoCanvas::ToWidget(PhotoPoint point) const
{
    const QRectF rect = PhotoRect();
    if (rect.isEmpty())
        return {};
    const double scale = rect.width() / FPhoto.width();
    return rect.topLeft() + QPointF(point.x * scale, point.y * scale);
}

PhotoPoint PhotoCanvas::ToPhoto(QPointF point) const
{
    const QRectF rect = PhotoRect();
    if (rect.isEmpty())
        return {0, 0};
    const double scale = FPhoto.width() / rect.width();
    return Clamped({(point.x() - rect.left()) * scale, (point.y() - rect.top()) * scale});
}

PhotoPoint PhotoCanvas::Clamped(PhotoPoint point) const
{
    return {std::clamp(point.x, 0.0, std::max(0.0, FPhoto.width() - 1.0)),
        std::clamp(point.y, 0.0, std::max(0.0, FPhoto.height() - 1.0))};
}

void PhotoCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (FPhoto.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(PhotoRect(), FPhoto);
    DrawBody(painter);
    DrawRings(painter);
    DrawLine(painter);
    DrawFocus(painter);
    DrawKeys(painter);
}

// The outline of the body: a band as wide as the body along its axis, in a colour no photo's background
// hides, drawn twice so that it shows on light and dark alike.
void PhotoCanvas::DrawBody(QPainter& painter) const
{
    if (!FBody || Length(*FBody) <= 0)
        return;
    const QPointF from = ToWidget(FBody->from), to = ToWidget(FBody->to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const double scale = PhotoRect().width() / FPhoto.width();
    const QPointF across = QPointF(-along.y(), along.x()) / length * (FBody->width * scale / 2);
    QPainterPath outline;
    outline.moveTo(from + across);
    outline.lineTo(to + across);
    outline.lineTo(to - across);
    outline.lineTo(from - across);
    outline.closeSubpath();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(0, 220, 255), 1.5));
    painter.drawPath(outline);
}

// Each ring: a tick across the body, and its number beside the body on the side away from the middle
// of the photo, so that it covers no ring.
void PhotoCanvas::DrawRings(QPainter& painter) const
{
    if (!FBody || FRings.empty() || Length(*FBody) <= 0)
        return;
    const QPointF along = ToWidget(FBody->to) - ToWidget(FBody->from);
    const double length = std::hypot(along.x(), along.y());
    const double scale = PhotoRect().width() / FPhoto.width();
    QPointF across = QPointF(-along.y(), along.x()) / length;
    const double half = FBody->width * scale / 2;
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::clamp(static_cast<int>(half * 0.8), 11, 18));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const RingMark& ring : FRings) {
        const QPointF centre = ToWidget(ring.centre);
        const QPointF tickEnd = centre - across * (half + 6);
        const QPointF labelAt = centre - across * (half + 6 + metrics.height() * 0.6);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(centre - across * half, tickEnd);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(centre - across * half, tickEnd);
        const QString number = QString::number(ring.number);
        QRectF box(0, 0, metrics.horizontalAdvance(number) + 6, metrics.height());
        box.moveCenter(labelAt);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, number);
    }
}

void PhotoCanvas::DrawLine(QPainter& painter) const
{
    if (!FLine)
        return;
    const QPointF ends[2] = {ToWidget(FLine->from), ToWidget(FLine->to)};
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(ends[0], ends[1]);
    painter.setPen(QPen(QColor(255, 210, 0), 1.5, Qt::DashLine));
    painter.drawLine(ends[0], ends[1]);
    for (int end = 0; end < 2; ++end) {
        const bool active = hasFocus() && end == FActiveEnd;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(active ? QColor(255, 210, 0) : QColor(255, 255, 255));
        painter.drawEllipse(ends[end], active ? 6.0 : 4.0, active ? 6.0 : 4.0);
    }
}

// The keyboard's mark: a frame round the photo while it has the keyboard, solid in line mode.
void PhotoCanvas::DrawFocus(QPainter& painter) const
{
    if (!hasFocus())
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(palette().color(QPalette::Highlight), FLineMode ? 4 : 2, FLineMode ? Qt::SolidLine : Qt::DashLine));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void PhotoCanvas::SetKeysHelp(const QString& photoKeys, const QString& lineKeys)
{
    FPhotoKeys = photoKeys;
    FLineKeys = lineKeys;
    update();
}

QString PhotoCanvas::KeysShown() const
{
    if (!hasFocus() || FPhoto.isNull())
        return {};
    return FLineMode ? FLineKeys : FPhotoKeys;
}

// On the photo's lower edge, so that the window's layout stays as it is while the keyboard comes and goes.
void PhotoCanvas::DrawKeys(QPainter& painter) const
{
    const QString keys = KeysShown();
    if (keys.isEmpty())
        return;
    constexpr int margin = 6;
    const QRect room = rect().adjusted(margin, margin, -margin, -margin);
    const int flags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap;
    QRect box = painter.fontMetrics().boundingRect(room, flags, keys);
    box.moveBottomLeft(room.bottomLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRoundedRect(box.adjusted(-4, -3, 4, 3), 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(box, flags, keys);
}

void PhotoCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FPhoto.isNull())
        return QWidget::mousePressEvent(event);
    const PhotoPoint at = ToPhoto(event->position());
    FLine = BodyLine{at, at, 0};
    FActiveEnd = 1;
    FDragging = true;
    FKeyPause.stop();
    SetLineMode(true);
    update();
}

void PhotoCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging)
        return QWidget::mouseMoveEvent(event);
    FLine->to = ToPhoto(event->position());
    update();
}

void PhotoCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!FDragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    FDragging = false;
    FLine->to = ToPhoto(event->position());
    const QPointF dragged = ToWidget(FLine->to) - ToWidget(FLine->from);
    if (std::hypot(dragged.x(), dragged.y()) < kShortestDrag) {
        FLine.reset();
        update();
        return;
    }
    update();
    emit LineDrawn(*FLine);
}

// In line mode the arrow keys move one end of the line by a hundredth of the photo's longer side, with
// Shift by a pixel; Space takes the other end; Return reads along the line at once and Esc leaves. The
// first key places the line on the body as read, or across the middle of the photo. The photo is read
// along the line once the keys rest. Out of line mode, Space enters it and every other key is the window's.
void PhotoCanvas::keyPressEvent(QKeyEvent* event)
{
    if (FPhoto.isNull())
        return QWidget::keyPressEvent(event);
    if (!FLineMode) {
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
            return SetLineMode(true);
        return QWidget::keyPressEvent(event);
    }
    const double step = event->modifiers() & Qt::ShiftModifier
        ? 1.0
        : std::max(1.0, std::max(FPhoto.width(), FPhoto.height()) / 100.0);
    switch (event->key()) {
    case Qt::Key_Left:
        return MoveEnd(-step, 0);
    case Qt::Key_Right:
        return MoveEnd(step, 0);
    case Qt::Key_Up:
        return MoveEnd(0, -step);
    case Qt::Key_Down:
        return MoveEnd(0, step);
    case Qt::Key_Space:
        FActiveEnd = 1 - FActiveEnd;
        if (FLine)
            emit LineEndMoved(FActiveEnd, FActiveEnd == 0 ? FLine->from : FLine->to);
        update();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ReadAlongLineNow();
        return SetLineMode(false);
    case Qt::Key_Escape:
        return SetLineMode(false);
    default:
        return QWidget::keyPressEvent(event);
    }
}

// In line mode the keys that move and read the line are the photo's, not the window's shortcuts.
bool PhotoCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && FLineMode) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void PhotoCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

// Line mode ends with the keyboard leaving the photo; a line whose keys have not rested is read at once.
void PhotoCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (FLineMode && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        if (FKeyPause.isActive())
            ReadAlongLineNow();
        SetLineMode(false);
    }
    update();
}

void PhotoCanvas::SetLineMode(bool on)
{
    if (FLineMode == on)
        return;
    FLineMode = on;
    update();
    emit LineModeChanged(on);
}

void PhotoCanvas::ReadAlongLineNow()
{
    if (!FKeyPause.isActive())
        return;
    FKeyPause.stop();
    if (FLine)
        emit LineDrawn(*FLine);
}

void PhotoCanvas::MoveEnd(double dx, double dy)
{
    if (!FLine) {
        if (FBody)
            FLine = BodyLine{FBody->from, FBody->to, 0};
        else
            FLine = BodyLine{
                {FPhoto.width() * 0.25, FPhoto.height() * 0.5}, {FPhoto.width() * 0.75, FPhoto.height() * 0.5}, 0};
    }
    PhotoPoint& end = FActiveEnd == 0 ? FLine->from : FLine->to;
    end = Clamped({end.x + dx, end.y + dy});
    emit LineEndMoved(FActiveEnd, end);
    update();
    FKeyPause.start();
}
