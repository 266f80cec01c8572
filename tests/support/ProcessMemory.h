// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDITION_ADDRESS_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

// Resident and peak memory of this process, in KiB, from /proc.
namespace ProcessMemory {

inline long field(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            return line.mid(static_cast<qsizetype>(qstrlen(name)))
                .trimmed()
                .split(' ')
                .first()
                .toLong();
        }
    }
    return -1;
}

// Whether memory freed so far counts as given back. A checked build holds
// freed memory back for a while, to catch its use after the free; asked
// so, it gives it back first.
enum class Freed { AsItIs, Returned };

inline long residentKiB(Freed freed = Freed::AsItIs) {
#if ADDITION_ADDRESS_SANITIZER
    if (freed == Freed::Returned) {
        __sanitizer_purge_allocator();
    }
#else
    Q_UNUSED(freed);
#endif
    return field("VmRSS:");
}
inline long peakKiB() {
    return field("VmHWM:");
}

} // namespace ProcessMemory
