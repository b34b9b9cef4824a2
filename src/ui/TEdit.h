#pragma once

#include <QLineEdit>

#include <functional>

/// A single-line edit box that selects its whole text whenever it receives the focus other than by a
/// mouse click, and reports the keys pressed in it and the focus leaving it.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    /// Called for each key pressed in the box, before the box handles it.
    std::function<void(int key, Qt::KeyboardModifiers shift)> OnKeyDown;
    /// Called when the focus moves from the box to another control of the window.
    std::function<void()> OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
