// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"
#include "TForm1.h"
#include "TFormSpeaker.h"
#include "TPhotoIntake.h"

int main(int, char** argv)
{
    // The program takes no arguments: Qt sees none either, so that none of its own (-style,
    // -qwindowgeometry, -reverse…) can change the window.
    int argumentCount = 1;
    TApplication application(argumentCount, argv);
    return application.Run([] {
        auto form = std::make_unique<TForm1>();
        new TFormSpeaker(form.get()); // the window owns both
        new TPhotoIntake(form.get());
        return form;
    });
}
