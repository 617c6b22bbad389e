#pragma once
// The generated history the database benchmarks read: each day 15 focus periods of 1200 s planned,
// 1500 s apart, each followed by a 180 s break (every seventh a natural one), a hold every third day
// and eight reminder completions. The benchmarks write these rows into their own schemas.
#include "app/services/last_active_store.h"

#include <QDate>
#include <cstdint>
#include <SQLiteCpp/Statement.h>

namespace lumivanta::bench {

class MemoryLastActive final : public LastActiveStore
{
public:
    std::optional<std::int64_t> readLastActiveMs() override { return value; }
    void writeLastActiveMs(std::int64_t ms) override { value = ms; }
    std::optional<std::int64_t> value;
};

constexpr int focusPerDay = 15;

// The `index`th focus period of `day`, the first starting at `morning`, and the break after it.
struct GeneratedPeriod
{
    GeneratedPeriod(QDate day, std::int64_t morning, int index)
        : start(morning + index * 1500), completed((index + day.day()) % 5 != 0), snoozed(index % 4 == 0),
          natural(index % 7 == 3), skipped(index % 6 == 5)
    {
    }

    std::int64_t start;
    bool completed;
    bool snoozed;
    bool natural;
    bool skipped;
};

// Runs `focus` with start, end, actual seconds, completed and snooze count as its first values.
inline void insertFocus(SQLite::Statement &focus, const GeneratedPeriod &p)
{
    focus.bind(1, p.start);
    focus.bind(2, p.start + 1200);
    focus.bind(3, std::int64_t(p.completed ? 1200 : 700));
    focus.bind(4, int(p.completed));
    focus.bind(5, p.snoozed ? 1 : 0);
    focus.exec();
    focus.reset();
}

// Binds the break's start, end, actual seconds, completed and skipped from value `first` on.
inline void bindBreak(SQLite::Statement &pause, int first, const GeneratedPeriod &p)
{
    pause.bind(first, p.start + 1200);
    pause.bind(first + 1, p.start + 1380);
    pause.bind(first + 2, std::int64_t(p.natural ? 420 : 180));
    pause.bind(first + 3, int(!p.skipped));
    pause.bind(first + 4, int(p.skipped));
}

// Runs `hold` (start, planned until, ended at) from four to five hours after `morning` on every
// third day.
inline void insertHold(SQLite::Statement &hold, QDate day, std::int64_t morning)
{
    if (day.day() % 3 != 0)
        return;
    hold.bind(1, morning + 4 * 3600);
    hold.bind(2, morning + 5 * 3600);
    hold.bind(3, morning + 5 * 3600);
    hold.exec();
    hold.reset();
}

// Runs `completion` (reminder id, completed at) for the day's eight completions, `apart` seconds
// apart from `morning`.
inline void insertCompletions(SQLite::Statement &completion, std::int64_t morning, std::int64_t apart)
{
    for (int r = 0; r < 8; ++r) {
        completion.bind(1, r % 2 ? "posture" : "drinking");
        completion.bind(2, morning + r * apart);
        completion.exec();
        completion.reset();
    }
}

} // namespace lumivanta::bench
