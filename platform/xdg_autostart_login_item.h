#pragma once
// The login item as an XDG autostart entry: $XDG_CONFIG_HOME/autostart/lumivanta.desktop.
#include "platform/login_item.h"

#include <QString>

namespace lumivanta {

class XdgAutostartLoginItem final : public LoginItem
{
public:
    static QString defaultEntryFile();

    // `executable` is what the entry starts; by default the running program.
    explicit XdgAutostartLoginItem(QString entryFile = defaultEntryFile(), QString executable = {});

    // Enabled when the entry exists and is neither hidden nor switched off.
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

    // The entry's Exec value starting `executable`, quoted by the Desktop Entry rules.
    static QString execValue(const QString &executable);

private:
    QString _entryFile;
    QString _executable;
};

} // namespace lumivanta
