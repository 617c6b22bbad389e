#pragma once
// Descriptions of the database tables: the columns in declaration order, the statements built
// from them, the conversion of a result row into a row record and the check of a companion.
#include "app/models/sql_types.h"
#include "core/errors.h"

#include <SQLiteCpp/Statement.h>
#include <vector>

namespace lumivanta {

// A row or a write that does not fit its table: a required value missing, a NULL where none may be.
class InvalidDataError : public AppError
{
public:
    using AppError::AppError;
};

struct ColumnDescription
{
    QString name;
    QString fieldName;                   // the row record's and the companion's field
    QString sqlType;                     // INTEGER, TEXT or REAL
    bool nullable = false;
    std::optional<QString> defaultValue; // an SQL literal
    QString constraint;                  // PRIMARY KEY AUTOINCREMENT, a boolean's CHECK, or empty
    bool autoIncrement = false;

    // "name" TYPE NOT NULL DEFAULT 0 CHECK ("name" IN (0, 1))
    QString definition() const;
    // NOT NULL, without a default and not an autoincrement key.
    bool requiredOnInsert() const { return !nullable && !defaultValue && !autoIncrement; }
};

struct ColumnOptions
{
    std::optional<QString> defaultValue;
    bool autoIncrement = false;
};
inline ColumnOptions defaultsTo(const char *literal) { return {QString::fromUtf8(literal), false}; }
inline const ColumnOptions autoIncrementKey{std::nullopt, true};

QString quoted(const QString &name);

// A column and the value a statement writes into it.
struct ColumnValue
{
    QString column;
    SqlValue value;
};

class TableInfo
{
public:
    virtual ~TableInfo() = default;

    const QString &name() const { return _name; }
    const std::vector<ColumnDescription> &columns() const { return _columns; }
    const QString &primaryKey() const { return _primaryKey; }
    // Throws std::logic_error for a name the table does not have.
    const ColumnDescription &column(const QString &name) const;

    QString createStatement() const;
    QString addColumnStatement(const QString &column) const;

    // Statements of the typed query layer; every value is a bound parameter, in the order given.
    QString selectStatement(const QString &where = {}, const QString &orderBy = {}) const;
    QString insertStatement(const std::vector<ColumnValue> &values) const;
    // An insert that, when a row with the same key exists, updates its non-key columns instead.
    QString upsertStatement(const std::vector<ColumnValue> &values) const;
    QString updateStatement(const std::vector<ColumnValue> &values, const QString &where) const;
    QString deleteStatement(const QString &where) const;

protected:
    TableInfo(QString name, QString primaryKey) : _name(std::move(name)), _primaryKey(std::move(primaryKey)) {}
    std::vector<ColumnDescription> _columns;

private:
    QString _name;
    QString _primaryKey;
};

// For the table that has no companion.
struct NoCompanion
{
};

namespace detail {
template<typename>
struct MemberOf;
template<typename C, typename T>
struct MemberOf<T C::*>
{
    using Type = T;
};
} // namespace detail

template<typename Row, typename Companion = NoCompanion>
class Table : public TableInfo
{
public:
    using RowType = Row;
    using CompanionType = Companion;

    // Steps through the statement and converts every result row; columns are found by name.
    std::vector<Row> readAll(SQLite::Statement &statement) const
    {
        std::vector<int> at;
        at.reserve(_columns.size());
        for (const ColumnDescription &c : _columns)
            at.push_back(statement.getColumnIndex(c.name.toUtf8().constData()));
        std::vector<Row> rows;
        while (statement.executeStep())
            rows.push_back(map(statement, at));
        return rows;
    }

    // The present values in column order, then the row id when present.
    std::vector<ColumnValue> values(const Companion &companion) const
    {
        std::vector<ColumnValue> out;
        for (std::size_t i = 0; i < _columns.size(); ++i) {
            if (std::optional<SqlValue> v = _access[i].write(companion))
                out.push_back({_columns[i].name, std::move(*v)});
        }
        if (_rowid && (companion.*_rowid).present())
            out.push_back({QStringLiteral("rowid"), *(companion.*_rowid)});
        return out;
    }

    // Refuses an insert that lacks a required value, naming the field.
    void checkInsert(const Companion &companion) const
    {
        for (std::size_t i = 0; i < _columns.size(); ++i) {
            if (_columns[i].requiredOnInsert() && !_access[i].write(companion))
                throw InvalidDataError(QStringLiteral("%1: an insert needs a value for %2").arg(name(), _columns[i].fieldName));
        }
    }

protected:
    using TableInfo::TableInfo;

    template<auto RowMember, auto CompanionMember = nullptr>
    void add(const char *field, const char *column, ColumnOptions options = {})
    {
        using FieldType = typename detail::MemberOf<decltype(RowMember)>::Type;
        using Traits = SqlType<FieldType>;
        ColumnDescription d;
        d.name = QString::fromUtf8(column);
        d.fieldName = QString::fromUtf8(field);
        d.sqlType = QString::fromUtf8(Traits::name);
        d.nullable = Traits::nullable;
        d.defaultValue = options.defaultValue;
        d.autoIncrement = options.autoIncrement;
        if (options.autoIncrement)
            d.constraint = QStringLiteral("PRIMARY KEY AUTOINCREMENT");
        else if (Traits::boolean)
            d.constraint = QStringLiteral("CHECK (%1 IN (0, 1))").arg(quoted(d.name));
        _columns.push_back(std::move(d));

        Access a;
        a.read = [](Row &row, const SQLite::Column &c) { row.*RowMember = Traits::read(c); };
        if constexpr (std::is_null_pointer_v<decltype(CompanionMember)>) {
            a.write = [](const Companion &) -> std::optional<SqlValue> { return std::nullopt; };
        } else {
            static_assert(std::is_same_v<typename detail::MemberOf<decltype(CompanionMember)>::Type, Value<FieldType>>);
            a.write = [](const Companion &c) -> std::optional<SqlValue> {
                const Value<FieldType> &v = c.*CompanionMember;
                if (!v.present())
                    return std::nullopt;
                return Traits::write(*v);
            };
        }
        _access.push_back(a);
    }

    void setRowid(Value<std::int64_t> Companion::*member) { _rowid = member; }

private:
    struct Access
    {
        void (*read)(Row &, const SQLite::Column &);
        std::optional<SqlValue> (*write)(const Companion &);
    };

    Row map(const SQLite::Statement &statement, const std::vector<int> &at) const
    {
        Row row{};
        for (std::size_t i = 0; i < _columns.size(); ++i) {
            const SQLite::Column c = statement.getColumn(at[i]);
            if (!_columns[i].nullable && c.isNull())
                throw InvalidDataError(QStringLiteral("NULL in the NOT NULL column %1.%2").arg(name(), _columns[i].name));
            _access[i].read(row, c);
        }
        return row;
    }

    std::vector<Access> _access;
    Value<std::int64_t> Companion::*_rowid = nullptr;
};

} // namespace lumivanta
