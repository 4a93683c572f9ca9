#pragma once

#include "platform/handle.h"

#include <QString>

#include <optional>

namespace tozaro {

/// Named key-value stores in plain files. Every change is written at once.
class Stores {
public:
    virtual ~Stores() = default;

    virtual std::optional<QString> read(const QString& store, const QString& key) = 0;
    virtual void write(const QString& store, const QString& key, const QString& value) = 0;
    virtual void remove(const QString& store, const QString& key) = 0;
};

/// Protected storage. Where the system has none, nothing is kept and nothing is found.
/// Calls take effect in the order in which they were made.
class Secrets {
public:
    virtual ~Secrets() = default;

    /// Calls `done` later, never from inside this call.
    virtual Handle read(const QString& store, const QString& key,
                        std::function<void(std::optional<QString>)> done) = 0;
    virtual void write(const QString& store, const QString& key, const QString& value) = 0;
    virtual void remove(const QString& store, const QString& key) = 0;
};

} // namespace tozaro
