#pragma once
// How the score card shows a score: its colour (changing at 40 and 70), label and description
// (at 20, 40, 60, 70, 80 and 95) and icon (at 20, 40, 60 and 80). Fixed colours in both themes.
#include <QColor>
#include <QString>

namespace lumivanta {

class AppLocalizations;

struct HealthBand
{
    QColor colour;
    QString label;
    QString description;
    QString icon;
};

HealthBand healthBand(int score, const AppLocalizations &texts);

} // namespace lumivanta
