// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Finds every modal message box the program opens, notes its text and icon,
// and closes it, so no test ever waits on a box. The headless platform's
// note on each box it cannot size, thousands in a long test, is left out.
class BoxCatcher : public QObject {
    Q_OBJECT

public:
    BoxCatcher();

    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QStringList titles;
    // How a box is answered; closed by the window system when not set.
    std::function<void(QWidget* box)> answer;
    // The most boxes ever shown at once: one box after another, never two.
    int mostAtOnce = 0;

    // Lets the event loop run until the boxes the last action caused are shown and closed.
    void settle();
    QStringList take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeModal();
    QTimer timer_;
};
