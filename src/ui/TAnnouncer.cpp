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
// The bar is named by the last announcement too: a screen reader's command to read the status bar says it
// again.
void TAnnouncer::Announce(const QString& text)
{
    setAccessibleName(text);
    FNotification->setAccessibleName(text);
    QAccessibleEvent appeared(FNotification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit Announced(text);
}
