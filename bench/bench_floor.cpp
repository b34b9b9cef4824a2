// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's baselines, windows of the main window's size that link nothing but Qt:
//   bench_floor text|empty LAUNCH_NS
// "text" is the floor of any Qt window that shows text: the window's font, a caption, a drop-down list
// and a line edit, nothing else. "empty" is a bare widget that loads no font at all.
#include "StartupProbe.h"
#include "WindowFont.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string_view>

namespace {

std::unique_ptr<QWidget> Empty()
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(322, 246);
    return window;
}

std::unique_ptr<QWidget> TextFloor()
{
    std::unique_ptr<QWidget> window = Empty();
    window->setFont(ZintabelWindowFont());
    auto* caption = new QLabel(QStringLiteral("Widerstand: 0 Ohm +- 0,1%  15 ppm"), window.get());
    caption->setGeometry(24, 184, 273, 13);
    auto* list = new QComboBox(window.get());
    list->addItem(QStringLiteral("Deutsch"));
    list->setGeometry(200, 8, 100, 21);
    auto* box = new QLineEdit(QStringLiteral("0"), window.get());
    box->setGeometry(24, 208, 97, 21);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const long long launchNs = std::atoll(argv[2]);
    const std::string_view kind = argv[1];
    if (kind == "text")
        return MeasureStartup<QApplication>(argc, argv, launchNs, TextFloor);
    if (kind == "empty")
        return MeasureStartup<QApplication>(argc, argv, launchNs, Empty);
    return 2;
}
