// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Split.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The shipped pictures, each drawn at any device pixel ratio from the same
// strokes, so a picture on a sharper screen is the same picture, only sharper.
namespace PictureSet {

// The file name of every picture in the program's table, as it stands in
// the folder of pictures.
QStringList names();

// Draws the picture the program shows under `name` at `ratio`: its size as
// laid out times the ratio, rounded. Throws std::invalid_argument for a
// name that is not in the table.
QImage draw(const QString& name, qreal ratio);

// Draws the split of a task over ten at `ratio`, in the task picture's box
// and style: the program draws it after a wrong answer, as it is for that
// task alone.
QImage drawSplit(const Split& split, qreal ratio);

} // namespace PictureSet
