#include "TEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// Returning from another window or from a popup menu is no move between the controls of the window.
bool StaysInTheBox(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{ }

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
    QLineEdit::keyPressEvent(event);
}
