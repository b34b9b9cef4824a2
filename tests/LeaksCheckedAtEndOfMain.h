// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/// Looks for leaks now, at the end of main, rather than in LeakSanitizer's own handler at exit. By then the
/// libraries' exit handlers have told their worker threads to end (OpenCV's TBB workers, Qt's thread pool)
/// without waiting for them, and LeakSanitizer, stopping every thread while one is halfway gone, can crash
/// with "Tracer caught signal 11" after every test has passed: seen on a machine under full load. Here every
/// thread still stands or has long gone. Outside AddressSanitizer builds it does nothing.
inline void CheckForLeaksNow()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}
