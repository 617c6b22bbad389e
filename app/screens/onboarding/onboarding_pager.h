#pragma once
// Pages side by side, one in view. Only `moveTo` moves it (no swipe, no scroll): the row slides
// over 320 ms with an ease-out cubic curve while the pager is shown. `pageChanged` reports the
// page nearest to the view, so it fires half-way through a move. Pages out of view are hidden.
#include <QList>
#include <QWidget>

namespace lumivanta {

class Tween;

class OnboardingPager : public QWidget
{
    Q_OBJECT
public:
    explicit OnboardingPager(QWidget *parent = nullptr);

    // Takes ownership; pages are placed in the order added.
    void addPage(QWidget *page);
    int count() const { return int(_pages.size()); }
    QWidget *page(int index) const { return _pages.value(index); }

    void moveTo(int index);
    // The page nearest to the view.
    int currentIndex() const { return _reported; }
    // The position of the row in pages: 1.5 is half-way between the second and the third page.
    qreal position() const;
    bool isMoving() const;

    static constexpr int moveMs = 320;

Q_SIGNALS:
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QList<QWidget *> _pages;
    Tween *_position;
    int _reported = 0;
};

} // namespace lumivanta
