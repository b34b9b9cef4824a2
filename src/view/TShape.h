// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QMenu;

/// A rectangle with an outline colour and a fill colour that reports mouse and drag events to
/// handlers of its owner. Colours are 32-bit values in the 0x00BBGGRR layout and compare exactly.
class TShape : public QWidget {
    Q_OBJECT

public:
    using Color = std::uint32_t;
    using MouseHandler
        = std::function<void(TShape* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
    using MoveHandler = std::function<void(TShape* sender, Qt::KeyboardModifiers shift, int x, int y)>;
    /// Asked while something is dragged over the shape; `source` is the dragged object, or null when
    /// the drag comes from another program.
    using DragOverHandler = std::function<bool(TShape* sender, QObject* source)>;
    using DragDropHandler = std::function<void(TShape* sender, QObject* source)>;

    explicit TShape(QWidget* owner);

    Color BrushColor() const { return FBrushColor; }
    void SetBrushColor(Color color);
    Color PenColor() const { return FPenColor; }
    void SetPenColor(Color color);

    /// Opens on the release of the right button over the shape, with its top-left corner at the pointer.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }

    /// Drags this shape at once, with no start distance; returns when the drag has ended.
    void BeginDrag();

    /// Does what a click does: a press and a release of the left button, with no movement between. For
    /// assistive technology, which presses a shape through its accessibility interface.
    void Click();

    MouseHandler OnMouseDown;
    MoveHandler OnMouseMove;
    MouseHandler OnMouseUp;
    DragOverHandler OnDragOver;
    DragDropHandler OnDragDrop;

    static QColor ToQColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(QObject* source);

    Color FBrushColor = 0x00FFFFFF;
    Color FPenColor = 0x00000000;
    QMenu* FPopupMenu = nullptr;
};
