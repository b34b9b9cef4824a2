// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorDisplay.h"

#include <QGuiApplication>
#include <QMessageBox>

// Completes an error text and shows it, one modal box at a time.
QString WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowError(const QString& message)
{
    // Static because exec() runs a nested event loop, from which this function can be entered
    // again.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    QMessageBox box(
        QMessageBox::Critical, QGuiApplication::applicationDisplayName(), WithFullStop(message), QMessageBox::Ok);
    box.exec();
    showing = false;
}
