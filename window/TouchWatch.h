// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Whether the child works at a touch screen: the system reports one, or
// the first touch anywhere in the program says so.
class TouchWatch : public QObject {
    Q_OBJECT

public:
    static bool touchScreenPresent();

    // Watches the whole application until the first touch.
    explicit TouchWatch(QObject* parent);

signals:
    // Once, after the first touch has been handled to its end: what it
    // touched is pressed before anything moves under the finger.
    void touched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool touching_ = false;
};
