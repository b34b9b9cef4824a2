// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"
#include "TForm1.h"
#include "TFormSpeaker.h"
#include "TPhotoIntake.h"
#include "TToolkitTexts.h"

int main(int, char** argv)
{
    // The program takes no arguments: Qt sees none either, so that none of its own (-style,
    // -qwindowgeometry, -reverse…) can change the window.
    int argumentCount = 1;
    TApplication application(argumentCount, argv);
    return application.Run([] {
        auto form = std::make_unique<TForm1>();
        new TFormSpeaker(form.get()); // the window owns these
        new TPhotoIntake(form.get());
        new TToolkitTexts(form.get());
        return form;
    });
}
