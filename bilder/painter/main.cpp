// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the whole picture set into the folder given as the only argument:
// each picture as the program reads it, a Windows bitmap, and its sharper
// sources for screens of a higher device pixel ratio.
#include "PictureSet.h"
#include "PictureVariant.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {
void save(const QImage& image, const QString& path, const char* format) {
    // A 32-bit image is written by Qt as a 24-bit uncompressed bitmap.
    if (!image.save(path, format)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_painter FOLDER\n");
        return 2;
    }
    try {
        const QDir dir(QString::fromLocal8Bit(argv[1]));
        if (!dir.exists()) {
            throw std::runtime_error("no folder " + std::string(argv[1]));
        }
        for (const QString& name : PictureSet::names()) {
            const QString path = dir.filePath(name);
            const QImage picture = PictureSet::draw(name, 1);
            save(picture, path, "BMP");
            for (const int scale : PictureVariant::kScales) {
                QImage sharper = PictureSet::draw(name, scale);
                PictureVariant::stamp(sharper, picture);
                save(sharper, PictureVariant::path(path, scale), PictureVariant::kFormat);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture_painter: %s\n", e.what());
        return 1;
    }
    return 0;
}
