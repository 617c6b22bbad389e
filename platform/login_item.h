#pragma once
// Whether the application starts when the user logs in.
namespace lumivanta {

class LoginItem
{
public:
    virtual ~LoginItem() = default;

    virtual bool isEnabled() const = 0;
    // Registers (true) or removes (false) the login item; nothing changes when it already
    // agrees. Throws AppError when the change cannot be made.
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace lumivanta
