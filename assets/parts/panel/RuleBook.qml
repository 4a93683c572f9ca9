// The words of the rules pages, by page number. The figures come from the row of the game whose
// page it is: `f` holds them by name, and a page without them is blank.
import QtQuick

QtObject {
    readonly property var blank: ({title: "", chips: [], facts: [], sections: []})

    function page(number: int, f: var): var {
        if (f === undefined)
            return blank;
        switch (number) {
        case 1:
            return duriziDuruza(f);
        case 2:
            return dodeveDuvura(f);
        case 3:
            return zivizaVeduve(f);
        case 4:
        case 5:
        case 7:
        case 12:
        case 13:
            return cards(f);
        case 9:
            return americanRoulette(f);
        }
        return blank;
    }

    function duriziDuruza(f: var): var {
        const k = f.kinds;
        return {
            title: f.title,
            chips: f.chips,
            facts: [["Single pays", pays(k.single_bet)], ["Double pays", pays(k.double_bet)],
                    ["Triple pays", pays(k.triple_bet)], ["Most on a single", `${k.single_bet.most}`],
                    ["Most on a double", `${k.double_bet.most}`], ["Most on a triple", `${k.triple_bet.most}`],
                    closing(f)],
            sections: [
                ["The game", `Three wheels draw a number from ${f.lowest} to ${f.highest}. A single wins on `
                    + "its last digit, a double on its last two digits and a triple on the whole number."],
                ["How to bet", "Choose a chip and touch a cell. The triples lie in windows, one for each first "
                    + "digit: choose the window, then its cell. The buttons along a grid stake a whole row or "
                    + "column, and go on while you hold them. A window's random pick clears the window shown, "
                    + "and no other, and puts one chip each on cells of it chosen for you; a random pick of "
                    + "the doubles does the same on their grid."],
                changing(takingLast("cell", "; on a row or column button, the last chip of each of its cells"),
                         ""),
                buying(f), bonus(), claiming()]
        };
    }

    function dodeveDuvura(f: var): var {
        return {
            title: f.title,
            chips: f.chips,
            facts: [["Digits", `${f.lowest} to ${f.highest}`], ["Least on a digit", `${f.least_chip}`],
                    ["Most on a digit", `${f.most}`], closing(f)],
            sections: [
                ["The game", `The wheel draws one digit from ${f.lowest} to ${f.highest}. A stake on that digit `
                    + "wins."],
                ["How to bet", "Choose a chip and touch a digit; each touch adds one chip. ODD puts a chip on "
                    + "each odd digit, and EVEN on each even one. A random pick clears the board and stakes as "
                    + "many digits as its button shows, chosen for you."],
                changing(takingAll("digit", ""), ""), buying(f), bonus(), claiming()]
        };
    }

    function zivizaVeduve(f: var): var {
        const k = f.kinds;
        return {
            title: f.title,
            chips: f.chips,
            facts: [["Andar or Bahar pays", pays(k.andarbet)], ["Double pays", pays(k.doublebet)],
                    ["Most on Andar or Bahar", `${k.andarbet.most}`], ["Most on a double", `${k.doublebet.most}`],
                    ["Least on a ticket", `${f.least_ticket}`], closing(f)],
            sections: [
                ["The game", `Two wheels draw a number from ${f.lowest} to ${f.highest}. Andar wins on its units `
                    + "digit, Bahar on its tens digit and a double on the whole number."],
                ["How to bet", "Choose a chip and touch a cell; hold it to go on adding chips. The buttons along "
                    + "the grid stake a whole row or column, and go on while you hold them. A random pick clears "
                    + "the doubles and puts one chip each on doubles chosen for you."],
                changing(takingAll("cell", "; on a row or column button, the stakes of all its cells"), ""),
                buying(f), bonus(), claiming()]
        };
    }

    function cards(f: var): var {
        const picks = f.picks ? " A random pick clears the board and stakes cards chosen for you." : "";
        return {
            title: f.title,
            chips: f.chips,
            facts: [["Cards", `${f.cards}`], ["Least on a card", `${f.least}`], ["Most on a card", `${f.most}`],
                    ["Most on a ticket", `${f.ticket_most}`], closing(f)],
            sections: [
                ["The game", `The wheel draws one of ${f.cards} cards: the ${listed(f.ranks)} of each suit. One `
                    + "ring gives the rank and the other the suit. A stake on that card wins. Lists name a card "
                    + "by rank and suit: QH is the queen of hearts; S is spades, D diamonds and C clubs."],
                ["How to bet", "Choose a chip and touch a card; each touch adds one chip. Touch a suit or a rank "
                    + "to put one chip on each of its cards." + picks],
                changing(takingLast("card", "; on a suit or a rank, the last chip of each of its cards"), ""),
                buying(f), bonus(), claiming()]
        };
    }

    function americanRoulette(f: var): var {
        const p = f.pays;
        return {
            title: f.title,
            chips: f.chips,
            facts: [["Straight up", `${p.pt} × stake`], ["Split", `${p.split} × stake`],
                    ["Street or trio", `${p.street} × stake`], ["Corner", `${p.corner} × stake`],
                    ["Line", `${p.line} × stake`], ["Column or dozen", `${p.column} × stake`],
                    ["Half, odd, even, colour", `${p.first} × stake`], ["Most on a position", `${f.most}`],
                    closing(f)],
            sections: [
                ["The game", `The ball comes to rest on one of ${f.numbers} numbers: ${f.first} to ${f.last}, `
                    + `${f.zero} and ${f.double_zero}. Every position that covers the number wins its stake times `
                    + `the factor shown here. The ${f.zero} and the ${f.double_zero} belong to no column, dozen, `
                    + "half or colour, and are neither odd nor even."],
                ["How to bet", "Choose a chip and touch the table: a number for a straight up, the edge between "
                    + "two numbers for a split, the point where four meet for a corner. The outer edge of a row "
                    + "of three is a street, and the point between two streets a line. The trios lie where the "
                    + "zeros meet the first row. The numbers that a position covers light up."],
                changing(takingLast("position", ""), "DOUBLE UP doubles them only while your balance holds twice "
                    + "the stakes on the board."),
                buying(f), claiming()]
        };
    }

    // "J, Q and K"
    function listed(items: var): string {
        const last = items.length - 1;
        return last < 1 ? items.join("") : `${items.slice(0, last).join(", ")} and ${items[last]}`;
    }

    function pays(kind: var): string {
        return `${kind.pays} × stake`;
    }

    function closing(f: var): var {
        return ["Betting closes", `${f.closes_at} s before the draw`];
    }

    // In the games whose take-back gives a spot's whole stake back at once.
    function takingAll(spot: string, lines: string): string {
        return `To take a ${spot}'s whole stake back, switch REMOVE on and touch it, or use a mouse's right `
            + `button${lines}.`;
    }

    // In the games whose take-back gives the newest chip back, where a double or a repeat added one.
    function takingLast(spot: string, lines: string): string {
        return `To take back the last chip on a ${spot}, switch REMOVE on and touch it, or use a mouse's `
            + `right button${lines}. What a double or a repeat added counts as one chip.`;
    }

    function changing(takingBack: string, more: string): var {
        return ["Changing your stakes",
            takingBack + " Choose a chip to go on betting. The buttons at the bottom clear the board, multiply "
            + "your stakes, or lay your last ticket again." + (more ? " " + more : "")];
    }

    // Where BET's look stands still before betting closes, BET buys only what it was lit for.
    function buying(f: var): var {
        const several = "you may buy several tickets for one draw.";
        const bet = f.bet_freezes_at === undefined
            ? `Press BET before betting closes, ${f.closes_at} seconds before the draw; ${several}`
            : `Press BET to buy them; ${several} BET lights up for the stakes on the board until `
                + `${f.bet_freezes_at} seconds before the draw, and keeps that look until betting closes, `
                + `${f.closes_at} seconds before the draw: a stake laid on an empty board after that cannot be `
                + "bought with BET.";
        return ["Buying a ticket",
            `Stakes play only once they are bought. ${bet} PRINT is `
            + "on at the start, and while it is on only BET buys. While PRINT is off, the stakes still on the "
            + `board are bought for you when betting closes, if they come to ${f.least_ticket} or more. `
            + unbought(f)];
    }

    function unbought(f: var): string {
        if (f.refunds_at !== undefined)
            return `Stakes that are not bought go back to your balance ${f.refunds_at} seconds before the draw.`;
        const until = f.unbought_until_result ? "the result shows" : "the result display ends";
        return `Stakes that are not bought stay on the board until ${until}. Then they are taken off, and your `
            + "balance is the server's, which never took them.";
    }

    function bonus(): var {
        return ["Bonus",
            "A draw may come with a bonus multiplier, which the wheel shows when it stops. The lists of "
            + "results and tickets write it as its number before a K; on a ticket, a letter without a number "
            + "means that the draw had none."];
    }

    function claiming(): var {
        return ["Tickets and claims",
            "A ticket bought with AUTO CLAIM on pays its win into your balance by itself. Any other win waits "
            + "under UNCLAIMED TICKETS: select the ticket and press CLAIM, press ALL CLAIM, or type its ID into "
            + "the box below and press CLAIM there. GAME HISTORY lists your tickets; select one to see its "
            + "DETAILS, to REPRINT it or to ask to CANCEL it. Claims and cancels work while betting is open."];
    }
}
