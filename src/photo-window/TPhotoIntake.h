// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

class TForm1;
class TPhotoWindow;
class QMimeData;

/// Where photos come into the program: dropped on the main window or the photo window, picked with
/// Ctrl+O, or pasted with Ctrl+V when the clipboard holds an image and no text, or a copied image file.
/// Any other paste is left to the value box. It opens the photo window beside the main window and
/// closes it with it.
class TPhotoIntake : public QObject {
    Q_OBJECT

public:
    explicit TPhotoIntake(TForm1* form);

    /// The photo window, once a photo was asked for.
    TPhotoWindow* Window() const { return FWindow; }

    /// What a clipboard or a drop holds as a photo: a file, or an image.
    struct Offered {
        QString path;
        QImage image;
    };
    /// `anyFile`: a dropped file is taken whatever it is, and told if it is no image.
    static std::optional<Offered> PhotoIn(const QMimeData* data, bool anyFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPhotoWindow* PhotoWindow();
    void Take(const Offered& photo);
    bool PasteFromClipboard();
    void Watch(QWidget* widget);
    void TellTheWayIn();

    TForm1* FForm;
    QObject* FValueBox; // pastes text for itself, and photos through here
    TPhotoWindow* FWindow = nullptr;
};
