#include "platform/key_store.h"

#include "base/failure.h"
#include "platform/system.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>
#include <QTimer>
#include <map>

namespace platform {
namespace {

/// Long enough for the player to unlock the key store.
constexpr int patienceMilliseconds = 30'000;

/// Set when the key store is missing or has refused a secret.
bool keyStoreFailed = false;

bool usesKeyStore() { return qEnvironmentVariableIsEmpty("ANNALS_HOME") && !keyStoreFailed; }

/// A job deletes itself when it has finished.
template <class Job>
Job* newJob(const std::string& key) {
    auto* job = new Job("Annals");
    job->setKey(QString::fromStdString(key));
    return job;
}

bool meansNoKeyStore(QKeychain::Error error) {
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDeniedByUser || error == QKeychain::AccessDenied;
}

/// Earlier versions left the secret in the preferences when they had no key store. It moves to the key store, or,
/// without one, it goes.
std::string takeSecretFromPreferences(const std::string& key) {
    std::string value = preference(key);
    if (value.empty()) return value;
    setPreference(key, "");
    if (usesKeyStore()) setSecret(key, value);
    return value;
}

} // namespace

std::string secret(const std::string& key) {
    std::string value = takeSecretFromPreferences(key);
    if (!value.empty() || !usesKeyStore()) return value;
    QEventLoop waiting;
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, &waiting, [&] {
        value = job->textData().toStdString();
        if (meansNoKeyStore(job->error())) keyStoreFailed = true;
        waiting.quit();
    });
    QTimer::singleShot(patienceMilliseconds, &waiting, &QEventLoop::quit);
    job->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return value;
}

void setSecret(const std::string& key, const std::string& value) {
    if (!usesKeyStore()) return;
    // A write that fails late must not undo a secret that has been replaced since.
    static std::map<std::string, int> changes;
    const int change = ++changes[key];
    if (value.empty()) return newJob<QKeychain::DeletePasswordJob>(key)->start();
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(QString::fromStdString(value));
    QObject::connect(job, &QKeychain::Job::finished, [=] {
        if (job->error() != QKeychain::NoError && change == changes[key]) keyStoreFailed = true;
    });
    job->start();
}

bool keepsSecrets() { return usesKeyStore(); }

} // namespace platform
