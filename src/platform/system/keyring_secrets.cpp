/*
 * Reads, writes and removes keyring entries as asynchronous jobs, which all pass through `start`
 * to be given their key and counted until they finish. A read answers through a `Listener`, so
 * dropping its handle silences the callback but not the job. The destructor runs the event loop to
 * let the count fall to zero.
 */
#include "platform/system/keyring_secrets.h"

#include "platform/system/finish_before_exit.h"
#include "platform/system/listener.h"

#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(secrets_log, "tozaro.secrets")

bool failed(const QKeychain::Job& job) {
    // A missing entry is an ordinary answer, not a failure to log.
    return job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound;
}

} // namespace

KeyringSecrets::~KeyringSecrets() {
    finishBeforeExit(scheduler_, [this] { return unfinished_ == 0; });
}

Handle KeyringSecrets::read(const QString& store, const QString& key,
                            std::function<void(std::optional<QString>)> done) {
    const Listener<std::optional<QString>> listener(std::move(done));
    auto* const job = new QKeychain::ReadPasswordJob(store);
    QObject::connect(job, &QKeychain::Job::finished, &connections_, [job, listener] {
        const bool found = job->error() == QKeychain::NoError;
        // A keyring that fails gives the same empty answer as a missing entry.
        listener.tell(found ? std::optional(job->textData()) : std::nullopt);
    });
    start(job, key);
    return listener.handle();
}

void KeyringSecrets::write(const QString& store, const QString& key, const QString& value) {
    auto* const job = new QKeychain::WritePasswordJob(store);
    job->setTextData(value);
    start(job, key);
}

void KeyringSecrets::remove(const QString& store, const QString& key) {
    start(new QKeychain::DeletePasswordJob(store), key);
}

void KeyringSecrets::start(QKeychain::Job* job, const QString& key) {
    job->setKey(key);
    // Without a keyring the job fails, rather than keep the secret in plain text.
    job->setInsecureFallback(false);
    // With `connections_` as context, a job that outlasts this object no longer calls into it.
    QObject::connect(job, &QKeychain::Job::finished, &connections_, [this, job] {
        --unfinished_;
        if (failed(*job))
            qCInfo(secrets_log) << "The keyring cannot be used:" << job->errorString();
    });
    ++unfinished_;
    job->start();
}

} // namespace tozaro
