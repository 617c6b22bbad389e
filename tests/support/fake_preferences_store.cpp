/*
 * Serves preferences from a hash held by the store. Each successful open hands out a new accessor
 * that keeps only a reference to the store, so accessors see each other's writes at once and the
 * values outlast them. The store must outlive its accessors.
 */
#include "tests/support/fake_preferences_store.h"

namespace lumivanta::test {

namespace {
class FakePreferences final : public Preferences
{
public:
    explicit FakePreferences(FakePreferencesStore &store) : _store(store) {}

    std::optional<qint64> getInt(const QString &key) const override
    {
        // A missing key gives an invalid QVariant, which reads as none just like a wrong type. A
        // stored int 5 is returned as a qint64, while the text "5" gives none.
        const QVariant v = _store.values.value(key);
        return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int ? std::optional<qint64>(v.toLongLong())
                                                                                 : std::nullopt;
    }
    std::optional<bool> getBool(const QString &key) const override
    {
        const QVariant v = _store.values.value(key);
        return v.typeId() == QMetaType::Bool ? std::optional<bool>(v.toBool()) : std::nullopt;
    }
    std::optional<QString> getString(const QString &key) const override
    {
        const QVariant v = _store.values.value(key);
        return v.typeId() == QMetaType::QString ? std::optional<QString>(v.toString()) : std::nullopt;
    }

    void setInt(const QString &key, qint64 value) override { write(key, value); }
    void setBool(const QString &key, bool value) override { write(key, value); }
    void setString(const QString &key, const QString &value) override { write(key, value); }

private:
    void write(const QString &key, QVariant value)
    {
        // Thrown before the insert, so a failed write keeps the old value.
        if (_store.writeFailure)
            throw AppError(*_store.writeFailure);
        _store.values.insert(key, std::move(value));
    }

    FakePreferencesStore &_store;
};
} // namespace

std::unique_ptr<Preferences> FakePreferencesStore::open()
{
    // Failed opens count too. While openFailure is set, it comes first and uses up none of the
    // pending format errors.
    ++opens;
    if (openFailure)
        throw AppError(*openFailure);
    if (formatErrorsOnOpen > 0) {
        --formatErrorsOnOpen;
        throw PreferencesFormatError(QStringLiteral("unparsable preferences"));
    }
    return std::make_unique<FakePreferences>(*this);
}

} // namespace lumivanta::test
