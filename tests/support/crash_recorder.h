#pragma once
// A crash-reporting client for a test with the application's options, a DSN of the test's choice
// (none by default) and a before-send hook that runs the real event filter and keeps every event
// it saw and what the filter let through. The log's lines are its breadcrumbs while it lives.
#include "platform/crash_reporter.h"

#include <vector>

namespace lumivanta::test {

class CrashRecorder
{
public:
    explicit CrashRecorder(QString dsn = {});
    ~CrashRecorder();
    CrashRecorder(const CrashRecorder &) = delete;
    CrashRecorder &operator=(const CrashRecorder &) = delete;

    CrashReporter client;
    std::vector<CrashEvent> seen;                 // as built by the client
    std::vector<std::optional<CrashEvent>> sent;  // after the filter; none when dropped

    // The breadcrumbs the client holds now (captures a probe event to read them).
    std::vector<CrashBreadcrumb> breadcrumbs();
};

} // namespace lumivanta::test
