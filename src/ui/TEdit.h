// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>

/// A single-line edit box that selects its whole text whenever it receives the focus other than by a
/// mouse click, and reports changes of its text, the keys pressed in it and the focus leaving it.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    /// Called after every change of the text. A write by the program is reported before the write
    /// returns; a change typed by the user once the box has finished handling that key.
    std::function<void()> OnChange;
    /// Called for each key pressed in the box, before the box handles it.
    std::function<void(int key, Qt::KeyboardModifiers shift)> OnKeyDown;
    /// Called when the focus moves from the box to another control of the window.
    std::function<void()> OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TextChanged();

    bool FHandlingKey = false;
    bool FEditedByUser = false;
    bool FChangePending = false;
};
