#pragma once
// The preferences store as a QSettings INI file; keys live at the top level ([General]).
#include "platform/preferences_store.h"

namespace lumivanta {

class IniPreferencesStore final : public PreferencesStore
{
public:
    // $XDG_CONFIG_HOME/lumivanta/preferences.ini
    static QString defaultFile();

    explicit IniPreferencesStore(QString file = defaultFile());

    std::unique_ptr<Preferences> open() override;
    std::optional<QString> dataFile() const override { return _file; }
    bool keepReadable(const QString &aside) override;

private:
    QString _file;
};

} // namespace lumivanta
