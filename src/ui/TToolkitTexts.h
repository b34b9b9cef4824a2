// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TForm1.h"

#include <QObject>
#include <QTranslator>

/// Qt's own texts in the window's language, switched with it: the file dialog that picks a photo, the
/// menu of a text box, the buttons of a message box. Qt's translations come with the program, so that
/// they are there on every system.
class TToolkitTexts : public QObject {
    Q_OBJECT

public:
    explicit TToolkitTexts(TForm1* form);
    ~TToolkitTexts() override;
    TToolkitTexts(const TToolkitTexts&) = delete;
    TToolkitTexts& operator=(const TToolkitTexts&) = delete;

private:
    void FollowTheWindow();

    TForm1* FForm;
    QTranslator FTranslator;
};
