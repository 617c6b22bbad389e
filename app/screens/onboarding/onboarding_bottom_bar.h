#pragma once
// The bar under the first-run pages: "Back" at the left from the second page on, one dot per page
// in the middle (the current one a wide pill), and the button to the next page at the right. The
// three parts share the width equally, so the dots stay centred whatever the buttons say.
#include "app/widgets/glass_panel.h"
#include "app/widgets/tap_target.h"

#include <QList>

namespace lumivanta {

class BarRow;
class Tween;

// A one-line text button: plain, or in a pill of its colour with white text. Text that does not
// fit is cut with an ellipsis.
class BarButton : public TapTarget
{
    Q_OBJECT
public:
    BarButton(bool filled, std::function<void()> onTap, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return _text; }
    void setColour(const QColor &colour);
    QColor colour() const { return _colour; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _filled;
    QString _text;
    QColor _colour;
};

// The dots; width and colour of each change over 320 ms, ease-out cubic.
class PageDots : public QWidget
{
    Q_OBJECT
public:
    PageDots(int count, QWidget *parent = nullptr);
    void setCurrent(int index);
    void setColour(const QColor &colour);
    int current() const { return _current; }
    // What is drawn now.
    qreal dotWidth(int index) const;
    QColor dotColour(int index) const;
    QSize sizeHint() const override;

    static constexpr int dotSize = 8;
    static constexpr int currentWidth = 24;
    static constexpr int gap = 8;
    static constexpr qreal otherOpacity = 0.2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retarget();

    int _current = 0;
    QColor _colour;
    QList<Tween *> _widths;
    QList<Tween *> _colours;
};

class OnboardingBottomBar : public GlassPanel
{
    Q_OBJECT
public:
    OnboardingBottomBar(int pageCount, std::function<void()> onBack, std::function<void()> onNext,
                        QWidget *parent = nullptr);
    // The page shown, the texts of the buttons and the accent colour.
    void showPage(int page, const QString &back, const QString &next, const QColor &colour, const QColor &backColour);

    BarButton *backButton() const { return _back; }
    BarButton *nextButton() const { return _next; }
    PageDots *dots() const { return _dots; }

private:
    BarRow *_row;
    BarButton *_back;
    PageDots *_dots;
    BarButton *_next;
};

} // namespace lumivanta
