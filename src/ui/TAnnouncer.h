// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

/// Tells a screen reader what no control says by itself, such as the new reading after a change. It
/// shows nothing. To assistive technology it is a status bar with one notification, which appears anew
/// with each announcement: screen readers speak a notification as it appears, and one in a status bar
/// without naming its role.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);
    /// The notification whose appearance announces: its name is the text.
    QWidget* Notification() const { return FNotification; }

signals:
    void Announced(const QString& text);

private:
    QWidget* FNotification;
};
