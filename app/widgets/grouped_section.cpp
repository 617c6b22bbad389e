/*
 * Stacks the given rows in one glass card with a hairline between neighbours, and a footer label
 * below it. The widget tree is built once in the constructor; later calls change just the footer
 * and the theme-dependent look. A divider asks the section for its colour at paint time, so it
 * stores none, while the footer's font and text colour are set again when a palette change
 * arrives.
 */
#include "app/widgets/grouped_section.h"

#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

// A 1 px line from the indent to the right edge.
class SectionDivider : public QWidget
{
public:
    // The section is borrowed and read at paint time, so it must outlive the divider.
    explicit SectionDivider(const GroupedSection *section) : _section(section)
    {
        setObjectName(QStringLiteral("divider"));
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(GroupedSection::dividerIndent, 0, width() - GroupedSection::dividerIndent, 1),
                   _section->dividerColour());
    }

private:
    const GroupedSection *_section;
};

} // namespace

GroupedSection::GroupedSection(const QList<QWidget *> &children, std::optional<QString> footer, QWidget *parent)
    : QWidget(parent), _card(new GlassPanel(GlassLevel::card)), _footer(new QLabel)
{
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Three rows get two dividers; one row or an empty list gets none.
        if (i > 0)
            rows->addWidget(new SectionDivider(this));
        rows->addWidget(children[i]);
    }
    _card->setShowBorder(true);
    _card->setChild(column);

    _footer->setTextFormat(Qt::PlainText);
    _footer->setWordWrap(true);
    _footer->setContentsMargins(16, 8, 16, 0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_card);
    layout->addWidget(_footer);
    layout->addStretch(1); // the card stays as tall as its rows
    // The footer label was made without a parent, so this has to follow addWidget: showing it
    // earlier would open it as a window.
    setFooter(std::move(footer));
    applyTheme();
}

void GroupedSection::setFooter(std::optional<QString> footer)
{
    _footer->setText(footer.value_or(QString()));
    // An empty but present text keeps the label visible; an absent one hides it and frees its
    // space.
    _footer->setVisible(footer.has_value());
}

QColor GroupedSection::dividerColour() const
{
    return AppColor::hairlineSoft(currentTheme().brightness);
}

void GroupedSection::applyTheme()
{
    const TextStyle &style = currentTheme().textTheme.bodySmall;
    _footer->setFont(style.font());
    QPalette palette = _footer->palette();
    palette.setColor(QPalette::WindowText, style.color);
    _footer->setPalette(palette);
}

void GroupedSection::changeEvent(QEvent *event)
{
    // applyTheme() changes the palette of the footer alone, so it raises no further event here.
    if (event->type() == QEvent::PaletteChange)
        applyTheme();
    QWidget::changeEvent(event);
}

} // namespace lumivanta
