#include "Look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void Look::Apply() {
    QFont::insertSubstitutions(kSans, {"DejaVu Sans", "Liberation Sans", "Arial"});
    QFont::insertSubstitutions(kDigits, {"Andika", "DejaVu Sans"});
    const QString style = QStringLiteral("Fusion");
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(style));
    }
}

QFont Look::Font(const char* family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
