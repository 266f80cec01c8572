// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Reading a picture file into an image, for the picture box.
namespace PictureLoader {

// Reads a Windows bitmap from `path`, relative to the current folder at the
// moment of the call. Throws PictureError with the message the user sees:
// the file-open message with the system's reason, or "Bitmap ist ungültig".
QImage load(const QString& path);

// The absolute path the program looked for, as the messages name it.
QString fullPath(const QString& path);

} // namespace PictureLoader
