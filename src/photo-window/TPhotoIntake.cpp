// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPhotoIntake.h"

#include "PhotoTexts.h"
#include "TForm1.h"
#include "TPhotoWindow.h"
#include "TResistance.h"
#include "ValueDescription.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QToolTip>
#include <QUrl>

namespace {

// Asked once: the data of a drop from another program is fetched anew on every call, and can come back
// empty the second time.
std::optional<QString> LocalFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return std::nullopt;
    return urls.front().toLocalFile();
}

bool IsImageFile(const QString& path)
{
    return QFileInfo(path).isFile() && !QImageReader::imageFormat(path).isEmpty();
}

} // namespace

TPhotoIntake::TPhotoIntake(TForm1* form)
    : QObject(form)
    , FForm(form)
{
    Watch(form);
    FValueBox = form->findChild<QLineEdit*>(QStringLiteral("InpValue"));
    if (FValueBox)
        FValueBox->installEventFilter(this);
    // Wherever the focus is in the main window; the value box pastes for itself, and is watched above.
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), form);
    open->setAutoRepeat(false);
    connect(open, &QShortcut::activated, this, [this] { PhotoWindow()->AskForFile(FForm); });
    auto* paste = new QShortcut(QKeySequence::Paste, form);
    paste->setAutoRepeat(false);
    connect(paste, &QShortcut::activated, this, &TPhotoIntake::PasteFromClipboard);
    connect(form, &TForm1::LanguageSwitched, this, &TPhotoIntake::TellTheWayIn);
    TellTheWayIn();
}

// Nothing else in the main window tells a new user that photos can be read: the resistor's tooltip does,
// without a change to the window's layout.
void TPhotoIntake::TellTheWayIn()
{
    FForm->Resistance()->setToolTip(
        WrappedLines({PhotoTextsIn(FForm->Language()).photoWay}, QFontMetrics(QToolTip::font())));
}

void TPhotoIntake::Watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

TPhotoWindow* TPhotoIntake::PhotoWindow()
{
    if (!FWindow) {
        FWindow = new TPhotoWindow(FForm);
        Watch(FWindow);
        auto* paste = new QShortcut(QKeySequence::Paste, FWindow);
        paste->setAutoRepeat(false);
        connect(paste, &QShortcut::activated, this, &TPhotoIntake::PasteFromClipboard);
    }
    return FWindow;
}

std::optional<TPhotoIntake::Offered> TPhotoIntake::PhotoIn(const QMimeData* data, bool anyFile)
{
    if (!data)
        return std::nullopt;
    if (const std::optional<QString> path = LocalFile(data); path && (anyFile || IsImageFile(*path)))
        return Offered{*path, {}};
    if (data->hasImage() && (anyFile || !data->hasText())) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return Offered{{}, image};
    }
    return std::nullopt;
}

void TPhotoIntake::Take(const Offered& photo)
{
    if (photo.path.isEmpty())
        PhotoWindow()->OpenImage(photo.image);
    else
        PhotoWindow()->OpenFile(photo.path);
}

bool TPhotoIntake::PasteFromClipboard()
{
    const std::optional<Offered> photo = PhotoIn(QApplication::clipboard()->mimeData(), false);
    if (!photo)
        return false;
    Take(*photo);
    return true;
}

// Drops of files and images on either window; Ctrl+V in the value box when the clipboard holds a photo;
// the photo window closes with the main window.
bool TPhotoIntake::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!PhotoIn(drag->mimeData(), true))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<Offered> photo = PhotoIn(drop->mimeData(), true);
        if (!photo)
            return false;
        drop->acceptProposedAction();
        Take(*photo);
        return true;
    }
    case QEvent::KeyPress:
        if (watched == FValueBox && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return PasteFromClipboard();
        return false;
    case QEvent::Close:
        if (watched == FForm && FWindow)
            FWindow->close();
        return false;
    default:
        return false;
    }
}
