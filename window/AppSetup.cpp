// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppSetup.h"

#include "GermanTexts.h"
#include "Look.h"
#include "PictureBox.h"

#include <QAccessibleWidget>

namespace {
// A screen reader announces the picture box as a picture, not as an empty panel.
QAccessibleInterface* pictureRole(const QString&, QObject* object) {
    if (auto* box = qobject_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    return nullptr;
}
} // namespace

void AppSetup::apply() {
    Look::apply();
    GermanTexts::install();
    static const bool roleKnown = (QAccessible::installFactory(pictureRole), true);
    Q_UNUSED(roleKnown);
}
