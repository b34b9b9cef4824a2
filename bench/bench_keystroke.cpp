// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystroke harness: the time of one typed character in the value box of the main window (key event,
// parse, conversion, readout, list selections, the resistor's repaint and the paints the loop then
// does), against the same keystroke in a bare line edit, in the same run.
//   bench_keystroke [KEYSTROKES]
#include "TApplication.h"
#include "TForm1.h"
#include "TFormSpeaker.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// A keystroke sequence that walks through many values and keeps the text short. It has no decimal
// separator, so that it reads the same under every regional setting.
const Qt::Key kKeys[] = {Qt::Key_4, Qt::Key_7, Qt::Key_5, Qt::Key_K, Qt::Key_Backspace, Qt::Key_Backspace,
    Qt::Key_Backspace, Qt::Key_1, Qt::Key_M, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
    Qt::Key_9, Qt::Key_Backspace};

struct Times {
    double meanUs;
    double p999Us; // 99.9 % of the keystrokes took no longer
    double maxUs;
};

Times Type(QLineEdit* box, int keystrokes)
{
    box->setFocus();
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(keystrokes));
    const int warmUp = 200;
    for (int i = 0; i < keystrokes + warmUp; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(box, kKeys[i % std::size(kKeys)]);
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        if (i >= warmUp)
            us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    double sum = 0;
    for (double t : us)
        sum += t;
    std::sort(us.begin(), us.end());
    return {sum / static_cast<double>(us.size()), us[us.size() * 999 / 1000], us.back()};
}

} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 10000;

    QWidget bare;
    bare.setFixedSize(322, 246);
    auto* line = new QLineEdit(&bare);
    line->setGeometry(24, 208, 97, 21);
    bare.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&bare));
    const Times baseline = Type(line, keystrokes);
    bare.hide();

    TForm1 form;
    new TFormSpeaker(&form); // with no screen reader listening, as for most users
    form.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&form));
    const Times window = Type(form.findChild<QLineEdit*>(QStringLiteral("InpValue")), keystrokes);

    std::printf("%.2f %.2f %.2f %.2f %.2f %.2f\n", window.meanUs, window.p999Us, window.maxUs, baseline.meanUs,
        baseline.p999Us, baseline.maxUs);
    return 0;
}
