// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>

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

inline long residentKiB() {
    return field("VmRSS:");
}
inline long peakKiB() {
    return field("VmHWM:");
}

} // namespace ProcessMemory
