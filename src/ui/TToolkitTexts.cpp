// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TToolkitTexts.h"

#include <QCoreApplication>

#include <array>

namespace {

// By the window's language; Qt's texts are English already.
const std::array<const char*, 3> kTranslations{":/toolkit-texts/qtbase_de.qm", nullptr, ":/toolkit-texts/qtbase_fr.qm"};

} // namespace

TToolkitTexts::TToolkitTexts(TForm1* form)
    : QObject(form)
    , FForm(form)
{
    connect(form, &TForm1::LanguageSwitched, this, &TToolkitTexts::FollowTheWindow);
    FollowTheWindow();
}

TToolkitTexts::~TToolkitTexts()
{
    QCoreApplication::removeTranslator(&FTranslator);
}

// Qt tells every widget of the change, and its own dialogs and menus relabel themselves.
void TToolkitTexts::FollowTheWindow()
{
    QCoreApplication::removeTranslator(&FTranslator);
    const char* translation = kTranslations.at(static_cast<std::size_t>(FForm->Language()));
    if (translation && FTranslator.load(QString::fromLatin1(translation)))
        QCoreApplication::installTranslator(&FTranslator);
}
