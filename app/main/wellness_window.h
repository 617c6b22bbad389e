#pragma once
// The runtime of a wellness reminder popup: a card at the top of the primary display that fades
// in, closes itself after eight seconds without the pointer on it, and reports "Done".
#include "app/reminders/reminder_popup_data.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace lumivanta {

struct WellnessWindowArguments
{
    QString languageCode = QStringLiteral("en");
    std::optional<ReminderPopupData> reminder;
};

// Reads "quick_window|<language>|<payload>"; no reminder when the payload is missing or unreadable.
WellnessWindowArguments readWellnessWindowArguments(const QString &argument);

// Runs the popup from its start to its close; completes once the window was asked to close.
QCoro::Task<> runWellnessWindow(QString argument);

} // namespace lumivanta

#include "core/latch.h"

#include <chrono>
#include <functional>
#include <memory>

namespace lumivanta {

class BinaryMessenger;
class Displays;
class LocaleFrame;
class RootView;

// One popup's life, from placing the card to closing the window.
class WellnessPopupLife
{
public:
    struct Timings
    {
        std::chrono::milliseconds heightWait{500};
        std::chrono::milliseconds beforeFadeIn{50};
        std::chrono::milliseconds fadeIn{300};
        std::chrono::milliseconds unhoveredTime{8000};
        std::chrono::milliseconds clockStep{100};
        std::chrono::milliseconds fadeOut{360};
        std::chrono::milliseconds afterDone{700};
    };
    struct Deps
    {
        BinaryMessenger *popup = nullptr;    // the host's "lumivanta/popup"; none: this process's host
        BinaryMessenger *channels = nullptr; // carries "main"
        Displays *displays = nullptr;
        RootView *root = nullptr;
        // Sends a failure straight to the error-tracking client.
        std::function<QCoro::Task<>(std::exception_ptr error, QString stack)> reportError;
    };

    static constexpr double width = 480;
    static constexpr double firstHeight = 97;
    static constexpr double top = 12;

    WellnessPopupLife(ReminderPopupData reminder, QString languageCode, Deps deps, Timings timings);
    ~WellnessPopupLife();

    QCoro::Task<> run();

    // The screen's callbacks.
    void onDone();
    void onDismiss();
    void onHeight(double height);
    void onHover(bool hovered);

    const QString &closeReason() const { return _closeReason; }
    bool finished() const { return _finished; }

private:
    QCoro::Task<> reportDone();

    ReminderPopupData _reminder;
    QString _languageCode;
    Deps _deps;
    Timings _timings;
    std::unique_ptr<LocaleFrame> _localeFrame;
    bool _hovered = false;
    bool _finished = false;
    QString _closeReason = QStringLiteral("timeout");
    double _height = 0;
    std::shared_ptr<Latch> _heightReported = std::make_shared<Latch>();
};

} // namespace lumivanta
