#include "shell/configuration.h"

#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace tozaro {
namespace {

using Item = QHash<QString, QString>;

constexpr std::pair<const char*, QString global::*> keys[] = {
    {"room_login", &global::sfs_room_login},
    {"player_alive", &global::sfs_player_alive},
    {"player_out", &global::sfs_player_out},
    {"player_details", &global::sfs_player_details},
    {"room_lock", &global::sfs_passcode_change},
    {"game_start", &global::sfs_game_start},
    {"time_adj", &global::sfs_time_adj},
    {"room_lot", &global::sfs_room_lot},
    {"room_win", &global::sfs_room_win},
    {"coupon_rem", &global::sfs_coupon_rem},
    {"player_datas", &global::sfs_player_detas},
    {"prize_pay", &global::sfs_prize_pay},
    {"allprize_pay", &global::sfs_allprize_pay},
    {"winning_pos", &global::sfs_winning_pos},
    {"accounts_datas", &global::sfs_accounts_datas},
    {"coupon_rep", &global::sfs_coupon_repeat},
    {"coupon_details", &global::sfs_coupon_details},
    {"game_type", &global::game_type},
    {"room_auth", &global::sfs_room_auth},
    {"version", &global::sfs_game_version},
    {"build_path", &global::sfs_asset_path},
};

Item readItem(QXmlStreamReader& reader) {
    Item item;
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        item[key] = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    }
    return item;
}

/// Of several items for our product the last one counts, whole.
std::optional<Item> findOurItem(QXmlStreamReader& reader) {
    std::optional<Item> ours;
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        if (reader.name() != u"item") {
            reader.skipCurrentElement();
        } else if (Item item = readItem(reader); item.value("product") == "mobile_print_version") {
            ours = std::move(item);
        }
    }
    return ours;
}

/// The letters of the document as the reader decodes them: by its byte order mark or its first
/// letter, and then, from the end of its XML declaration on, by the encoding that this names. The
/// reader is given these letters, so it reads no other markup than what was searched. Nothing
/// when they cannot be decoded.
std::optional<QString> textOf(const QByteArray& xml) {
    QStringDecoder decoder(
        QStringDecoder::encodingForData(xml, u'<').value_or(QStringDecoder::Utf8));
    QString text = decoder.decode(xml);
    const qsizetype declaration_end = text.startsWith(u"<?xml") ? text.indexOf(u"?>") : -1;
    if (declaration_end >= 0) {
        const qsizetype declared = declaration_end + 2;
        // Only the declaration: it is read as the reader reads it, references and all.
        QXmlStreamReader declaration(text.first(declared));
        declaration.readNext();
        if (const QString name = declaration.documentEncoding().toString(); !name.isEmpty()) {
            decoder = QStringDecoder(name.toLatin1().constData());
            if (!decoder.isValid())
                return std::nullopt;
            text = text.first(declared) + QString(decoder.decode(xml)).mid(declared);
        }
    }
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

/// Found without parsing: the reader expands what a DTD declares, some of it while still reading
/// the declaration, and a few kilobytes of it can take gigabytes. It takes one anywhere, too.
bool declaresDtd(QStringView text) {
    constexpr std::pair<QStringView, QStringView> passed_over[] = {
        {u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const QStringView markup = text.sliced(at);
        if (markup.startsWith(u"<!DOCTYPE"))
            return true;
        for (const auto& [open, close] : passed_over) {
            if (markup.startsWith(open)) {
                at = text.indexOf(close, at + open.size());
                break;
            }
        }
        if (at < 0)
            return false;
    }
    return false;
}

} // namespace

bool applyConfiguration(const QByteArray& xml, global& sfs_global) {
    const std::optional<QString> document = textOf(xml.trimmed());
    // A configuration never needs a DTD.
    if (!document || declaresDtd(*document))
        return false;
    QXmlStreamReader reader(*document);
    const std::optional<Item> item = findOurItem(reader);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return false;
    if (item) {
        for (const auto& [key, member] : keys)
            sfs_global.*member = item->value(key);
    }
    return true;
}

} // namespace tozaro
