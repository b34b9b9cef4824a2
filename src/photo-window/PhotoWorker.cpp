// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoWorker.h"

void PhotoWorker::Read(const PhotoJob& job)
{
    PhotoResult result;
    result.number = job.number;
    result.photo = job.path.isEmpty() ? PreparePhoto(job.image) : LoadPhoto(job.path);
    if (result.photo.problem == PhotoFileProblem::None) {
        const QImage& image = result.photo.image;
        const ImageView view{image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
        PhotoOptions options;
        options.along = job.along;
        result.reading = ReadResistorPhoto(view, options);
    }
    emit Done(result);
}
