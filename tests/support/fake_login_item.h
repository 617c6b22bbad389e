#pragma once
// A login item held in memory; a test makes its changes fail.
#include "core/errors.h"
#include "platform/login_item.h"

#include <optional>

namespace lumivanta::test {

class FakeLoginItem final : public LoginItem
{
public:
    bool enabled = false;
    std::optional<QString> failure; // every change that is needed fails with this text
    int changes = 0;

    bool isEnabled() const override { return enabled; }
    void setEnabled(bool value) override
    {
        if (value == enabled)
            return;
        if (failure)
            throw AppError(*failure);
        enabled = value;
        ++changes;
    }
};

} // namespace lumivanta::test
