#pragma once

#include "games/chip_selector.h"
#include "games/draw_cycle.h"
#include "games/messages.h"
#include "games/purchase.h"
#include "games/shared_sounds.h"
#include "panel/panel_row.h"

namespace tozaro {

/// The names of the objects that every game screen has under a name of its own.
struct Furniture {
    QString balance_txt = "balance_txt";
    QString total_txt = "totalBet_txt";
    /// The total is written as a plain number, not with two decimals.
    bool plain_total = false;
    QString next_draw_txt;
    /// Stands before the draw count.
    QString draw_count_label;
    QStringList draw_count_txts{"unique_id_txt"};
    QStringList close_buttons;
    MessageNames messages;
};

/// Everything in which one game differs from the others without needing code of its own.
struct GameRow {
    GameDescriptor descriptor;
    /// The screen's QML file, and the properties that it is made with.
    QString art;
    QVariantMap art_properties;
    Furniture furniture;
    ChipRules chips;
    CycleRules cycle;
    /// Said when betting closes. Empty: only the banner's own message shows.
    QString no_more_text = "NO MORE PLAY";
    Sound no_more_sound = sounds::mono_noMre_bets_snd;
    /// Stakes that were not bought are given back when the result is asked for.
    bool refund_at_fetch = false;
    /// Otherwise they stay on the board until the result display ends, or with this only until
    /// the result shows; the rules page says which.
    bool unbought_until_result = false;
    /// Stakes that were not bought are given back when the player leaves.
    bool refund_at_close = false;
    PurchaseRules purchase;
    PanelRow panel;

    /// What the screen is made with: `art_properties`, and the values of the chips for its tray.
    [[nodiscard]] QVariantMap artProperties() const;
    /// What BET says to a board that holds less than a ticket.
    [[nodiscard]] QString minimumText() const;
    [[nodiscard]] int leastChip() const;
};

} // namespace tozaro
