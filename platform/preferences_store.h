#pragma once
// The platform's key-value preferences store: whole numbers, booleans and texts under flat keys.
#include "core/errors.h"

#include <QString>
#include <memory>
#include <optional>

namespace lumivanta {

// The stored data cannot be parsed (or cannot be read at all); it may be set aside and the
// store opened afresh.
class PreferencesFormatError : public AppError
{
public:
    using AppError::AppError;
};

// An opened store. Reads never fail: an absent key or a value of another type gives none.
// Writes reach the disk before they return and throw AppError when they cannot.
class Preferences
{
public:
    virtual ~Preferences() = default;

    virtual std::optional<qint64> getInt(const QString &key) const = 0;
    virtual std::optional<bool> getBool(const QString &key) const = 0;
    virtual std::optional<QString> getString(const QString &key) const = 0;

    virtual void setInt(const QString &key, qint64 value) = 0;
    virtual void setBool(const QString &key, bool value) = 0;
    virtual void setString(const QString &key, const QString &value) = 0;
};

class PreferencesStore
{
public:
    virtual ~PreferencesStore() = default;

    // Opens the store without writing anything. Throws PreferencesFormatError when the stored
    // data cannot be parsed or read, AppError when the store cannot be opened at all.
    virtual std::unique_ptr<Preferences> open() = 0;

    // The file that holds the stored data, when the store keeps one.
    virtual std::optional<QString> dataFile() const = 0;

    // After a format error: copies the data file to `aside` and keeps in the store only the
    // entries that could be read. Returns false, changing nothing, when none could be read.
    // Throws AppError when the copy or the rewrite fails.
    virtual bool keepReadable(const QString &aside) = 0;
};

} // namespace lumivanta
