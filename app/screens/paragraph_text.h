#pragma once
// Plain text in a text style of the current theme, wrapped at word boundaries and at "\n",
// optionally limited to a number of lines, the last one cut with an ellipsis.
#include "app/screens/theme_colour.h"
#include "app/widgets/elided_label.h"

#include <QStringList>
#include <QWidget>

namespace lumivanta {

class ParagraphText : public QWidget
{
    Q_OBJECT
public:
    explicit ParagraphText(ElidedLabel::StyleRole style, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }
    // Absent: the style's own colour.
    void setColour(ThemeColour colour);
    void setWeight(int cssWeight);
    // 0: as many lines as the text needs.
    void setMaxLines(int lines);
    void setAlignment(Qt::Alignment alignment);

    QFont textFont() const;
    QColor textColour() const;
    // The lines as drawn at a width.
    QStringList lines(int width) const;
    // Whether the lines at the current width leave part of the text out.
    bool isElided() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextStyle style() const;
    qreal lineHeight() const;

    QString _text;
    ElidedLabel::StyleRole _style;
    ThemeColour _colour;
    std::optional<int> _weight;
    int _maxLines = 0;
    Qt::Alignment _alignment = Qt::AlignLeft;
};

} // namespace lumivanta
