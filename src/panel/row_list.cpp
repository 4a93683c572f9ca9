#include "panel/row_list.h"

#include "scene/text_box.h"

namespace tozaro {

RowList::RowList(const Object& view, Root& root)
    : list_(view["Item_List"]), pane_(view, root.stage, root.scheduler) {}

void RowList::show(const QVariantList& rows) const {
    pane_.rewind();
    markSelected(-1);
    if (rows.isEmpty()) {
        list_.set("rows", rows);
        return;
    }
    // The rows' texts bind to their cells in the art, past `Object::setText`: a row of empty
    // cells lends its boxes to cut them by.
    list_.set("rows", QVariantList{QVariantMap()});
    std::map<QString, std::optional<TextBox>> boxes;
    const auto boxOf = [&](const QString& cell) -> const std::optional<TextBox>& {
        auto [box, added] = boxes.try_emplace(cell);
        if (const Object label = added ? list_.find(cell) : Object())
            box->second.emplace(*label.item());
        return box->second;
    };
    QVariantList fitted;
    fitted.reserve(rows.size());
    for (const QVariant& row : rows) {
        QVariantMap texts = row.toMap();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            if (const std::optional<TextBox>& box = boxOf(text.key()))
                text.value() = box->fitting(text.value().toString());
        }
        fitted.append(texts);
    }
    list_.set("rows", fitted);
}

Handle RowList::onRowClicked(std::function<void(int)> handler) const {
    return list_.on(Event::click, [this, handler = std::move(handler)] {
        const auto index = static_cast<int>(pane_.pointerDepth() / list_.get("pitch").toInt());
        if (index < list_.get("count").toInt())
            handler(index);
    });
}

} // namespace tozaro
