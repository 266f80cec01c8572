// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt program with a window does, built as the program is, so
// that the Windows and web benchmarks can say what the program's own start
// costs.

#include "Layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    // As large as the program's window.
    window.resize(Layout::at("client").width, Layout::at("client").height);
    window.show();
    return QApplication::exec();
}
