#pragma once
// Where the last moment the application was known to run is kept between runs: the preference
// `last_active_timestamp`, milliseconds since the epoch. Both calls may throw.
#include <cstdint>
#include <optional>

namespace lumivanta {

class LastActiveStore
{
public:
    virtual ~LastActiveStore() = default;
    // None when no value is stored.
    virtual std::optional<std::int64_t> readLastActiveMs() = 0;
    virtual void writeLastActiveMs(std::int64_t ms) = 0;
};

} // namespace lumivanta
