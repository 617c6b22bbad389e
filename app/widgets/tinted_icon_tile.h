#pragma once
// A square icon tile: the colour at 0.12 as fill, at 0.24 as a 1 px border, and the icon in the
// colour at half the edge length.
#include <QWidget>

namespace lumivanta {

class TintedIconTile : public QWidget
{
    Q_OBJECT
public:
    TintedIconTile(QString icon, QColor colour, qreal size, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    void setColour(const QColor &colour);
    void setTileSize(qreal size);
    void setOpacity(qreal opacity);
    qreal opacity() const { return _opacity; }

    QString icon() const { return _icon; }
    QColor colour() const { return _colour; }
    qreal tileSize() const { return _size; }
    // 14 from an edge of 40 on, else 8.
    static qreal cornerRadiusFor(qreal size) { return size >= 40 ? 14 : 8; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _colour;
    qreal _size;
    qreal _opacity = 1;
};

} // namespace lumivanta
