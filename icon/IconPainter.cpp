// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the icon from its SVG source: the sizes of the hicolor theme, and
// the window icon, 32 x 32 in at most 16 colours.
// Usage: icon_painter SOURCE.svg OUTPUT_FOLDER NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
QImage render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

bool save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: icon_painter SOURCE.svg OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon_painter: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "icon_painter: no size: %s\n", argv[i]);
            return 2;
        }
        const QString path =
            out.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        if (!save(render(svg, size), path)) {
            std::fprintf(stderr, "icon_painter: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The window icon keeps the 16 colours it uses most; every other pixel,
    // an edge between two of them, takes the nearest of those.
    const QImage smooth = render(svg, 32);
    QHash<QRgb, int> uses;
    for (int y = 0; y < smooth.height(); ++y) {
        for (int x = 0; x < smooth.width(); ++x) {
            ++uses[smooth.pixel(x, y)];
        }
    }
    QList<QRgb> colours = uses.keys();
    std::sort(colours.begin(), colours.end(),
              [&uses](QRgb a, QRgb b) { return uses[a] != uses[b] ? uses[a] > uses[b] : a < b; });
    colours.resize(std::min<qsizetype>(colours.size(), 16));
    const QImage window =
        smooth.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
    if (!save(window, out.filePath(QStringLiteral("window.png")))) {
        return 1;
    }
    return 0;
}
