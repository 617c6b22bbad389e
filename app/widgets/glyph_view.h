#pragma once
// One icon of the icon font in a fixed colour, centred in a square box.
#include <QColor>
#include <QString>
#include <QWidget>

namespace lumivanta {

class GlyphView : public QWidget
{
    Q_OBJECT
public:
    GlyphView(QString icon, qreal pixelSize, QColor colour, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    void setColour(const QColor &colour);
    QString icon() const { return _icon; }
    QColor colour() const { return _colour; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    qreal _size;
    QColor _colour;
};

// The glyph as a picture for Qt's own buttons.
QIcon glyphIcon(const QString &name, int pixelSize, const QColor &colour, qreal devicePixelRatio = 2);

} // namespace lumivanta
