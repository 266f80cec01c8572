// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Opens a picture for reading without ever waiting: only a regular file (a
// link is followed) is handed on. A FIFO would block the window until some
// other program wrote to it, and a device or socket is no picture either.
class PictureFile {
public:
    // Returns an open, read-only descriptor that the caller owns. Throws
    // PictureError with the message the user sees: the file-open message
    // with the system's reason, or "Bitmap ist ungültig".
    static int open(const QString& path);

    // The absolute path the program looked for, as the messages name it.
    static QString fullPath(const QString& path);
};
