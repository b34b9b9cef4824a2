# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that build for Windows: builds what the Windows build links (libjpeg, Qt with
# its JPEG reader, OpenCV) once, into the user's cache, and exports where each is for the windows preset.
ZINTABEL_JPEG_WINDOWS=$(scripts/windows/build-jpeg)
ZINTABEL_QT_WINDOWS=$(scripts/windows/build-qt)
ZINTABEL_OPENCV_WINDOWS=$(scripts/windows/build-opencv)
export ZINTABEL_JPEG_WINDOWS ZINTABEL_QT_WINDOWS ZINTABEL_OPENCV_WINDOWS
