// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <functional>
#include <memory>

/// The application object: titled "Zintabel", and an error that escapes any one event handler is shown
/// with the error display while the loop goes on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Creates the main window, shows it and runs the loop until it closes. An error while the window
    /// is built is shown and ends the run with exit code 1 before anything is shown.
    int Run(const std::function<std::unique_ptr<QWidget>()>& createMainForm);
};
