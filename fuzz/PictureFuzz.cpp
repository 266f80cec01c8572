// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes under a picture's name either load as a picture or give exactly
// the invalid-bitmap message: never another failure, a crash or a hang.
#include "BoxSizes.h"
#include "PictureBox.h"
#include "PictureError.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
// Made once and kept to the end of the process: the fuzzer leaves through
// exit(), where tearing Qt down from static destructors would crash.
PictureBox* box = nullptr;
QString path;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's reader warns about odd palettes; at this rate that is only noise.
    qInstallMessageHandler(quiet);
    new QApplication(*argc, *argv);
    // Needs no Qt to remove itself at exit, unlike the window objects. The
    // current directory stays: the fuzzer reads its corpus folders from it.
    static QTemporaryDir folder;
    path = folder.filePath(QStringLiteral("07.bmp"));
    box = new PictureBox(nullptr, {16, 48, BoxSizes::kSmall.width, BoxSizes::kSmall.height});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        std::abort();
    }
    file.close();
    try {
        box->load(path);
        if (box->picture().isNull()) {
            std::abort();
        }
    } catch (const PictureError& e) {
        if (std::strcmp(e.what(), "Bitmap ist ungültig") != 0) {
            std::abort();
        }
    }
    return 0;
}
