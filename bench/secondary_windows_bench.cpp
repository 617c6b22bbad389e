// Time from opening a secondary window to its window being mapped on the X display: a reminder
// popup from the moment it falls due (the window is requested) and, for break overlays created
// hidden, from the break's show request to every overlay mapped. Real child processes of
// build/bin/lumivanta over the real hub; run under Xvfb without a window manager, so that each
// map of a top-level window reaches the root window.
// usage: secondary_windows_bench [samples]
#include "app/reminders/reminder_popup_data.h"
#include "platform/channels/method_channel.h"
#include "platform/window_hub.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <xcb/xcb.h>

using namespace lumivanta;

namespace {

// Event filter and main both read this one clock, so a map time minus a start time is a true
// duration.
QElapsedTimer clockSinceStart;

// Counts top-level windows mapped, with the time of the last one.
class MapWatch final : public QAbstractNativeEventFilter
{
public:
    int maps = 0;
    qint64 lastMapAt = 0;

    // Only watches: each path returns false, so Qt still handles the event itself.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<xcb_generic_event_t *>(message);
        // The top bit marks events sent by another client; masking it counts 19 and 147 (19 + 128)
        // alike as a map.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            ++maps;
            // Stamped when the event loop delivers the event, so a sample includes the time until
            // this process reads it.
            lastMapAt = clockSinceStart.nsecsElapsed();
        }
        return false;
    }
};

template<typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// Keeps the event loop running while it waits, which the filter and the hub's replies depend on.
bool waitUntil(const std::function<bool()> &done, int limitMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Asked once more, so a condition met in the last round before the limit still counts as
    // success.
    return done();
}

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    // For an even count this is the upper of the two middle values: with 10 samples, index 5, the
    // sixth smallest.
    std::printf("%-44s median %6.1f ms  min %6.1f  max %6.1f  (%zu samples)\n", what, ms[ms.size() / 2], ms.front(),
                ms.back(), ms.size());
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // Set before QApplication is constructed, so that Qt already finds its folders under the
    // temporary one.
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, as are negative counts; no argument
    // means 10.
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    clockSinceStart.start();

    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fputs("needs the xcb platform (DISPLAY under Xvfb)\n", stderr);
        return 1;
    }
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // This replaces the connection's whole event mask on the root window, so the structure and
    // property bits are given along with the substructure bit that reports maps of top-level
    // windows.
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers requests; the flush makes the selection take effect before the first window is
    // opened.
    xcb_flush(connection);
    MapWatch watch;
    app.installNativeEventFilter(&watch);

    QTemporaryDir folder;
    WindowHub::Options options;
    options.program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumivanta");
    WindowHub hub(options);
    hub.listen(folder.path());
    int registered = 0;
    MethodChannel(QStringLiteral("main"), hub).setMethodCallHandler([&registered](MethodCall call) -> QCoro::Task<QCborValue> {
        if (call.method == QLatin1String("register"))
            ++registered;
        co_return QCborValue();
    });

    const ReminderPopupData reminder{"posture", "Check Your Posture", "Stand up and straighten your back", "arrowBigUpDash",
                                     ReminderTone::tide, false};
    const QString popupArgument = QStringLiteral("quick_window|en|") + reminder.encode();
    std::vector<double> popupMapped, popupCreated;
    for (int i = 0; i < samples; ++i) {
        // Taken before the request, because await runs the event loop and the map may arrive
        // before createWindow has returned.
        const int before = watch.maps;
        const qint64 start = clockSinceStart.nsecsElapsed();
        const qint64 id = await(hub.createWindow(popupArgument, true));
        popupCreated.push_back((clockSinceStart.nsecsElapsed() - start) / 1e6);
        // A popup that is not mapped in time adds no sample here, though its creation time is
        // already recorded, so the two counts may differ.
        if (waitUntil([&] { return watch.maps > before; }))
            popupMapped.push_back((watch.lastMapAt - start) / 1e6);
        await(hub.ensureEnded(id, std::chrono::milliseconds(0)));
        // Lets the hub run empty, so that the next sample does not overlap with the old window.
        waitUntil([&] { return hub.allWindows().isEmpty(); });
    }

    std::vector<double> overlaysMapped;
    const int overlays = 2;
    for (int i = 0; i < std::max(1, samples / 2); ++i) {
        // Reset before the windows are created, since a registration can arrive while createWindow
        // is still awaited.
        registered = 0;
        QList<qint64> ids;
        for (int m = 1; m <= overlays; ++m)
            ids << await(hub.createWindow(QStringLiteral("multi_window|0.0,0.0|%1|en|light").arg(m), true));
        waitUntil([&] { return registered == overlays; });
        QCoreApplication::processEvents(); // the ready steps: full screen while hidden
        // The condition is never true, so this simply runs the event loop for 400 ms and lets the
        // overlays settle before timing starts.
        waitUntil([] { return false; }, 400);
        const int before = watch.maps;
        const qint64 start = clockSinceStart.nsecsElapsed();
        // Shows are awaited one after another, so the sample includes the first reply before the
        // second request goes out.
        for (const qint64 id : ids)
            await(hub.showWindow(id));
        // Once both maps are counted, lastMapAt belongs to the later one, which ends the sample.
        if (waitUntil([&] { return watch.maps >= before + overlays; }))
            overlaysMapped.push_back((watch.lastMapAt - start) / 1e6);
        for (const qint64 id : ids)
            await(hub.ensureEnded(id, std::chrono::milliseconds(0)));
        waitUntil([&] { return hub.allWindows().isEmpty(); });
    }

    report("reminder due -> popup runtime reported in", popupCreated);
    report("reminder due -> popup window mapped", popupMapped);
    report("break show -> both overlay windows mapped", overlaysMapped);
    return 0;
}
