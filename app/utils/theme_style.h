#pragma once
// Applies a theme to Qt's standard controls: a proxy over Fusion paints buttons, switches (check
// boxes), text fields, cards (plain styled-panel frames), dividers, progress bars, tool bars and
// tooltips from the theme's component styles, and the application gets the theme's palettes and
// fonts. Custom-painted widgets read currentTheme() and refresh on QEvent::PaletteChange.
#include "app/utils/app_theme.h"

#include <QPointer>
#include <QProxyStyle>

class QAbstractButton;
class QApplication;

namespace lumivanta {

// The component style of a push button: filled unless flat (text) or marked otherwise.
enum class ButtonKind { filled, text, outlined };
void setButtonKind(QAbstractButton *button, ButtonKind kind);
ButtonKind buttonKind(const QWidget *button);

// Marks a text field as showing an error (drawn with the error border).
void setFieldError(QWidget *field, bool error);
bool hasFieldError(const QWidget *field);

class ThemeStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit ThemeStyle(const AppTheme &theme);

    const AppTheme &theme() const { return _theme; }
    void setTheme(const AppTheme &theme) { _theme = theme; }

    // Tooltips with rounded corners and a shadow need a compositing manager; without one
    // they are opaque, with corners cut by a mask.
    void setTranslucentTooltips(bool on) { _translucentTooltips = on; }
    bool translucentTooltips() const { return _translucentTooltips; }

    QPalette standardPalette() const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ButtonStyle &buttonStyle(const QWidget *widget) const;
    void drawButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawSwitch(const QStyleOption *option, QPainter *painter) const;
    void drawField(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawTooltipPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawProgress(ControlElement element, const QStyleOption *option, QPainter *painter) const;
    QMargins tooltipShadowMargins() const;
    // The tooltip's padding, and its shadow's room where it is translucent.
    QMargins tooltipMargins(const QWidget *tip) const;

    AppTheme _theme;
    bool _translucentTooltips = false;
    QPoint _lastTipPos;
};

// Installs the style (once) and the theme's palettes and fonts; call again to switch themes.
void applyTheme(QApplication &app, const AppTheme &theme);
// The theme last applied in this runtime (light before any).
const AppTheme &currentTheme();

} // namespace lumivanta
