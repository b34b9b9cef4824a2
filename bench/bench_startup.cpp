// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up harness: builds the program's main window as the program does, shows it and reports when it
// was mapped and first painted (see StartupProbe.h). Its baselines are bench_floor's windows.
//   bench_startup LAUNCH_NS
#include "StartupProbe.h"
#include "TApplication.h"
#include "TForm1.h"
#include "TFormSpeaker.h"
#include "TPhotoIntake.h"
#include "TToolkitTexts.h"

#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    return MeasureStartup<TApplication>(argc, argv, std::atoll(argv[1]), [] {
        // As the program makes it: the window, what it says to a screen reader, where photos come in and
        // Qt's own texts in its language.
        auto form = std::make_unique<TForm1>();
        new TFormSpeaker(form.get());
        new TPhotoIntake(form.get());
        new TToolkitTexts(form.get());
        return form;
    });
}
