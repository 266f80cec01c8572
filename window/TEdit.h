// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>

// A single-line entry. Its key-press hook sees each typed character first,
// carriage return for a fresh press of Enter on either keyboard block, and
// never swallows it.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* parent, QRect geometry);

    std::function<void(QChar)> OnKeyPress;

    void SetFontColor(QColor color);
    QColor FontColor() const;
    void SetBackground(QColor color);

    // Selects the whole text and keeps it whole under the mouse until the
    // user edits it: a click into a field that asks "?" must not leave the
    // "?" standing beside the digits typed next.
    void SelectAll();

    // Keeps each of `samples` whole inside the field, narrowing the font's
    // glyphs (never their height) only as far as needed. Measured when the
    // field is first shown, so the font is not loaded before it is needed.
    void FitText(const QStringList& samples);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fit();
    void keepWholeSelected();

    QStringList samples_;
    bool holdSelection_ = false;
};
