// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tmyshape.h"

TMyShape::TMyShape(QWidget* owner)
    : TShape(owner)
{ }
