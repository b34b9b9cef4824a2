// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <array>

/// The small button on the resistor that turns it round, so that the rings are read from the other end.
/// Disabled when that gives no code, in a warning colour when the rings are probably read from the wrong
/// end. Like the rest of the resistor it takes no keyboard focus.
class TTurnButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TTurnButton(QWidget* parent);

    bool IsWarning() const { return FWarning; }
    void SetWarning(bool warning);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool FWarning = false;
    std::array<QPixmap, 5> FImages; // each look, drawn once
};
