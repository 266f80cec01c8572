// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>

namespace {
// A build for a system without the fonts the window is laid out with
// carries them inside (the Windows and the browser builds); then they are
// used even where the system has a font of the laid-out name, so text
// measures the same.
bool carriesFonts() {
    static const bool carried = [] {
        const QDir folder(QStringLiteral(":/fonts"));
        bool any = false;
        for (const QString& name : folder.entryList(QDir::Files)) {
            any = QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0 || any;
        }
        return any;
    }();
    return carried;
}
} // namespace

void Look::apply() {
    carriesFonts();
    QFont::insertSubstitutions(kSans, {"DejaVu Sans", "Liberation Sans", "Arial"});
    // "Addition Ziffern" is Andika cut to the characters the program
    // shows, as the browser carries it.
    QFont::insertSubstitutions(kDigits, {"Andika", "Addition Ziffern", "DejaVu Sans"});
    const QString style = QStringLiteral("Fusion");
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(style));
    }
}

QFont Look::font(const char* family, int pixelSize, bool bold) {
    // Resolved here once per name: left to the font matcher, a missing
    // family is searched for again for every size and weight.
    static QHash<QString, QString> resolved;
    const QString name = QString::fromLatin1(family);
    auto found = resolved.find(name);
    if (found == resolved.end()) {
        QString use = name;
        if (carriesFonts() || !QFontDatabase::hasFamily(name)) {
            for (const QString& standIn : QFont::substitutes(name)) {
                if (QFontDatabase::hasFamily(standIn)) {
                    use = standIn;
                    break;
                }
            }
        }
        found = resolved.insert(name, use);
    }
    QFont font(*found);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
