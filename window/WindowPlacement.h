#pragma once

#include <QPoint>
#include <QRect>

// Puts the window at its laid-out place, moved just enough to lie fully on
// the screen's free area when that place would push it off.
class WindowPlacement {
public:
    static QPoint Fit(const QRect& wanted, const QRect& available);
};
