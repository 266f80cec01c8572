// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioGroupBox.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {
// Pixels left free on each side between the frame's contents area and the buttons.
constexpr int kMargin = 3;
} // namespace

RadioGroupBox::RadioGroupBox(QWidget* parent, QRect geometry, const QString& caption,
                             const QStringList& items, int selected)
    : QGroupBox(caption, parent) {
    setGeometry(geometry);
    // The items share the frame's inside evenly, as the layout fixes the
    // group's size rather than the items'.
    QStyleOptionGroupBox option;
    // Hands the caption and frame settings to the style, so the contents area it returns leaves
    // room for them.
    initStyleOption(&option);
    const QRect inside =
        style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this)
            .adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int rows = static_cast<int>(items.size());
    for (int i = 0; i < rows; ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // Multiplying before dividing spreads the rounding and leaves no gaps: a height of 50 with
        // three rows puts the edges at 0, 16, 33 and 50.
        const int top = inside.top() + inside.height() * i / rows;
        const int bottom = inside.top() + inside.height() * (i + 1) / rows;
        button->setGeometry(inside.left(), top, inside.width(), bottom - top);
        // Key presses go to the focused button, so eventFilter sees the arrows before the button
        // handles them itself.
        button->installEventFilter(this);
        // The id is the item's index, which lets checkedIndex return checkedId unchanged.
        group_.addButton(button, i);
        items_.push_back(button);
    }
    group_.setExclusive(true);
    QObject::connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) {
            onlySelectedTakesTab();
        }
    });
    setCheckedIndex(selected);
}

int RadioGroupBox::checkedIndex() const {
    return group_.checkedId();
}

// The index must lie between 0 and count() - 1; item throws std::out_of_range otherwise.
void RadioGroupBox::setCheckedIndex(int index) {
    item(index)->setChecked(true);
    // Checking an item that is already checked emits no toggle, so the focus policies are set here
    // as well.
    onlySelectedTakesTab();
}

void RadioGroupBox::onlySelectedTakesTab() {
    for (QRadioButton* button : items_) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioGroupBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QGroupBox::eventFilter(watched, event);
    }
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    // Adding count() keeps the sum from going negative: with three items, Up from 0 gives (0 - 1 +
    // 3) % 3 = 2.
    const int next = (checkedIndex() + step + count()) % count();
    setCheckedIndex(next);
    item(next)->setFocus(Qt::TabFocusReason);
    return true;
}
