// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// The field the child types the answer into. Enter on either keyboard block
// submits it once per press, and the key still reaches the field.
class AnswerField : public QLineEdit {
    Q_OBJECT

public:
    AnswerField(QWidget* parent, QRect geometry);

    void setTextColor(QColor color);
    QColor textColor() const;
    void setBackgroundColor(QColor color);

    // Selects the whole text and holds it whole until the user changes it:
    // whatever is typed, pasted or dropped replaces it, and neither the
    // mouse nor the cursor keys can leave a part of it standing. The "?"
    // of a task must never hide beside the digits typed next.
    void selectAllUntilEdited();

    // Keeps each of `samples` whole inside the field, narrowing the font's
    // glyphs (never their height) only as far as needed. Measured when the
    // field is first shown, so the font is not loaded before it is needed.
    // A text of up to three characters is always shown whole: one wider
    // than the samples narrows the font while it stands in the field, and
    // one that half-width glyphs cannot fit is drawn smaller.
    void fitText(const QStringList& samples);

    // Whether the field may call up the system's on-screen keyboard when it
    // takes the focus or is tapped. Where the number pad stands beside it,
    // that keyboard would only cover the task and the pad.
    void setOnScreenKeyboard(bool allowed);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // A fresh press of Enter; Enter held down does not submit again.
    void submitted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit();
    void fitShortText();
    int room() const;
    void keepWholeSelected();
    bool replaceHeldText(const QString& text);
    void edited(const QString& text);

    QStringList samples_;
    QFont fitted_;
    bool isFitted_ = false;
    bool isFreshEnter(const QKeyEvent* event) const;

    QString heldText_;
    bool holdSelection_ = false;
    bool onScreenKeyboard_ = true;
    // When Enter was last let go, by the window system's clock; 0 when no
    // time is known, or a key or typed text came since.
    quint64 enterReleased_ = 0;
};
