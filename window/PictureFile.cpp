// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"

#include "PictureError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
[[noreturn]] void cannotOpen(const QString& path, int error) {
    // The system's own text, in the user's language, for every cause alike.
    throw PictureError(
        QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
            .arg(PictureFile::fullPath(path), QString::fromLocal8Bit(std::strerror(error)))
            .toStdString());
}

QString currentFolder() {
    const QString current = QDir::currentPath();
    if (!current.isEmpty()) {
        return current;
    }
    // A folder deleted while the program runs in it has no name for getcwd;
    // the kernel still knows the one it had.
    QString link = QFile::symLinkTarget(QStringLiteral("/proc/self/cwd"));
    const QString deleted = QStringLiteral(" (deleted)");
    if (link.endsWith(deleted)) {
        link.chop(deleted.size());
    }
    return link;
}
} // namespace

QString PictureFile::fullPath(const QString& path) {
    const QString folder = currentFolder();
    return QDir::cleanPath(folder.isEmpty() ? path : QDir(folder).filePath(path));
}

int PictureFile::open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A device is not even opened: opening some of them acts on the device.
    struct stat seen {};
    if (::stat(name.constData(), &seen) == 0 && !S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode)) {
        throw PictureError(PictureError::kInvalid);
    }
    // O_NONBLOCK: should a FIFO take the file's place in between, opening
    // it returns at once instead of waiting; for a regular file the flag
    // changes nothing.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        cannotOpen(path, errno);
    }
    // Checked on what was opened, not on the name, so nothing can be swapped in between.
    struct stat info {};
    const int statError = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (statError == 0 && S_ISREG(info.st_mode)) {
        return fd;
    }
    ::close(fd);
    if (statError != 0) {
        cannotOpen(path, statError);
    }
    if (S_ISDIR(info.st_mode)) {
        cannotOpen(path, EISDIR);
    }
    throw PictureError(PictureError::kInvalid);
}
