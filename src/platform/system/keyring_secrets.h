#pragma once

#include "platform/scheduler.h"
#include "platform/stores.h"

#include <QObject>

namespace QKeychain {
class Job;
}

namespace tozaro {

/// Secrets in the desktop's keyring. QtKeychain runs its jobs one at a time, in order.
class KeyringSecrets : public Secrets {
public:
    explicit KeyringSecrets(Scheduler& scheduler) : scheduler_(scheduler) {}
    /// Gives the jobs still under way a moment to reach the keyring.
    ~KeyringSecrets() override;

    Handle read(const QString& store, const QString& key,
                std::function<void(std::optional<QString>)> done) override;
    void write(const QString& store, const QString& key, const QString& value) override;
    void remove(const QString& store, const QString& key) override;

private:
    /// The job deletes itself when it has finished.
    void start(QKeychain::Job* job, const QString& key);

    Scheduler& scheduler_;
    int unfinished_ = 0;
    QObject connections_;
};

} // namespace tozaro
