// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "System.h"

#include "Reason.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
System::Opening failed(int error) {
    return {System::Opening::Outcome::Failed, System::reasonFor(error)};
}
} // namespace

System::Opening System::openRegularFile(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    struct stat seen {};
    if (::stat(name.constData(), &seen) == 0 && !S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode)) {
        return {Opening::Outcome::NoRegularFile, {}};
    }
    // O_NONBLOCK: should a FIFO take the file's place in between, opening
    // it returns at once instead of waiting; for a regular file the flag
    // changes nothing.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return failed(errno);
    }
    // Checked on what was opened, not on the name, so nothing can be swapped in between.
    struct stat info {};
    const int statError = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (statError == 0 && S_ISREG(info.st_mode)) {
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            return {Opening::Outcome::Opened, {}};
        }
        ::close(fd);
        return {Opening::Outcome::NoRegularFile, {}};
    }
    ::close(fd);
    if (statError != 0) {
        return failed(statError);
    }
    if (S_ISDIR(info.st_mode)) {
        return failed(EISDIR);
    }
    return {Opening::Outcome::NoRegularFile, {}};
}
