/*
 * Fills a scrolling list, and turns a click on it into the index of a row.
 */
#include "panel/row_list.h"

namespace tozaro {

RowList::RowList(const Object& view, Root& root)
    : list_(view["Item_List"]), pane_(view, root.stage, root.scheduler) {}

void RowList::show(const QVariantList& rows) const {
    pane_.rewind();
    markSelected(-1);
    list_.set("rows", rows);
}

Handle RowList::onRowClicked(std::function<void(int)> handler) const {
    return list_.on(Event::click, [this, handler = std::move(handler)] {
        // With a pitch of 30, a depth of 95 gives 3, the fourth row. Below the last row the index
        // reaches count and the click is ignored.
        const auto index = static_cast<int>(pane_.pointerDepth() / list_.get("pitch").toInt());
        if (index < list_.get("count").toInt())
            handler(index);
    });
}

} // namespace tozaro
