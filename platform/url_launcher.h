#pragma once
// Opening a web or mail address in the desktop's default program.
#include <QCoroTask>
#include <QUrl>

namespace lumivanta {

class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;

    // Whether a program is there to take the address.
    virtual QCoro::Task<bool> canLaunch(QUrl url) = 0;
    // Completes once the program took the address; throws AppError when it did not.
    virtual QCoro::Task<> launch(QUrl url) = 0;
};

} // namespace lumivanta
