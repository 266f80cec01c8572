// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's side: the program's files are those the page fetched into
// its memory, its standard streams are the browser's console, and no one
// sends it signals.

#include "System.h"

#include "Reason.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <emscripten.h>

void System::secureStandardStreams() {
    // The console is always there and never goes away; a page has no
    // signals, so there is nothing to guard against.
}

QString System::reasonFor(int error) {
    // The browser's C library knows only English texts.
    switch (error) {
    case ENOENT:
        return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung");
    case EISDIR:
        return QStringLiteral("Ist ein Verzeichnis");
    case ENOTDIR:
        return QStringLiteral("Ist kein Verzeichnis");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case ELOOP:
        return QStringLiteral("Zu viele Ebenen aus symbolischen Verknüpfungen");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele offene Dateien");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Hauptspeicher verfügbar");
    case EIO:
        return QStringLiteral("Eingabe-/Ausgabefehler");
    default:
        return QStringLiteral("Unbekannter Fehler %1").arg(error);
    }
}

QString System::currentFolder() {
    return QDir::currentPath();
}

bool System::writeText(std::FILE* stream, std::string_view text) {
    const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && whole;
}

void System::reportFatal(const QString& message) {
    const QByteArray text = message.toUtf8();
    writeText(stderr, (text + '\n').toStdString());
    // The child sees the page, not the console: the page shows the text in
    // place of the program, as text, never as markup.
    // clang-format off
    EM_ASM(
        {
            if (typeof additionFatal === 'function') {
                additionFatal(UTF8ToString($0));
            }
        },
        text.constData());
    // clang-format on
}

std::optional<QString> System::displayFailure() {
    // The page is the display; Qt finds it or the page says why it cannot start.
    return std::nullopt;
}

std::optional<std::string> System::machineChoice(std::string_view) {
    // The page's address carries the teacher's choices.
    return std::nullopt;
}
