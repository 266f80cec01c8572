// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "System.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
System::Opening failed(int error) {
    // The system's own text, in the user's language, for every cause alike.
    return {System::Opening::Outcome::Failed, QString::fromLocal8Bit(std::strerror(error))};
}
} // namespace

void System::secureStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is this one, as the lower ones are open by now.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened > fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    // A write to a reader that has gone away fails quietly instead of
    // ending or stopping the program.
    std::signal(SIGPIPE, SIG_IGN);
}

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

QString System::currentFolder() {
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

void System::reportFatal(const QString& message) {
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
