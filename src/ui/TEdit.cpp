// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

namespace {

// Returning from another window or from a popup menu is no move between the controls of the window.
bool StaysInTheBox(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { FEditedByUser = true; });
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

// A typed change is reported after the box has finished with the key, so that a repaint the handler
// forces finds the box done and does not paint it twice.
void TEdit::TextChanged()
{
    const bool typed = std::exchange(FEditedByUser, false);
    if (typed && FHandlingKey) {
        FChangePending = true;
        return;
    }
    if (OnChange)
        OnChange();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && !StaysInTheBox(event->reason()))
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (OnExit && !StaysInTheBox(event->reason()))
        OnExit();
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown)
        OnKeyDown(event->key(), event->modifiers());
    FHandlingKey = true;
    QLineEdit::keyPressEvent(event);
    FHandlingKey = false;
    if (std::exchange(FChangePending, false) && OnChange)
        OnChange();
}
