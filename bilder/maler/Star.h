#pragma once

#include <QPainter>

// A golden five-pointed star, the reward for five right answers.
class Star {
public:
    static void draw(QPainter& p, QPointF centre, double radius);
};
