#pragma once
// Lines of a plain text at a width: wrapped between words, at most a number of lines, and cut
// with an ellipsis only when the text cannot be shown whole within them.
#include <QFont>
#include <QStringList>

namespace lumivanta {

struct TextLines
{
    QStringList lines;
    bool elided = false;
};

TextLines wrapText(const QString &text, const QFont &font, qreal width, int maxLines);
// The width of the text's longest word: below it the text cannot be shown whole.
qreal widestWord(const QString &text, const QFont &font);

} // namespace lumivanta
