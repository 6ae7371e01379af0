#include "Translation.h"

#include "AppPaths.h"
#include "LocalePreference.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

// The process-wide translator, created on first use and never freed.
QTranslator* g_translator = nullptr;

const QString kFilePattern = QStringLiteral("./translations/%1.qm");

}  // namespace

bool LoadTranslation() {
    QDir::setCurrent(AppRootDir());
    if (g_translator == nullptr) g_translator = new QTranslator;
    const QLocale locale = StoredLocale();
    if (!g_translator->load(kFilePattern.arg(locale.name()))) {
        QLM_TRACE("no translation for ", locale.name(), "; loading en_US");
        g_translator->load(kFilePattern.arg(QStringLiteral("en_US")));
    }
    // Installed once: a reload puts it back in front instead of adding it twice.
    QCoreApplication::removeTranslator(g_translator);
    const bool installed = QCoreApplication::installTranslator(g_translator);
    QLM_TRACE("translation: ", g_translator->filePath(), " installed=", installed);
    return installed;
}

QString LoadedTranslationFile() {
    return g_translator != nullptr ? g_translator->filePath() : QString();
}
