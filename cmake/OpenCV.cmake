# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# OpenCV's core and imgproc, the only modules the photo reader uses, as ZintabelOpenCV. Found by header and
# library, since Debian ships OpenCV's CMake package only with the whole of libopencv-dev, while
# libopencv-core-dev and libopencv-imgproc-dev are all that is needed. For Windows, the static OpenCV that
# scripts/windows/build-opencv makes comes with its CMake package, which also names the zlib it needs.
add_library(ZintabelOpenCV INTERFACE)
if(WIN32)
  find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc CONFIG)
  target_include_directories(ZintabelOpenCV SYSTEM INTERFACE ${OpenCV_INCLUDE_DIRS})
  target_link_libraries(ZintabelOpenCV INTERFACE opencv_imgproc opencv_core)
  return()
endif()
find_path(ZINTABEL_OPENCV_INCLUDE opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_library(ZINTABEL_OPENCV_CORE opencv_core REQUIRED)
find_library(ZINTABEL_OPENCV_IMGPROC opencv_imgproc REQUIRED)
target_include_directories(ZintabelOpenCV SYSTEM INTERFACE ${ZINTABEL_OPENCV_INCLUDE})
target_link_libraries(ZintabelOpenCV INTERFACE ${ZINTABEL_OPENCV_IMGPROC} ${ZINTABEL_OPENCV_CORE})
