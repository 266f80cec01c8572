// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows side of the system seam, checked on Windows (or Wine), where
// Qt's Test module is not built: every case prints one line, and the exit
// status says whether all held.

#include "System.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {
int failures = 0;

void expect(bool held, const QString& what, const QString& detail = {}) {
    std::printf("%s: %s%s\n", held ? "ok" : "FAILED", what.toUtf8().constData(),
                detail.isEmpty() ? "" : (" (" + detail + ")").toUtf8().constData());
    failures += held ? 0 : 1;
}

using Outcome = System::Opening::Outcome;

QString said(const System::Opening& opening) {
    switch (opening.outcome) {
    case Outcome::Opened:
        return QStringLiteral("geöffnet");
    case Outcome::NoRegularFile:
        return QStringLiteral("keine Datei");
    case Outcome::Failed:
        return QStringLiteral("Fehler: ") + opening.reason;
    }
    return {};
}
// What the help and the messages hold beyond ASCII, and beyond code page 850.
const std::string kText = "Übergang „bilder“ äöüß";

// A console of code page 850, as a German cmd has, shows the characters the
// program wrote, not its UTF-8 bytes read as that code page.
void checkConsole() {
    ::FreeConsole();
    if (!::AllocConsole()) {
        expect(false, "a console of its own to write to");
        return;
    }
    ::SetConsoleOutputCP(850);
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ::GetConsoleScreenBufferInfo(console, &info);
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(console), _O_WRONLY | _O_BINARY);
    std::FILE* stream = ::_fdopen(fd, "wb");
    const bool written = stream != nullptr && System::writeText(stream, kText + "\n");
    wchar_t shown[64] = {};
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(console, shown,
                                  static_cast<DWORD>(QString::fromStdString(kText).size()),
                                  info.dwCursorPosition, &read);
    const QString seen = QString::fromWCharArray(shown, static_cast<qsizetype>(read));
    expect(written && seen == QString::fromStdString(kText),
           "a console of code page 850 shows " + QString::fromStdString(kText), seen);
    if (stream != nullptr) {
        std::fclose(stream);
    }
    ::FreeConsole();
}

// A file (or a pipe) gets the UTF-8 bytes as they are.
void checkFile() {
    std::FILE* stream = std::fopen("text.txt", "wb");
    const bool written = stream != nullptr && System::writeText(stream, kText);
    if (stream != nullptr) {
        std::fclose(stream);
    }
    QFile file(QStringLiteral("text.txt"));
    file.open(QIODevice::ReadOnly);
    expect(written && file.readAll().toStdString() == kText, "a file gets the text in UTF-8");
}
// HKEY_LOCAL_MACHINE\`key`\`name` set to `value` in the 64-bit view, or
// taken away where `value` is null.
void setMachineValue(const wchar_t* key, const wchar_t* name, const wchar_t* value) {
    HKEY opened = nullptr;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                          nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return;
    }
    DWORD subkeys = 0;
    DWORD values = 0;
    if (value == nullptr) {
        ::RegDeleteValueW(opened, name);
        ::RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                           nullptr, nullptr, nullptr, nullptr);
    } else {
        ::RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                         DWORD((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    ::RegCloseKey(opened);
    // A key left empty goes too: the check leaves the machine as it found it.
    if (value == nullptr && subkeys == 0 && values == 0) {
        ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_64KEY, 0);
    }
}

// A choice made for the machine: what an installer wrote, and over it what
// group policy set, read as UTF-8; nothing where neither is there.
void checkMachineChoice() {
    const wchar_t* installed = L"Software\\Addition 10";
    const wchar_t* policy = L"Software\\Policies\\Addition 10";
    const auto read = [] {
        return QString::fromStdString(System::machineChoice("Probe").value_or("<nothing>"));
    };
    expect(read() == QStringLiteral("<nothing>"), "no choice made for the machine", read());
    setMachineValue(installed, L"Probe", L"nie");
    expect(read() == QStringLiteral("nie"), "the installer's choice", read());
    setMachineValue(policy, L"Probe", L"Ähnlich");
    expect(read() == QStringLiteral("Ähnlich"), "group policy's choice, over the installer's",
           read());
    setMachineValue(policy, L"Probe", nullptr);
    setMachineValue(installed, L"Probe", nullptr);
    expect(read() == QStringLiteral("<nothing>"), "none again once both are gone", read());
}
} // namespace

int main() {
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::puts("FAILED: no folder to work in");
        return 1;
    }
    // Bytes that text mode would change or stop at: CR LF, and Ctrl-Z.
    const QByteArray bytes("BM\r\n\x1a\x00\xff\r", 8);
    const QStringList names = {QStringLiteral("Bär.bmp"), QStringLiteral("Ёжик.bmp"),
                               QStringLiteral("bilder/07.bmp")};
    QDir().mkdir(QStringLiteral("bilder"));
    for (const QString& name : names) {
        QFile out(name);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        QFile file;
        const System::Opening opening = System::openRegularFile(name, file);
        expect(opening.outcome == Outcome::Opened && file.readAll() == bytes,
               "reads " + name + " as it is", said(opening));
    }
    for (const QString& device :
         {QStringLiteral("CON"), QStringLiteral("NUL"), QStringLiteral("COM1"),
          QStringLiteral("con"), QStringLiteral("CONIN$")}) {
        QFile file;
        const System::Opening opening = System::openRegularFile(device, file);
        expect(opening.outcome == Outcome::NoRegularFile && !file.isOpen(),
               device + " is refused unopened", said(opening));
    }
    for (const QString& missing : {QStringLiteral("bilder/fehlt.bmp"),
                                   QStringLiteral("leer/01.bmp"), QStringLiteral("bilder")}) {
        QFile file;
        const System::Opening opening = System::openRegularFile(missing, file);
        expect(opening.outcome == Outcome::Failed && !opening.reason.isEmpty() && !file.isOpen(),
               missing + " fails with Windows' reason", said(opening));
    }
    expect(QDir(System::currentFolder()) == QDir(folder.path()), "knows the current folder",
           System::currentFolder());
    checkFile();
    checkConsole();
    checkMachineChoice();
    std::printf("%s\n", failures == 0 ? "system check passed" : "system check FAILED");
    return failures == 0 ? 0 : 1;
}
