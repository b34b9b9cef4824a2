// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoWorker.h"

#include "PhotoReader.h"

// Loads or prepares one job's photo, reads it if that worked, and emits Done even after a reported
// failure, with the job's number so that the window can drop outdated results.
void PhotoWorker::Read(const PhotoJob& job)
{
    PhotoResult result;
    result.number = job.number;
    result.photo = job.path.isEmpty() ? PreparePhoto(job.image) : LoadPhoto(job.path);
    if (result.photo.problem == PhotoFileProblem::None) {
        const QImage& image = result.photo.image;
        // QImage may pad its rows, so the stride goes along with the width.
        const ImageView view{image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
        PhotoOptions options;
        options.along = job.along;
        try {
            result.reading = ReadPhoto(view, options);
        } catch (const PhotoReaderError& error) {
            // Passed on as text, since an exception must not escape into the thread's event loop.
            result.readerError = QString::fromStdString(error.what());
        }
    }
    emit Done(result);
}
