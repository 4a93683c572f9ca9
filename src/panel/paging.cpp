/*
 * Keeps the history's page counters, which live in the shared global state, and lights the two
 * page buttons by them. Sending a request unlights both buttons, and an accepted reply brings new
 * counters and lights them again where a page can be turned.
 */
#include "panel/paging.h"

#include <cmath>

namespace tozaro {
namespace {

constexpr int full_page = 50;

/// A counter that the server leaves out fails every test that needs it.
double counterOf(const Value& value) {
    return value.number().value_or(std::nan(""));
}

} // namespace

Paging::Paging(const PanelContext& panel, Task ask)
    : panel_(panel), sfs_global_(panel.sfs_global), ask_(std::move(ask)),
      btn_prev_(panel.frame["info_gamehistory.btn_prev"]),
      btn_next_(panel.frame["info_gamehistory.btn_next"]) {
    restart();
    sfs_global_.total_summary_act = 1;
    disable_prevNext_his_btns();
    hooks_ += btn_prev_.on(Event::click, [this] { turn(btn_prev_, -1); });
    hooks_ += btn_next_.on(Event::click, [this] { turn(btn_next_, 1); });
}

void Paging::restart() const {
    sfs_global_.cur_page_num = sfs_global_.total_page_num = 1;
}

// A reply without a current page leaves NaN in the counter; it becomes 1 before it is shown or
// sent.
void Paging::disable_prevNext_his_btns() const {
    if (std::isnan(sfs_global_.cur_page_num))
        restart();
    panel_.frame["info_gamehistory.page_num"].setText(plainNumber(sfs_global_.cur_page_num));
    btn_prev_.setLit(false);
    btn_next_.setLit(false);
}

void Paging::takeCounters(const Record& reply) const {
    sfs_global_.cur_page_num = std::trunc(counterOf(reply["current_page"]));
    sfs_global_.total_page_num = counterOf(reply["total_pages"]);
    sfs_global_.total_summary_act = counterOf(reply["total_summary_act"]);
    enable_prevNext_his_btns();
}

// With page 1 of 3 and total_summary_act 50 only NEXT is lit; with 49 neither is. NaN fails each
// comparison, so a missing counter keeps its button unlit.
void Paging::enable_prevNext_his_btns() const {
    btn_prev_.setLit(sfs_global_.cur_page_num > 1);
    btn_next_.setLit(sfs_global_.cur_page_num < sfs_global_.total_page_num &&
                     sfs_global_.total_summary_act >= full_page);
}

void Paging::turn(const Object& button, int pages) const {
    // A button is lit only while there is a page on its side.
    if (!button.lit())
        return;
    // The counter moves before ask_(), because the request reads its page from it.
    sfs_global_.cur_page_num += pages;
    panel_.tell("");
    ask_();
}

} // namespace tozaro
