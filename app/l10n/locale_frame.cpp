/*
 * Switches the interface language at run time. A request is reduced to a supported code; if that
 * differs from the language shown, the texts object, the default QLocale and the Qt translator are
 * replaced in turn, and a language event follows. The constructor does the same for the first
 * supported language, without the event, and then publishes the frame through a pointer that
 * current() reads.
 */
#include "app/l10n/locale_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumivanta {

namespace {
LocaleFrame *currentFrame = nullptr;
}

const QStringList LocaleFrame::mainLanguages = {QStringLiteral("en"), QStringLiteral("de")};
const QStringList LocaleFrame::secondaryLanguages = {QStringLiteral("de"), QStringLiteral("en")};

LocaleFrame::LocaleFrame(QStringList supportedLanguages, QObject *parent)
    : QObject(parent), _supported(std::move(supportedLanguages))
{
    Q_ASSERT(!_supported.isEmpty());
    // The parameter was moved from in the initializer list, so only _supported holds the list
    // here.
    _texts.setValue(&AppLocalizationsDelegate::load(_supported.first()));
    installToolkitTexts(_supported.first());
    currentFrame = this;
}

LocaleFrame::~LocaleFrame()
{
    if (_toolkit)
        QCoreApplication::removeTranslator(_toolkit.get());
    // A newer frame may have taken over the pointer; destroying an older one must not clear it.
    if (currentFrame == this)
        currentFrame = nullptr;
}

LocaleFrame *LocaleFrame::current()
{
    return currentFrame;
}

QString LocaleFrame::resolve(const QString &asked) const
{
    const QString code = languageCode(asked);
    // If the code is "fr", the main list gives "en" and the secondary list "de".
    return _supported.contains(code) ? code : _supported.first();
}

void LocaleFrame::setLanguage(const QString &asked)
{
    const QString language = resolve(asked);
    if (language == this->language())
        return;
    // Texts first: the toolkit's own language events already find the new texts.
    _texts.setValue(&AppLocalizationsDelegate::load(language));
    installToolkitTexts(language);
    // Sent explicitly because a change to a language without a loaded catalogue may install no
    // translator.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

void LocaleFrame::installToolkitTexts(const QString &language)
{
    QLocale::setDefault(QLocale(language));
    if (_toolkit) {
        // Qt holds only a bare pointer to the translator, so it is removed before it is destroyed.
        QCoreApplication::removeTranslator(_toolkit.get());
        _toolkit.reset();
    }
    // English needs no translation; a missing catalogue leaves Qt's English texts.
    if (language == QLatin1String("en"))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        _toolkit = std::move(translator);
    if (_toolkit)
        QCoreApplication::installTranslator(_toolkit.get());
}

} // namespace lumivanta
