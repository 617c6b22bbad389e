#include "app/widgets/text_lines.h"

#include <QFontMetricsF>

namespace lumivanta {

namespace {
// The pieces a line may break between: words, and the parts of a hyphenated word ("Timer-").
QStringList breakPieces(const QString &text)
{
    QStringList pieces;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qsizetype from = 0;
        for (qsizetype i = 0; i + 1 < word.size(); ++i) {
            if (word.at(i) == QLatin1Char('-') && i > from) {
                pieces << word.mid(from, i + 1 - from);
                from = i + 1;
            }
        }
        pieces << word.mid(from) + QLatin1Char(' ');
    }
    return pieces;
}
} // namespace

TextLines wrapText(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const QFontMetricsF fm(font);
    // Rounding of the advance must not push a text that was measured to fit onto a second line.
    const qreal room = width + 0.5;
    TextLines out;
    const auto close = [&](QString line) {
        line = line.trimmed();
        if (fm.horizontalAdvance(line) <= room) {
            out.lines << line;
            return;
        }
        out.elided = true;
        out.lines << fm.elidedText(line, Qt::ElideRight, width);
    };
    QString line;
    for (const QString &piece : breakPieces(text)) {
        const QString candidate = line + piece;
        // The last line takes the rest of the text.
        if (!line.isEmpty() && out.lines.size() < maxLines - 1 && fm.horizontalAdvance(candidate.trimmed()) > room) {
            close(line);
            line = piece;
        } else {
            line = candidate;
        }
    }
    close(line);
    return out;
}

qreal widestWord(const QString &text, const QFont &font)
{
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const QString &piece : breakPieces(text))
        widest = std::max(widest, fm.horizontalAdvance(piece.trimmed()));
    return widest;
}

} // namespace lumivanta
