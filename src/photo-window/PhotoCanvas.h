// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoReading.h"

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

/// The photo, fitted into the widget and upright, with the body outlined and each ring found marked with
/// its number. A line dragged along the body, or placed end by end with the arrow keys, tells the reader
/// where the body is. The arrow keys move the line's ends only in line mode, which Space or a click on
/// the photo enters and Return or Esc leaves; otherwise they are the window's. All points are in pixels of
/// the photo.
class PhotoCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PhotoCanvas(QWidget* parent);

    struct RingMark {
        PhotoPoint centre;
        int number; ///< from 1
    };

    void SetPhoto(const QImage& photo);
    /// The body as read and its rings; nothing clears them.
    void SetReading(const std::optional<BodyLine>& body, const std::vector<RingMark>& rings);
    /// The line placed by the user, if any.
    const std::optional<BodyLine>& Line() const { return FLine; }
    /// Which end of the line the arrow keys move: 0 or 1.
    int ActiveEnd() const { return FActiveEnd; }
    /// The arrow keys move the line's ends.
    bool InLineMode() const { return FLineMode; }
    /// The keys the photo takes, shown on it while it has the keyboard: out of line mode and in it.
    void SetKeysHelp(const QString& photoKeys, const QString& lineKeys);
    /// Those shown now; empty while the photo does not have the keyboard.
    QString KeysShown() const;
    /// Where a point of the photo shows in the widget.
    QPointF ToWidget(PhotoPoint point) const;
    PhotoPoint ToPhoto(QPointF point) const;

    /// How long the arrow keys must rest before the line is read along.
    static constexpr int kKeyPauseMs = 500;

signals:
    /// The user placed a line along the body: read the photo along it.
    void LineDrawn(const BodyLine& line);
    /// An end of the line moved with the keyboard: where it is now, in the photo's pixels.
    void LineEndMoved(int end, PhotoPoint at);
    /// Line mode was entered or left.
    void LineModeChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;

private:
    QRectF PhotoRect() const;
    void DrawBody(QPainter& painter) const;
    void DrawRings(QPainter& painter) const;
    void DrawLine(QPainter& painter) const;
    void DrawFocus(QPainter& painter) const;
    void DrawKeys(QPainter& painter) const;
    void MoveEnd(double dx, double dy);
    void SetLineMode(bool on);
    void ReadAlongLineNow();
    PhotoPoint Clamped(PhotoPoint point) const;

    QImage FPhoto;
    std::optional<BodyLine> FBody;
    std::vector<RingMark> FRings;
    std::optional<BodyLine> FLine;
    int FActiveEnd = 1;
    bool FDragging = false;
    bool FLineMode = false;
    QString FPhotoKeys, FLineKeys;
    QTimer FKeyPause;
};
