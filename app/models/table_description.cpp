/*
 * Turns column descriptions into SQL text; nothing is executed here. Names are written into the
 * statements, while values appear only as question marks, so the caller has to bind them in the
 * order of the list it passed. The where and orderBy texts are inserted as given, and question
 * marks inside a where text count in the same numbering.
 */
#include "app/models/table_description.h"

#include <QStringList>
#include <stdexcept>

namespace lumivanta {

// Double quotes make SQLite read the text as an identifier, even if it is a keyword.
QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QString ColumnDescription::definition() const
{
    QStringList parts{quoted(name), sqlType, nullable ? QStringLiteral("NULL") : QStringLiteral("NOT NULL")};
    // Inserted as it stands, so a text default must bring its own single quotes, as 'short' does.
    if (defaultValue)
        parts << QStringLiteral("DEFAULT") << *defaultValue;
    if (!constraint.isEmpty())
        parts << constraint;
    return parts.join(QLatin1Char(' '));
}

const ColumnDescription &TableInfo::column(const QString &name) const
{
    for (const ColumnDescription &c : _columns) {
        if (c.name == name)
            return c;
    }
    throw std::logic_error(QStringLiteral("no column %1 in %2").arg(name, _name).toStdString());
}

QString TableInfo::createStatement() const
{
    QStringList parts;
    bool autoIncrementKey = false;
    for (const ColumnDescription &c : _columns) {
        parts << c.definition();
        autoIncrementKey = autoIncrementKey || c.autoIncrement;
    }
    // An autoincrement column already carries PRIMARY KEY in its own definition, and SQLite
    // rejects a second one. So focus_sessions gets no clause here, while reminders ends with
    // PRIMARY KEY ("id").
    if (!autoIncrementKey)
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(quoted(_primaryKey));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(quoted(_name), parts.join(QStringLiteral(", ")));
}

QString TableInfo::addColumnStatement(const QString &name) const
{
    // SQLite adds a NOT NULL column only with a default that is not NULL, so a column meant for an
    // upgrade must be nullable or have a default.
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2;").arg(quoted(_name), column(name).definition());
}

QString TableInfo::selectStatement(const QString &where, const QString &orderBy) const
{
    QString sql = QStringLiteral("SELECT * FROM %1").arg(quoted(_name));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return sql + QLatin1Char(';');
}

QString TableInfo::insertStatement(const std::vector<ColumnValue> &values) const
{
    // An empty column list is not valid SQL, hence the separate form.
    if (values.empty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES;").arg(quoted(_name));
    QStringList names;
    QStringList marks;
    for (const ColumnValue &v : values) {
        names << quoted(v.column);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
        .arg(quoted(_name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

QString TableInfo::upsertStatement(const std::vector<ColumnValue> &values) const
{
    QString sql = insertStatement(values);
    // Drops the semicolon so that the conflict clause can follow.
    sql.chop(1);
    QStringList sets;
    for (const ColumnValue &v : values) {
        if (v.column != _primaryKey)
            sets << QStringLiteral("%1 = excluded.%1").arg(quoted(v.column));
    }
    // With nothing but the key given, an existing row is left as it is.
    if (sets.isEmpty())
        return sql + QStringLiteral(" ON CONFLICT (%1) DO NOTHING;").arg(quoted(_primaryKey));
    return sql + QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2;").arg(quoted(_primaryKey), sets.join(QStringLiteral(", ")));
}

QString TableInfo::updateStatement(const std::vector<ColumnValue> &values, const QString &where) const
{
    // The list needs at least one entry, since SET cannot be empty. Its question marks come before
    // those of the where text: with two values, the first parameter of the condition is number 3.
    QStringList sets;
    for (const ColumnValue &v : values)
        sets << QStringLiteral("%1 = ?").arg(quoted(v.column));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3;").arg(quoted(_name), sets.join(QStringLiteral(", ")), where);
}

QString TableInfo::deleteStatement(const QString &where) const
{
    return QStringLiteral("DELETE FROM %1 WHERE %2;").arg(quoted(_name), where);
}

} // namespace lumivanta
