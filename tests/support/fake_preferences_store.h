#pragma once
// An in-memory preferences store whose failures a test switches on.
#include "platform/preferences_store.h"

#include <QHash>
#include <QVariant>

namespace lumivanta::test {

class FakePreferencesStore final : public PreferencesStore
{
public:
    // Typed values as a store would hand them back; a value of another type reads as none.
    QHash<QString, QVariant> values;
    int formatErrorsOnOpen = 0;           // the next n opens find unparsable data
    std::optional<QString> openFailure;   // every open fails with this text
    std::optional<QString> writeFailure;  // every write fails with this text
    std::optional<QString> file;          // what dataFile() answers
    bool someReadable = false;            // what keepReadable() answers
    int opens = 0;

    std::unique_ptr<Preferences> open() override;
    std::optional<QString> dataFile() const override { return file; }
    bool keepReadable(const QString &) override { return someReadable; }
};

} // namespace lumivanta::test
