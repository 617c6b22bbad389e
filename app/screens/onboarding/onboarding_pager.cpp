/*
 * Lays the pages out in a row around one animated position: `moveTo` sets the target, and each
 * change of the tween runs `place`, as do resizing and adding a page.
 */
#include "app/screens/onboarding/onboarding_pager.h"

#include "app/widgets/tween.h"

#include <cmath>

namespace lumivanta {

OnboardingPager::OnboardingPager(QWidget *parent)
    : QWidget(parent), _position(new Tween(this, moveMs, QEasingCurve::OutCubic, 0.0))
{
    connect(_position, &Tween::changed, this, [this] { place(); });
}

void OnboardingPager::addPage(QWidget *page)
{
    page->setParent(this);
    _pages.append(page);
    place();
}

void OnboardingPager::moveTo(int index)
{
    // An index out of range is ignored, so the position keeps its target.
    if (index < 0 || index >= count())
        return;
    _position->setTarget(qreal(index));
}

qreal OnboardingPager::position() const { return _position->toReal(); }

bool OnboardingPager::isMoving() const { return _position->isRunning(); }

void OnboardingPager::resizeEvent(QResizeEvent *) { place(); }

void OnboardingPager::place()
{
    const qreal at = position();
    const int w = width();
    for (int i = 0; i < count(); ++i) {
        QWidget *page = _pages[i];
        const bool inView = std::abs(i - at) < 1.0;
        // At position 1.25 and a width of 800, page 1 lies at -200 and page 2 at 600; the others
        // are hidden.
        page->setGeometry(int(std::lround((i - at) * w)), 0, w, height());
        if (page->isHidden() == inView)
            page->setVisible(inView);
    }
    const int nearest = int(std::lround(at));
    if (nearest != _reported) {
        // Updated before the signal, so a slot that reads `currentIndex` gets the new page.
        _reported = nearest;
        Q_EMIT pageChanged(nearest);
    }
}

} // namespace lumivanta
