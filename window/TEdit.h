#pragma once

#include <QLineEdit>

#include <functional>

// A single-line entry. Its key-press hook sees each typed character first,
// carriage return for Enter on either keyboard block, and never swallows it.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* parent, QRect geometry);

    std::function<void(QChar)> OnKeyPress;

    void SetFontColor(QColor color);
    QColor FontColor() const;
    void SetBackground(QColor color);

    // Keeps each of `samples` whole inside the field, narrowing the font's
    // glyphs (never their height) only as far as needed. Measured when the
    // field is first shown, so the font is not loaded before it is needed.
    void FitText(const QStringList& samples);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit();
    QStringList samples_;
};
