// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

class QFile;

// What the program asks of the operating system beyond what Qt gives alike
// on every platform: its streams, its files, its machine's settings and its
// last word. Each platform brings its own side of this interface (posix/
// for Linux and its kin, windows/ for Windows, wasm/ for a web page); the
// rest of the program never names a descriptor, a signal or a system call.
// What it asks of the screen is in Screen.h.
namespace System {

// Standard input, output and error as the C library and Qt take them for
// granted, whatever the launcher left. A launcher that closed standard error
// would otherwise hand its number to the display connection, and Qt's first
// warning would be written into the display's protocol. A reader of them
// that has gone away ends nothing. Before anything else opens a file or a
// connection.
void secureStandardStreams();

struct Opening {
    enum class Outcome {
        Opened,
        // A FIFO, a device, a socket: nothing a picture can be read from.
        NoRegularFile,
        // The system refused; `reason` says why, in the user's language.
        Failed,
    };
    Outcome outcome;
    QString reason;
};

// Opens `path` (relative to the current folder) into `file` for reading
// without ever waiting: only a regular file (a link is followed) is opened.
// A FIFO would block the window until some other program wrote to it, and
// opening a device may act on it, so neither is even opened. A folder is a
// failure with the system's reason.
Opening openRegularFile(const QString& path, QFile& file);

// The absolute name of the current folder, also of one deleted while the
// program runs in it; empty when the system knows none.
QString currentFolder();

// Writes `text` (UTF-8) to `stream`, all of it, and flushes; false when
// that failed (a full disk, a closed pipe). A console shows the text in its
// own characters whatever its code page (Windows' consoles show UTF-8 bytes
// in the code page of their country otherwise); a file or a pipe gets the
// bytes as they are.
bool writeText(std::FILE* stream, std::string_view text);

// Tells the user why the program cannot start or go on, just before it
// ends: on standard error, and where no one sees that (a program started
// from Windows' menu), also in a box of its own.
void reportFatal(const QString& message);

// Why Qt found no display, where the platform knows it without looking at
// the environment; nothing where the environment names the display (X11,
// Wayland), which the caller then reads.
std::optional<QString> displayFailure();

// A choice a school made for every user of this machine, by its name
// ("Zahlenfeld"): what group policy set, else what the installer was told,
// as UTF-8; nothing where neither made it, or where the platform keeps no
// such choices (the command line and the menu entry's actions carry them
// there).
std::optional<std::string> machineChoice(std::string_view name);

} // namespace System
