#pragma once
// Addresses opened through xdg-open. A mail address also needs a program registered for
// "mailto:" links. Opening succeeds only when xdg-open exits with status 0; one still running
// after a few seconds has handed the address on.
#include "platform/url_launcher.h"

namespace lumivanta {

class XdgUrlLauncher final : public UrlLauncher
{
public:
    QCoro::Task<bool> canLaunch(QUrl url) override;
    QCoro::Task<> launch(QUrl url) override;

    static constexpr int kQueryTimeoutMs = 3000;
    static constexpr int kOpenTimeoutMs = 5000;
};

} // namespace lumivanta
