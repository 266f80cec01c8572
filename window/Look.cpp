// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>

void Look::apply() {
    QFont::insertSubstitutions(kSans, {"DejaVu Sans", "Liberation Sans", "Arial"});
    QFont::insertSubstitutions(kDigits, {"Andika", "DejaVu Sans"});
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
        if (!QFontDatabase::hasFamily(name)) {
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
