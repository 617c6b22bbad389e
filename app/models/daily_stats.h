#pragma once
// The figures of one local day as screens and the health score see them.
#include "app/models/records.h"

#include <vector>

namespace lumivanta {

struct NaturalBreakStats
{
    int count = 0;
    double minutes = 0.0; // the fraction is kept

    bool operator==(const NaturalBreakStats &) const = default;
};

struct DailyStats
{
    int focusMinutes = 0;
    int breakMinutes = 0; // natural breaks included
    int completedSessions = 0;
    double productivityScore = 0.0;
    std::vector<FocusSession> focusSessions;
    std::vector<BreakSession> breakSessions; // short, long and natural
    NaturalBreakStats naturalBreaks;
    int onHoldCount = 0;

    // Every figure 0, both lists empty: what screens show until the real record has loaded.
    static DailyStats empty() { return {}; }

    int breaksCompleted() const;   // break rows that completed
    int breaksEndedEarly() const;  // break rows the user ended early
    int breaksSkipped() const;     // upcoming breaks skipped, counted on the focus rows
    int breaksSnoozed() const;     // snoozes, counted on the focus rows
    int totalBreakCount() const;   // every break row once, natural breaks included
    int totalBreakTime() const { return breakMinutes; }

    bool operator==(const DailyStats &) const = default;
};

} // namespace lumivanta
