// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAnnouncer.h"

#include <QAccessible>

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
    , FNotification(new QWidget(this))
{
    setObjectName(QStringLiteral("Announcements"));
    FNotification->setObjectName(QStringLiteral("Announcement"));
    hide();
}

// The notification stays hidden: only its appearance is told, so that nothing shows on the screen.
void TAnnouncer::Announce(const QString& text)
{
    FNotification->setAccessibleName(text);
    QAccessibleEvent appeared(FNotification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit Announced(text);
}
