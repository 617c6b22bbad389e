#pragma once
// The language of one runtime's user interface. Each runtime creates one frame with its list of
// supported languages; the first one is used when the asked language is not among them. Setting
// another language swaps the texts object, the default QLocale and Qt's own translations of the
// standard controls, and sends QEvent::LanguageChange to every widget, which relabels itself.
#include "app/l10n/app_localizations.h"

#include <QObject>
#include <QProperty>
#include <QStringList>
#include <memory>

class QTranslator;

namespace lumivanta {

class LocaleFrame : public QObject
{
    Q_OBJECT
public:
    // Supported languages per runtime, in the order given to its frame.
    static const QStringList mainLanguages;      // "en", "de"
    static const QStringList secondaryLanguages; // "de", "en": break overlays and reminder popups

    // Becomes the runtime's current frame until it is destroyed.
    explicit LocaleFrame(QStringList supportedLanguages, QObject *parent = nullptr);
    ~LocaleFrame() override;

    // The frame of this runtime, or nullptr before one exists.
    static LocaleFrame *current();

    const QStringList &supportedLanguages() const { return _supported; }
    // The language the frame shows for `asked`: its language code when supported, else the
    // first supported language.
    QString resolve(const QString &asked) const;

    void setLanguage(const QString &asked);
    QString language() const { return _texts.value()->localeName(); }
    const AppLocalizations &texts() const { return *_texts.value(); }
    // Notifies when the texts object changes to another language.
    QBindable<const AppLocalizations *> bindableTexts() { return QBindable<const AppLocalizations *>(&_texts); }

private:
    void installToolkitTexts(const QString &language);

    QStringList _supported;
    QProperty<const AppLocalizations *> _texts;
    std::unique_ptr<QTranslator> _toolkit;
};

} // namespace lumivanta
