// The local zone read once: with TZ unset it is named once, and local times stay what they were.
#include "platform/local_time_zone.h"

#include <QDateTime>
#include <QFileInfo>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

using namespace lumivanta;

namespace {
// Restores TZ as it was when the test began.
class KeptZone
{
public:
    KeptZone()
    {
        if (qEnvironmentVariableIsSet("TZ"))
            _zone = qgetenv("TZ");
    }
    ~KeptZone()
    {
        if (_zone)
            qputenv("TZ", *_zone);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    std::optional<QByteArray> _zone;
};
} // namespace

TEST(LocalTimeZone, an_unset_zone_is_named_once_and_local_times_stay_the_same)
{
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        GTEST_SKIP() << "no /etc/localtime here";
    const KeptZone kept;
    qunsetenv("TZ");
    tzset();
    const qint64 summer = QDateTime(QDate(2026, 7, 1), QTime(12, 0)).toSecsSinceEpoch();
    const qint64 winter = QDateTime(QDate(2026, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
    EXPECT_TRUE(pinLocalTimeZone());
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QDateTime(QDate(2026, 7, 1), QTime(12, 0)).toSecsSinceEpoch(), summer);
    EXPECT_EQ(QDateTime(QDate(2026, 1, 1), QTime(12, 0)).toSecsSinceEpoch(), winter);

    // A zone the user set is left alone.
    qputenv("TZ", "Europe/Berlin");
    EXPECT_FALSE(pinLocalTimeZone());
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Europe/Berlin"));
}
