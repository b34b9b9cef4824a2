// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader as a module loaded when the first photo comes: from the build tree for a program run where
// it was built, else from where the module is installed beside the program.
#include "PhotoReader.h"
#include "PhotoReaderModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <dlfcn.h>

namespace {

struct Module {
    decltype(&ZintabelReadResistorPhoto) read = nullptr;
    std::string error; // why it could not be loaded
};

QString ModulePath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(ZINTABEL_BUILD_TREE);
    if (programFolder == buildTree || programFolder.startsWith(buildTree + u'/'))
        return QStringLiteral(ZINTABEL_READER_BUILT);
    return QDir::cleanPath(programFolder + u'/' + QStringLiteral(ZINTABEL_READER_FROM_PROGRAM));
}

Module Load()
{
    const QByteArray path = QFile::encodeName(ModulePath());
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, dlerror()};
    // Looked up by name, as a module's functions are.
    auto interface = reinterpret_cast<decltype(&ZintabelPhotoReaderInterface)>(dlsym(handle, kReaderInterfaceFunction));
    auto read = reinterpret_cast<decltype(&ZintabelReadResistorPhoto)>(dlsym(handle, kReaderReadFunction));
    if (!interface || !read || interface() != kPhotoReaderInterface)
        return {nullptr, path.toStdString() + ": not the photo reader this program was built with"};
    return {read, {}}; // loaded for the rest of the run
}

} // namespace

PhotoReading ReadPhoto(const ImageView& photo, const PhotoOptions& options)
{
    static const Module module = Load();
    if (!module.read)
        throw PhotoReaderError(module.error);
    PhotoReading reading;
    if (!module.read(photo, options, reading))
        throw PhotoReaderError(reading.reason);
    return reading;
}
