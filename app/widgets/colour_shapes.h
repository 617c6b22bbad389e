#pragma once
// Small views of one colour: a rounded square or a disc (legend swatches, dots), a hairline, a
// glyph on a faint disc of its colour, and a short text on a filled chip.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace lumivanta {

class ColourShape : public QWidget
{
    Q_OBJECT
public:
    // A square of `edge` with corners of `radius`; a radius of half the edge makes a disc.
    ColourShape(QColor colour, int edge, qreal radius, QWidget *parent = nullptr);
    QColor colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _colour;
    qreal _radius;
};

// A 1 px line across the width in the theme's soft hairline colour.
class Hairline : public QWidget
{
    Q_OBJECT
public:
    explicit Hairline(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A glyph in a colour on a disc of that colour at `fillOpacity`.
class GlyphDisc : public QWidget
{
    Q_OBJECT
public:
    GlyphDisc(QString icon, QColor colour, int diameter, qreal glyphSize, qreal fillOpacity, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _colour;
    qreal _glyphSize;
    qreal _fillOpacity;
};

// A text centred on a rounded chip.
class TextChip : public QWidget
{
    Q_OBJECT
public:
    TextChip(QString text, QColor fill, QColor textColour, QFont font, qreal radius, QWidget *parent = nullptr);
    QString text() const { return _text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
    QColor _fill;
    QColor _textColour;
    QFont _font;
    qreal _radius;
};

} // namespace lumivanta
