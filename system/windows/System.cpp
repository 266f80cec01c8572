// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "System.h"

#include <QDir>
#include <QFile>

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {
// Windows' own text for `error`, in the user's language as Windows chooses it.
QString reason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed()
                              : QStringLiteral("Windows-Fehler %1").arg(error);
    ::LocalFree(text);
    return said;
}

System::Opening failed(DWORD error) {
    return {System::Opening::Outcome::Failed, reason(error)};
}

std::wstring wide(const QString& text) {
    return text.toStdWString();
}

// A name Windows takes for a device (CON, NUL, COM1, also as "bilder\nul.bmp"
// on older versions) comes back from GetFullPathName as \\.\NAME: opening it
// would read the console or a port.
bool namesDevice(const std::wstring& name) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length = ::GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    full.resize(length);
    return full.rfind(L"\\\\.\\", 0) == 0;
}

bool hasHandle(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
} // namespace

void System::secureStandardStreams() {
    // A program started from the menu has no standard streams; the C
    // library then drops what is written to them, which is what is wanted.
    // Started from a console, the program writes its help and its messages
    // to that console, unless they are redirected elsewhere.
    const bool output = hasHandle(STD_OUTPUT_HANDLE);
    const bool error = hasHandle(STD_ERROR_HANDLE);
    if ((output && error) || !::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    std::FILE* reopened = nullptr;
    if (!output) {
        ::freopen_s(&reopened, "CONOUT$", "w", stdout);
    }
    if (!error) {
        ::freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
}

System::Opening System::openRegularFile(const QString& path, QFile& file) {
    const std::wstring name = wide(QDir::toNativeSeparators(path));
    if (namesDevice(name)) {
        return {Opening::Outcome::NoRegularFile, {}};
    }
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return failed(::GetLastError());
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failed(ERROR_DIRECTORY);
    }
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return failed(::GetLastError());
    }
    // Checked on what was opened, not on the name, so nothing can be swapped in between.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(handle);
        return {Opening::Outcome::NoRegularFile, {}};
    }
    // Binary: in text mode a byte 0x1A would end the picture early.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return failed(ERROR_INVALID_HANDLE);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return {Opening::Outcome::NoRegularFile, {}};
    }
    return {Opening::Outcome::Opened, {}};
}

QString System::currentFolder() {
    return QDir::currentPath();
}

bool System::writeText(std::FILE* stream, std::string_view text) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
        const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        return std::fflush(stream) == 0 && whole;
    }
    // What the C library still holds for the console goes first.
    std::fflush(stream);
    const std::wstring characters =
        wide(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    DWORD written = 0;
    return ::WriteConsoleW(handle, characters.data(), static_cast<DWORD>(characters.size()),
                           &written, nullptr) != 0 &&
           written == characters.size();
}

void System::reportFatal(const QString& message) {
    writeText(stderr, (message + u'\n').toUtf8().toStdString());
    // Started from the menu, no one sees a console: the message comes as a box.
    ::MessageBoxW(nullptr, wide(message).c_str(), L"Addition 10-er \u00dcbergang",
                  MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

std::optional<QString> System::displayFailure() {
    // Windows always has a display: what failed is Qt's part that speaks to it.
    return QStringLiteral("Die Verbindung zur Windows-Anzeige ließ sich nicht herstellen.");
}

namespace {
// A text value of HKEY_LOCAL_MACHINE\`key`, in its 64-bit view.
std::optional<std::wstring> machineValue(const wchar_t* key, const std::wstring& name) {
    DWORD bytes = 0;
    const DWORD flags = RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, name.c_str(), flags, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(value.size() * sizeof(wchar_t));
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, name.c_str(), flags, nullptr, value.data(),
                       &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}
} // namespace

std::optional<std::string> System::machineChoice(std::string_view name) {
    // Group policy's key first, which an admin sets for every machine of a
    // school; then the one the installers write.
    const std::wstring wideName = wide(QString::fromUtf8(name.data(), qsizetype(name.size())));
    for (const wchar_t* key : {L"Software\\Policies\\Addition 10", L"Software\\Addition 10"}) {
        if (const std::optional<std::wstring> value = machineValue(key, wideName)) {
            return QString::fromStdWString(*value).toStdString();
        }
    }
    return std::nullopt;
}
