// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include "AccessibleWidgets.h"
#include "ErrorDisplay.h"
#include "zintabel.xpm"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zintabel"));
    setApplicationDisplayName(QStringLiteral("Zintabel"));
    setDesktopFileName(QStringLiteral("org.zintabel.Zintabel"));
    setWindowIcon(QIcon(QPixmap(zintabel_xpm)));
    InstallAccessibleWidgets();
}

// Qt leaves throwing through its own frames undefined, so handlers catch what they expect; this is the
// backstop for the rest.
bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    return false;
}

int TApplication::Run(const std::function<std::unique_ptr<QWidget>()>& createMainForm)
{
    std::unique_ptr<QWidget> mainForm;
    try {
        mainForm = createMainForm();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
        return 1;
    }
    mainForm->show();
    return exec();
}
