/*
 * Table::add copies the type name and the two flags of a specialization into the column
 * description, and the accessors it stores call write for companion values and read for result
 * columns. The readers of plain types do not test for NULL; Table::map checks NOT NULL columns
 * before calling them.
 */
#pragma once
// How each field type of a row record is stored: SQL type, stored value, and the value read back.
#include "app/models/value.h"

#include <SQLiteCpp/Column.h>

namespace lumivanta {

// Left undefined, so a record field of an unsupported type stops the build.
template<typename T>
struct SqlType;

template<>
struct SqlType<std::int64_t>
{
    static constexpr const char *name = "INTEGER";
    static constexpr bool nullable = false;
    static constexpr bool boolean = false;
    static SqlValue write(std::int64_t v) { return v; }
    static std::int64_t read(const SQLite::Column &c) { return c.getInt64(); }
};

template<>
struct SqlType<bool>
{
    static constexpr const char *name = "INTEGER";
    static constexpr bool nullable = false;
    // Makes Table::add attach the CHECK that limits the column to 0 and 1.
    static constexpr bool boolean = true;
    static SqlValue write(bool v) { return std::int64_t(v ? 1 : 0); }
    static bool read(const SQLite::Column &c) { return c.getInt64() != 0; }
};

template<>
struct SqlType<double>
{
    static constexpr const char *name = "REAL";
    static constexpr bool nullable = false;
    static constexpr bool boolean = false;
    static SqlValue write(double v) { return v; }
    static double read(const SQLite::Column &c) { return c.getDouble(); }
};

template<>
struct SqlType<QString>
{
    static constexpr const char *name = "TEXT";
    static constexpr bool nullable = false;
    static constexpr bool boolean = false;
    static SqlValue write(const QString &v) { return v; }
    // With the byte count passed along, reading does not stop at an embedded NUL.
    static QString read(const SQLite::Column &c) { return QString::fromUtf8(c.getText(), c.getBytes()); }
};

// Date-times are whole seconds since the epoch, read back as local time.
template<>
struct SqlType<QDateTime>
{
    static constexpr const char *name = "INTEGER";
    static constexpr bool nullable = false;
    static constexpr bool boolean = false;
    static SqlValue write(const QDateTime &v) { return sqlSeconds(v); }
    // A time that carried milliseconds comes back without them, so the record read back is not
    // equal to the one written.
    static QDateTime read(const SQLite::Column &c) { return QDateTime::fromSecsSinceEpoch(c.getInt64(), Qt::LocalTime); }
};

// Wraps another specialization and changes only the handling of NULL. An optional bool keeps its
// CHECK, which SQLite lets NULL pass.
template<typename T>
struct SqlType<std::optional<T>>
{
    static constexpr const char *name = SqlType<T>::name;
    static constexpr bool nullable = true;
    static constexpr bool boolean = SqlType<T>::boolean;
    static SqlValue write(const std::optional<T> &v) { return v ? SqlType<T>::write(*v) : SqlValue(nullptr); }
    static std::optional<T> read(const SQLite::Column &c)
    {
        // Tested first because SQLite turns NULL into 0 or empty text, which would look like a
        // real value.
        if (c.isNull())
            return std::nullopt;
        return SqlType<T>::read(c);
    }
};

} // namespace lumivanta
