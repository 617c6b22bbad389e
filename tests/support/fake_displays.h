#pragma once
// Displays and a cursor position that a test sets up.
#include "core/errors.h"
#include "platform/displays.h"

namespace lumivanta::test {

class FakeDisplays final : public Displays
{
public:
    // One 1280 x 800 display whose visible area starts below a 25-point top bar.
    FakeDisplays() { displays = {display(QStringLiteral("0"), {1280, 800}, QPointF(0, 25), QSizeF(1280, 775))}; }

    QList<DisplayInfo> displays; // the first is the primary
    QPointF cursor{10, 10};
    bool failing = false;

    static DisplayInfo display(QString id, QSizeF size, std::optional<QPointF> visiblePosition, std::optional<QSizeF> visibleSize)
    {
        DisplayInfo d;
        d.id = std::move(id);
        d.size = size;
        d.visiblePosition = visiblePosition;
        d.visibleSize = visibleSize;
        return d;
    }

    DisplayInfo primaryDisplay() override
    {
        if (failing || displays.isEmpty())
            throw AppError(QStringLiteral("no display"));
        return displays.first();
    }
    QList<DisplayInfo> allDisplays() override
    {
        if (failing)
            throw AppError(QStringLiteral("no display"));
        return displays;
    }
    QPointF cursorScreenPoint() override { return cursor; }
};

} // namespace lumivanta::test
