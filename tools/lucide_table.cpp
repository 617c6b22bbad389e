// Build-time generator: lucide's font/info.json → C++ initializer rows {"lowerCamelName", 0xCODE}.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>
#include <cstdio>

// Drops each hyphen and raises the character after it, so "glass-water" becomes "glassWater". The
// flag is cleared after one character; a digit passes unchanged, as it has no upper case.
static QString kebabToLowerCamel(const QString &kebab)
{
    QString out;
    bool upper = false;
    for (QChar c : kebab) {
        if (c == u'-') {
            upper = true;
            continue;
        }
        out += upper ? c.toUpper() : c;
        upper = false;
    }
    return out;
}

// Returns 2 for a wrong number of arguments, 1 when a file cannot be opened and 0 at the end.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lucide_table info.json out.inc\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject info = QJsonDocument::fromJson(in.readAll()).object();
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // Sorted by name, for a binary search.
    QMap<QString, QString> rows;
    // The map sorts by the converted name, as the hyphenated keys may sort differently. mid(1)
    // drops the code's first character, so that the rest can follow 0x.
    for (auto it = info.begin(); it != info.end(); ++it)
        rows.insert(kebabToLowerCamel(it.key()), it.value().toObject().value(QStringLiteral("encodedCode")).toString().mid(1));
    QTextStream s(&out);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        s << "{\"" << it.key() << "\", 0x" << it.value() << "},\n";
    return 0;
}
