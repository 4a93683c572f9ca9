#pragma once

#include "model/random.h"
#include "support/test_server.h"

namespace tozaro::test {

/// Decides by chance what happens to each request: delays that reorder, losses both ways,
/// "OnHold", refusals, cut-off JSON, members that are missing or of the wrong kind, histories that
/// are no lists, and purchases whose stake lists cannot be read.
class BadNetwork {
public:
    explicit BadNetwork(Random& random) : random_(random) {}

    Script scriptFor(const Sent& request);

    /// The part of the requests that meets with a fault; with 0 the network is well.
    double fault_rate = 0;
    int faults = 0;

private:
    Duration delayUpTo(Duration longest);
    void addFault(Script& script, const Sent& request);
    QByteArray withOneMemberSpoilt(const QByteArray& body);
    /// Every history that the reply holds, each as something other than a list.
    QByteArray withNoLists(const QByteArray& body);
    /// A purchase's `coupon_details` missing, or not the lists that the print hook takes.
    QByteArray withUnreadableStakes(const QByteArray& body);

    Random& random_;
};

} // namespace tozaro::test
