/*
 * Lays out a minus button, a centred label and a plus button in one fixed-size row and paints the
 * pill behind them. The typed subclass drives it through display(), which replaces the text and
 * both tap callbacks together, so the buttons always match the value shown. No value is held here.
 */
#include "app/widgets/value_stepper.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/corner_radii.h"
#include "app/widgets/glyph_button.h"

#include <QHBoxLayout>
#include <QPainter>

namespace lumivanta {

ValueStepperBase::ValueStepperBase(int minLabelWidth, QWidget *parent)
    : QWidget(parent),
      _minus(new GlyphButton(QStringLiteral("minus"), iconSize)),
      _plus(new GlyphButton(QStringLiteral("plus"), iconSize)),
      _label(new ElidedLabel(&TextTheme::titleSmall))
{
    for (GlyphButton *b : {_minus, _plus}) {
        b->setPadding(0);
        b->setMinimumEdge(buttonEdge);
    }
    _label->setTabular(true);
    _label->setAlignment(Qt::AlignCenter);
    _label->setMinimumWidth(minLabelWidth);
    _label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    // The buttons and label were created without a parent; adding them to this layout, which is
    // installed on the widget, hands their ownership to the stepper.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1); // inside the border
    row->setSpacing(0);
    row->addWidget(_minus);
    row->addWidget(_label, 0, Qt::AlignVCenter);
    row->addWidget(_plus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ValueStepperBase::display(const QString &text, std::function<void()> down, std::function<void()> up)
{
    _label->setText(text);
    _minus->setOnTap(std::move(down));
    _plus->setOnTap(std::move(up));
}

void ValueStepperBase::paintEvent(QPaintEvent *)
{
    const ColorScheme &c = currentTheme().colors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.outline, 1));
    p.setBrush(withOpacity(c.onSurface, 0.06));
    // A 1-pixel pen is centred on its path, so the half-pixel inset puts the stroke exactly on the
    // outermost pixels; without it half the line would be clipped.
    p.drawPath(roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadii::all(pillRadius)));
}

} // namespace lumivanta
