#pragma once
// Sets up the crash-reporting client for a test with the application's options, a DSN of the
// test's choice (none by default) and a before-send hook that runs the real event filter and
// keeps every event it saw and what the filter let through.
#include "platform/crash_reporter.h"

#include <vector>

namespace lumivanta::test {

class CrashRecorder
{
public:
    explicit CrashRecorder(QString dsn = {});
    ~CrashRecorder(); // leaves a client without hook or DSN
    CrashRecorder(const CrashRecorder &) = delete;
    CrashRecorder &operator=(const CrashRecorder &) = delete;

    std::vector<CrashEvent> seen;                 // as built by the client
    std::vector<std::optional<CrashEvent>> sent;  // after the filter; none when dropped

    // The breadcrumbs the client holds now (captures a probe event to read them).
    std::vector<CrashBreadcrumb> breadcrumbs();
};

} // namespace lumivanta::test
