// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "System.h"

#include "Reason.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QString System::reasonFor(int error) {
    // The system's own text, in the user's language, for every cause alike.
    return QString::fromLocal8Bit(std::strerror(error));
}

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

bool System::writeText(std::FILE* stream, std::string_view text) {
    const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && whole;
}

void System::reportFatal(const QString& message) {
    writeText(stderr, (message + u'\n').toUtf8().toStdString());
}

std::optional<QString> System::displayFailure() {
    return std::nullopt;
}

std::optional<std::string> System::machineChoice(std::string_view) {
    return std::nullopt;
}
