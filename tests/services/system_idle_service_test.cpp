/*
 * Drives the idle monitor with a fake source, fake timers and a fake clock and checks the idle and
 * active edges it reports. Edges arrive by one of two routes: a poll that measures the source, or
 * an alarm raised when the idle time crosses a limit. Both feed the same idle flag, last idle
 * seconds and callbacks. Polled tests set a value and run a check; alarm tests move the fake idle
 * time and look at which crossing is armed next. Both need monitoring to be running, which the
 * shared struct starts.
 */
#include "app/services/system_idle_service.h"
#include "tests/support/fake_idle_source.h"
#include "tests/support/fake_timer_source.h"
#include "tests/support/log_text.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;
using test::FakeIdleAlarm;
using test::FakeIdleSource;
using Armed = FakeIdleAlarm::Armed;
using Crossing = IdleAlarm::Crossing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
// A service polled by hand (its timer fires only when the test moves the fake clock), or told by
// its source's alarm, that records its edges.
struct Monitored
{
    // The alarm has to be added before the source is handed over, because startMonitoring() at the
    // end already settles between alarm and poll timer. The source pointer stays usable since the
    // service owns the object. The callbacks capture this, so a Monitored must stay where it was
    // constructed.
    explicit Monitored(int threshold = 300, bool alarmed = false)
    {
        auto owned = std::make_unique<FakeIdleSource>();
        if (alarmed)
            alarm = &owned->withAlarm();
        source = owned.get();
        service = std::make_unique<SystemIdleService>(threshold, std::move(owned), timers);
        service->onIdleDetected = [this](int s) { idle.push_back(s); };
        service->onActiveDetected = [this](int s) { active.push_back(s); };
        service->startMonitoring();
    }
    // Runs one check to its end, so an edge has been delivered when this returns.
    void poll(int seconds)
    {
        source->setIdleSeconds(seconds);
        test::wait(service->_checkIdleState());
    }

    // Declaration order matters: the timers are built on this clock, and the service, declared
    // after both, is destroyed before them.
    test::ScopedFakeClock time;
    test::FakeTimerSource timers{time.clock};
    FakeIdleSource *source;
    FakeIdleAlarm *alarm = nullptr;
    std::unique_ptr<SystemIdleService> service;
    std::vector<int> idle;
    std::vector<int> active;
};
} // namespace

TEST(SystemIdleService, one_idle_edge_and_one_active_edge_per_absence)
{
    Monitored m;
    testing::internal::CaptureStdout();
    // The threshold is inclusive: 299 gives nothing, 300 gives the edge, and 305 and 340 only
    // raise the last idle seconds.
    for (int s : {10, 299, 300, 305, 340})
        m.poll(s);
    EXPECT_THAT(m.idle, ElementsAre(300));
    EXPECT_TRUE(m.service->isIdle());
    EXPECT_EQ(m.service->lastIdleSeconds(), 340);
    for (int s : {2, 3})
        m.poll(s);
    // The active edge carries the absence as measured at its last idle poll.
    EXPECT_THAT(m.active, ElementsAre(340));
    // The console shows the new idle time, 2 s, while the callback got the 340 s of the absence
    // that ended.
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("⚡ System became active (idle time: 2s)\n"));
    EXPECT_FALSE(m.service->isIdle());
    EXPECT_EQ(m.service->lastIdleSeconds(), 0);

    m.poll(301); // a second absence gets its own pair
    m.poll(0);
    EXPECT_THAT(m.idle, ElementsAre(300, 301));
    EXPECT_THAT(m.active, ElementsAre(340, 301));
}

TEST(SystemIdleService, stop_forgets_the_absence_without_an_active_edge)
{
    Monitored m;
    m.poll(400);
    m.service->stopMonitoring();
    EXPECT_FALSE(m.service->isMonitoring());
    EXPECT_FALSE(m.service->isIdle());
    EXPECT_EQ(m.service->lastIdleSeconds(), 0);

    m.service->startMonitoring();
    // One second is below the threshold, so an idle flag left over from before the stop would
    // produce an active edge here.
    m.poll(1);
    EXPECT_THAT(m.idle, ElementsAre(400));
    EXPECT_TRUE(m.active.empty());
}

TEST(SystemIdleService, a_new_threshold_applies_at_the_next_poll)
{
    Monitored m;
    m.poll(5);
    testing::internal::CaptureStdout();
    m.service->updateIdleThreshold(5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Updated idle threshold to 5s\n");
    m.poll(5);
    EXPECT_THAT(m.idle, ElementsAre(5));
}

TEST(SystemIdleService, failed_or_missing_measurements_count_as_activity)
{
    Monitored m;
    m.poll(400);
    // A failure is taken as 0 s of idle time, so it ends the absence with the 400 s of the last
    // good poll.
    m.source->failWith(QStringLiteral("no reply"));
    testing::internal::CaptureStdout();
    test::wait(m.service->_checkIdleState());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error getting system idle time via fake: no reply\n"
                                                      "⚡ System became active (idle time: 0s)\n");
    EXPECT_THAT(m.active, ElementsAre(400));

    m.source->setUnavailable();
    test::wait(m.service->_checkIdleState());
    EXPECT_THAT(m.idle, ElementsAre(400));
}

TEST(SystemIdleService, a_failing_callback_is_reported_and_the_poll_goes_on)
{
    Monitored m;
    m.service->onIdleDetected = [](int) { throw std::runtime_error("handler broke"); };
    testing::internal::CaptureStdout();
    m.poll(400);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error checking system idle state: handler broke\n");
    EXPECT_TRUE(m.service->isIdle()); // the edge flag changes before the callback
    // The service is already idle, so the throwing callback is not due again; the poll still
    // raises the absence to 410.
    m.poll(410);
    m.poll(0);
    EXPECT_THAT(m.active, ElementsAre(410));
}

TEST(SystemIdleService, a_measurement_that_outlives_its_monitoring_is_dropped)
{
    Monitored m;
    // Holding keeps the first check suspended in its measurement, so the second must return
    // without starting its own.
    m.source->hold();
    auto late = m.service->_checkIdleState();
    test::wait(m.service->_checkIdleState()); // finds the first still measuring
    EXPECT_EQ(m.source->measurements(), 1);

    // The service is monitoring again when the late result arrives, so it must be dropped for
    // belonging to the earlier run. Its 900 s would show as an idle edge if used.
    m.service->stopMonitoring();
    m.service->startMonitoring();
    m.source->setIdleSeconds(900);
    m.source->release();
    test::wait(std::move(late));
    EXPECT_TRUE(m.idle.empty());
    EXPECT_FALSE(m.service->isIdle());

    m.poll(900); // the new run measures afresh
    EXPECT_THAT(m.idle, ElementsAre(900));
}

TEST(SystemIdleService, polls_once_a_second_only_while_monitoring)
{
    Monitored m;
    m.source->setIdleSeconds(500);
    m.service->startMonitoring(); // already monitoring: no second timer
    // Ticks fall at 1, 2 and 3 s. A second timer would give six measurements.
    m.timers.advanceMs(3500);
    EXPECT_EQ(m.source->measurements(), 3);
    EXPECT_THAT(m.idle, ElementsAre(500));
    m.service->stopMonitoring();
    m.timers.advance(10);
    EXPECT_EQ(m.source->measurements(), 3);
    EXPECT_EQ(m.timers.armedPeriodic(1s), 0);
}

TEST(SystemIdleService, an_alarm_reports_the_edges_without_a_poll)
{
    Monitored m(300, true);
    EXPECT_EQ(m.timers.armedPeriodic(1s), 0);
    // The limit lies half a second under the threshold because idle time is rounded to whole
    // seconds: 300 * 1000 - 500 = 299500 ms.
    EXPECT_EQ(m.alarm->armed(), (Armed{299'500, Crossing::reached})); // 299.5 s counts as 300
    testing::internal::CaptureStdout();
    // The edge is delivered inside this call, so nothing is waited for. The service then arms the
    // opposite crossing to catch the return.
    m.alarm->setIdleMs(299'700);
    EXPECT_THAT(m.idle, ElementsAre(300));
    EXPECT_TRUE(m.service->isIdle());
    EXPECT_EQ(m.alarm->armed(), (Armed{299'500, Crossing::fellBelow}));

    m.time.clock.advance(40); // nothing is measured while away: the idle time grows with the clock
    EXPECT_EQ(m.service->lastIdleSeconds(), 340);
    m.alarm->setIdleMs(400); // input 0.4 s ago
    // The absence as it stood just before the input: 299.7 s + 40 s - 0.4 s.
    EXPECT_THAT(m.active, ElementsAre(339));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "⚡ System became active (idle time: 0s)\n");
    EXPECT_FALSE(m.service->isIdle());
    EXPECT_EQ(m.service->lastIdleSeconds(), 0);
    EXPECT_EQ(m.alarm->armed(), (Armed{299'500, Crossing::reached}));
    EXPECT_EQ(m.source->measurements(), 0);
}

TEST(SystemIdleService, an_alarm_follows_the_threshold_and_the_monitoring)
{
    Monitored m(300, true);
    testing::internal::CaptureStdout();
    // The new limit is armed at once, not at the next edge.
    m.service->updateIdleThreshold(5);
    EXPECT_EQ(m.alarm->armed(), (Armed{4'500, Crossing::reached}));
    m.alarm->setIdleMs(4'600);
    EXPECT_THAT(m.idle, ElementsAre(5));

    // A higher threshold while away: the absence ends at the idle time it has reached, as a poll would see it.
    m.service->updateIdleThreshold(10);
    EXPECT_EQ(m.alarm->armed(), (Armed{9'500, Crossing::fellBelow}));
    // 6.2 s is under the new 9.5 s limit, though longer than the 4.6 s that began the absence. The
    // clock has not moved, so 4.6 - 6.2 would be negative; the edge carries 6.2 s, rounded to 6.
    m.alarm->setIdleMs(6'200);
    EXPECT_THAT(m.active, ElementsAre(6));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("⚡ System became active (idle time: 6s)\n"));

    m.alarm->setIdleMs(9'600);
    m.service->stopMonitoring();
    EXPECT_EQ(m.alarm->armed(), std::nullopt);
    EXPECT_FALSE(m.service->isIdle());
    m.service->startMonitoring();
    EXPECT_EQ(m.alarm->armed(), (Armed{9'500, Crossing::reached}));
    EXPECT_THAT(m.idle, ElementsAre(5, 10));
    EXPECT_THAT(m.active, ElementsAre(6)); // stopping forgot the second absence
}

TEST(SystemIdleService, a_failing_callback_leaves_the_alarm_armed_for_the_next_edge)
{
    Monitored m(300, true);
    m.service->onIdleDetected = [](int) { throw std::runtime_error("handler broke"); };
    testing::internal::CaptureStdout();
    // The throw must not prevent the next crossing from being armed, since no poll runs that could
    // notice the return instead.
    m.alarm->setIdleMs(310'000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error checking system idle state: handler broke\n");
    EXPECT_TRUE(m.service->isIdle());
    EXPECT_EQ(m.alarm->armed(), (Armed{299'500, Crossing::fellBelow}));
    m.time.clock.advance(5);
    // 310 s at the crossing plus 5 s on the clock, less 0 s since the input, makes 315.
    m.alarm->setIdleMs(0);
    EXPECT_THAT(m.active, ElementsAre(315));
}

TEST(SystemIdleService, a_lost_alarm_hands_the_absence_to_the_poll)
{
    test::startLog();
    Monitored m(300, true);
    testing::internal::CaptureStdout();
    m.alarm->setIdleMs(300'000);
    m.time.clock.advance(40);
    // Losing the alarm must keep the idle flag and the running time, 300 + 40 s, so that the poll
    // can end the same absence.
    m.alarm->lose();
    EXPECT_THAT(test::logText().toStdString(), HasSubstr("the idle alarm stopped reporting: polling once a second"));
    EXPECT_EQ(m.timers.armedPeriodic(1s), 1);
    EXPECT_EQ(m.service->lastIdleSeconds(), 340);

    // The source fails as well: that counts as activity and ends the absence as it stood.
    m.source->failWith(QStringLiteral("connection ended"));
    m.timers.advanceMs(1000);
    EXPECT_THAT(m.active, ElementsAre(340));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("⚡ System became active (idle time: 0s)\n"));
    m.service->stopMonitoring();
    m.service->startMonitoring();
    // A restart stays with the poll and does not go back to the lost alarm.
    EXPECT_EQ(m.timers.armedPeriodic(1s), 1);
}
