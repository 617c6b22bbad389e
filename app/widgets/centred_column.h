#pragma once
// A page body: views stacked in a column of at most a given width, centred at the top of a
// vertically scrolling area.
#include <QScrollArea>

namespace lumivanta {

class CentredColumn : public QScrollArea
{
    Q_OBJECT
public:
    // Takes ownership of the views.
    CentredColumn(const QList<QWidget *> &views, int maxWidth, QWidget *parent = nullptr);

    QWidget *column() const { return _column; }
    void addView(QWidget *view);

    static constexpr QMargins pageMargins{28, 40, 28, 28};
    static constexpr int spacing = 16;

private:
    QWidget *_column;
};

} // namespace lumivanta
