#pragma once
// Plain text in a text style of the current theme: one line, or up to setMaxLines() lines wrapped
// between words; cut with an ellipsis only when it does not fit in them.
#include "app/utils/app_theme.h"

#include <QWidget>
#include <optional>

namespace lumivanta {

class ElidedLabel : public QWidget
{
    Q_OBJECT
public:
    using StyleRole = TextStyle TextTheme::*;
    using ColourRole = QColor ColorScheme::*;

    explicit ElidedLabel(StyleRole style, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }
    void setStyleRole(StyleRole style);
    // The text colour: a colour role of the theme, else a fixed colour, else the style's own.
    void setColourRole(ColourRole role);
    void setColour(std::optional<QColor> colour);
    void setWeight(int cssWeight);
    void setLetterSpacing(qreal spacing);
    void setOpacity(qreal opacity);
    qreal opacity() const { return _opacity; }
    void setAlignment(Qt::Alignment alignment);
    // Figures of one width, for values that change in place.
    void setTabular(bool tabular);

    QFont textFont() const;
    QColor textColour() const;
    // Lines the text may wrap onto where one does not hold it (1 by default).
    void setMaxLines(int lines);
    // The text as drawn at the current width, its lines joined by line feeds; and whether it was cut.
    QString shownText() const;
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return _maxLines > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TextStyle style() const;
    // With several lines: tall enough for the lines at the current width, whatever layout holds it.
    void fitHeight();

    QString _text;
    StyleRole _style;
    ColourRole _colourRole = nullptr;
    std::optional<QColor> _colour;
    std::optional<int> _weight;
    std::optional<qreal> _letterSpacing;
    qreal _opacity = 1;
    bool _tabular = false;
    int _maxLines = 1;
    Qt::Alignment _alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace lumivanta
