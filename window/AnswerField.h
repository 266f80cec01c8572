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

    // Selects the whole text and keeps it whole under the mouse until the
    // user edits it: a click into a field that asks "?" must not leave the
    // "?" standing beside the digits typed next.
    void selectAllUntilEdited();

    // Keeps each of `samples` whole inside the field, narrowing the font's
    // glyphs (never their height) only as far as needed. Measured when the
    // field is first shown, so the font is not loaded before it is needed.
    void fitText(const QStringList& samples);

signals:
    // A fresh press of Enter; Enter held down does not submit again.
    void submitted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit();
    void keepWholeSelected();

    QStringList samples_;
    bool holdSelection_ = false;
};
