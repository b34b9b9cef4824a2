// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShape.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString kShapeMimeType = QStringLiteral("application/x-zintabel-shape");
}

TShape::TShape(QWidget* owner)
    : QWidget(owner)
{
    // Qt sends drag enter, move and drop events only to widgets that accept drops, so OnDragOver
    // and OnDragDrop depend on this.
    setAcceptDrops(true);
}

QColor TShape::ToQColor(Color color)
{
    // Red is the lowest byte: 0x0000B0FF becomes red 255, green 176, blue 0. The top byte is
    // dropped here, though the setters compare all 32 bits.
    return QColor(
        static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
}

// Setting the colour it already has schedules no paint, so a painter that sets colours on every pass
// does not cause the next pass.
void TShape::SetBrushColor(Color color)
{
    if (color == FBrushColor)
        return;
    FBrushColor = color;
    update();
}

void TShape::SetPenColor(Color color)
{
    if (color == FPenColor)
        return;
    FPenColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FPenColor));
    // Covers all but a one-pixel rim of the pen colour, which is the outline; a 5 by 57 shape
    // keeps a 3 by 55 inside.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(FBrushColor));
}

// QWidget's own handler is not called, so the press stays accepted and does not pass on to the
// parent.
void TShape::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint().x(),
            event->position().toPoint().y());
}

void TShape::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(this, event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TShape::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint().x(),
            event->position().toPoint().y());
    // The widget that took the press also gets the release when the pointer has left it, hence the
    // check against rect().
    if (event->button() == Qt::RightButton && FPopupMenu && rect().contains(event->position().toPoint()))
        FPopupMenu->popup(event->globalPosition().toPoint());
}

void TShape::Click()
{
    const QPoint centre = rect().center();
    if (OnMouseDown)
        OnMouseDown(this, Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    if (OnMouseUp)
        OnMouseUp(this, Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
}

void TShape::BeginDrag()
{
    // The shape is the drag's source, so a receiving shape's handlers get it from event->source()
    // and can read its BrushColor() directly.
    auto* drag = new QDrag(this);
    auto* payload = new QMimeData;
    payload->setData(kShapeMimeType, QByteArray::number(FBrushColor));
    drag->setMimeData(payload);
    drag->setPixmap(grab());
    drag->exec(Qt::CopyAction);
}

// Without an OnDragOver handler every drag is refused.
bool TShape::Accepts(QObject* source)
{
    return OnDragOver && OnDragOver(this, source);
}

void TShape::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TShape::dragMoveEvent(QDragMoveEvent* event)
{
    if (Accepts(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TShape::dropEvent(QDropEvent* event)
{
    // Qt delivers a drop only after an accepted drag move, so OnDragOver has already agreed.
    if (OnDragDrop)
        OnDragDrop(this, event->source());
    event->acceptProposedAction();
}
