#pragma once
// Rows in one glass card, separated by indented hairlines, with an optional footer text under
// the card.
#include <QList>
#include <QWidget>
#include <optional>

class QLabel;

namespace lumivanta {

class GlassPanel;

class GroupedSection : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of the rows, shown in this order.
    explicit GroupedSection(const QList<QWidget *> &children, std::optional<QString> footer = std::nullopt,
                            QWidget *parent = nullptr);

    void setFooter(std::optional<QString> footer);
    GlassPanel *card() const { return _card; }
    QLabel *footerLabel() const { return _footer; }

    static constexpr int dividerIndent = 60;
    QColor dividerColour() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    GlassPanel *_card;
    QLabel *_footer;
};

} // namespace lumivanta
