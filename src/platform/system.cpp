#include "platform/system.h"

#include "base/failure.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace platform {
namespace {

std::filesystem::path userFolder(QStandardPaths::StandardLocation standard) {
    QString folder = qEnvironmentVariable("ANNALS_HOME");
    if (folder.isEmpty()) {
        // Without a home the system's folders would lie at the root of the file system.
        const QString home = QDir::homePath();
        if (home.isEmpty() || home == QDir::rootPath() || !QFileInfo(home).isDir()) throw NoHomeFolder();
        folder = QStandardPaths::writableLocation(standard);
    }
    std::filesystem::create_directories(folder.toStdString());
    return folder.toStdString();
}

QString preferencesFile() { return QString::fromStdString((configFolder() / "preferences.json").string()); }

/// The name under which a damaged preferences file was set aside in this run.
std::string setAside;

/// Moves a file that is no set of preferences out of the way, under a name that keeps every earlier one.
void setAsideDamaged(QFile& file) {
    file.close();
    const QString folder = QString::fromStdString(configFolder().string()) + "/";
    QString name = "preferences.damaged.json";
    for (int number = 2; QFile::exists(folder + name); ++number)
        name = QString("preferences.damaged-%1.json").arg(number);
    if (!file.rename(folder + name)) throw Failure("the damaged preferences cannot be set aside");
    setAside = name.toStdString();
}

/// A few keys of short texts; a file of more than this is none that the game wrote.
constexpr qint64 largestPreferences = 1 << 20;

QJsonObject readFile() {
    QFile file(preferencesFile());
    if (!file.exists()) return {};
    // A pipe or a device in the file's place is no set of preferences either, and opening it would hold the start
    // before any window for as long as nothing writes to it.
    std::error_code error;
    const bool isFile = std::filesystem::is_regular_file(file.fileName().toStdString(), error);
    const bool fits = isFile && file.open(QFile::ReadOnly) && file.size() <= largestPreferences;
    const QJsonDocument stored = fits ? QJsonDocument::fromJson(file.read(largestPreferences)) : QJsonDocument();
    if (stored.isObject()) return stored.object();
    // The saves carry their install id and the language, so a new file loses no game.
    setAsideDamaged(file);
    return {};
}

/// The preferences as this run knows them: read once, and kept as they are written.
std::optional<QJsonObject> known;

const QJsonObject& readPreferences() {
    if (!known) known = readFile();
    return *known;
}

} // namespace

std::filesystem::path dataFolder() { return userFolder(QStandardPaths::AppDataLocation); }

std::filesystem::path configFolder() { return userFolder(QStandardPaths::AppConfigLocation); }

std::string preference(const std::string& key) {
    return readPreferences().value(QString::fromStdString(key)).toString().toStdString();
}

void setPreference(const std::string& key, const std::string& value) {
    QJsonObject preferences = readPreferences();
    preferences[QString::fromStdString(key)] = QString::fromStdString(value);
    // The saving file writes to whatever a link in the file's place points to; the preferences are the owner's
    // own, so the link goes and the file is written anew where it stood.
    std::error_code error;
    if (std::filesystem::is_symlink(preferencesFile().toStdString(), error))
        std::filesystem::remove(preferencesFile().toStdString(), error);
    QSaveFile file(preferencesFile());
    const bool written = file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(QJsonDocument(preferences).toJson()) >= 0 && file.commit();
    if (!written) throw Failure(file.fileName().toStdString() + " cannot be written");
    known = preferences;
}

void rereadPreferences() {
    known.reset();
    setAside.clear();
}

std::string preferencesSetAside() { return setAside; }

std::string version() { return ANNALS_VERSION; }

std::string deviceKind() {
    const QString system = QSysInfo::productType();
    return system == "android" || system == "ios" ? system.toStdString() : "pc";
}

bool matchesWhole(const std::string& pattern, const std::string& text) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QString::fromStdString(pattern)));
    return whole.match(QString::fromStdString(text)).hasMatch();
}

std::string systemLanguage() {
    const QLocale locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return "";
    return locale.name().section('_', 0, 0).toStdString();
}

std::string newGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

bool openWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && QDesktopServices::openUrl(url);
}

} // namespace platform
