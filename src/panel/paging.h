#pragma once

#include "panel/panel_context.h"

namespace tozaro {

/// The page counters of the ticket history, its page number, and PREV and NEXT.
class Paging {
public:
    /// `ask` sends the history request.
    Paging(const PanelContext& panel, Task ask);

    void restart() const;
    /// A request goes out.
    void disable_prevNext_his_btns() const;
    /// Its reply was accepted.
    void takeCounters(const Record& reply) const;

private:
    void enable_prevNext_his_btns() const;
    void turn(const Object& button, int pages) const;

    const PanelContext& panel_;
    global& sfs_global_;
    Task ask_;
    Object btn_prev_;
    Object btn_next_;
    Handles hooks_;
};

} // namespace tozaro
