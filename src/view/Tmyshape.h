// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TShape.h"

/// The shape of the ring stripes and the palette swatches: a plain `TShape`.
class TMyShape : public TShape {
    Q_OBJECT

public:
    explicit TMyShape(QWidget* owner);
};
