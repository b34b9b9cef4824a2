// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoFile.h"
#include "PhotoReading.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

/// One photo to read: a file, or an image already at hand; perhaps along a line the user placed.
struct PhotoJob {
    int number = 0;
    QString path; ///< read from this file when not empty
    QImage image; ///< otherwise this image
    std::optional<BodyLine> along;
};

struct PhotoResult {
    int number = 0;
    LoadedPhoto photo;
    PhotoReading reading;
    QString readerError; ///< the photo reader could not be had or failed, in plain English
};

/// Loads and reads photos away from the window's thread, one at a time, in the order asked.
class PhotoWorker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    void Read(const PhotoJob& job);

signals:
    void Done(const PhotoResult& result);
};

Q_DECLARE_METATYPE(PhotoResult)
