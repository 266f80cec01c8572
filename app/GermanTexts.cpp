// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GermanTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void GermanTexts::install() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        return;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString name = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    // A build for a system without Qt's texts carries them inside (Windows,
    // the browser).
    if (translator->load(german, name, separator, QStringLiteral(":/translations")) ||
        translator->load(german, name, separator,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
    installed = translator;
}
