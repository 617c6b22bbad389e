/*
 * Checks that ServiceLocator builds a registered service on its first get, hands out that same
 * object afterwards, and throws std::logic_error for an unknown type or a second registration.
 */
#include "app/utils/service_locator.h"

#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
struct Counter
{
    static inline int created = 0;
    Counter() { ++created; }
};
struct NeedsCounter
{
    explicit NeedsCounter(Counter &c) : counter(c) {}
    Counter &counter;
};
} // namespace

TEST(ServiceLocator, creates_lazily_once_and_resolves_dependencies_in_order)
{
    ServiceLocator locator;
    // The count is static and outlives a test, so it is reset before counting.
    Counter::created = 0;
    locator.registerLazySingleton<Counter>([] { return new Counter; });
    // The factory calls get itself, so asking for NeedsCounter builds Counter on the way.
    locator.registerLazySingleton<NeedsCounter>([&] { return new NeedsCounter(locator.get<Counter>()); });
    EXPECT_EQ(Counter::created, 0);
    NeedsCounter &n = locator.get<NeedsCounter>();
    EXPECT_EQ(Counter::created, 1);
    EXPECT_EQ(&n.counter, &locator.get<Counter>());
    EXPECT_EQ(&n, &locator.get<NeedsCounter>());
    EXPECT_EQ(Counter::created, 1);
    EXPECT_THROW(locator.get<int>(), std::logic_error);
    // The locator keeps the addresses, so neither service may be used through it once deleted.
    delete &locator.get<NeedsCounter>(); // the product never frees services; the test does
    delete &locator.get<Counter>();
}

TEST(ServiceLocator, registering_a_type_twice_fails_and_keeps_the_first)
{
    ServiceLocator locator;
    Counter::created = 0;
    locator.registerLazySingleton<Counter>([] { return new Counter; });
    Counter &first = locator.get<Counter>();
    EXPECT_THROW(locator.registerLazySingleton<Counter>([] { return new Counter; }), std::logic_error);
    EXPECT_EQ(&locator.get<Counter>(), &first);
    EXPECT_EQ(Counter::created, 1);
    delete &first;
}

