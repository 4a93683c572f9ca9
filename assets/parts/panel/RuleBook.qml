// The texts of the rules pages, by page number.
import QtQuick

QtObject {
    readonly property var bonus: ["Bonus",
        "A draw may come with a bonus multiplier, which the wheel shows when it stops. The lists of "
        + "results and tickets write it before a K: \"3K\" is a bonus of 3, and a letter without "
        + "a number means that the draw had none."]

    readonly property var pages: ({
        1: {
            title: "Durizi Duruza",
            facts: [["Single pays", "9 × stake"], ["Double pays", "90 × stake"], ["Triple pays", "900 × stake"],
                    ["Most on a single", "10000"], ["Most on a double", "1000"], ["Most on a triple", "100"],
                    closing(11)],
            sections: [
                ["The game", "Three wheels draw a number from 000 to 999. A single wins on its last digit, a "
                    + "double on its last two digits and a triple on the whole number. If 472 is drawn, single "
                    + "2, double 72 and triple 472 win."],
                ["How to bet", "Choose a chip and touch a cell. The triples lie in ten windows of a hundred: "
                    + "choose a window by its first digit. The buttons along a grid stake a whole row or column, "
                    + "and go on while you hold them. A random pick clears its own grid and puts one chip each on "
                    + "cells chosen for you."],
                changing("cell"), buying(11), bonus, claiming()]
        },
        2: {
            title: "Dodeve Duvura",
            facts: [["Digits", "0 to 9"], ["Least on a digit", "1"], ["Most on a digit", "5000"], closing(10)],
            sections: [
                ["The game", "The wheel draws one digit from 0 to 9. A stake on that digit wins."],
                ["How to bet", "Choose a chip and touch a digit; each touch adds one chip. ODD puts a chip on 1, "
                    + "3, 5, 7 and 9, and EVEN on 0, 2, 4, 6 and 8. A random pick clears the board and stakes "
                    + "2, 4, 6 or 8 digits chosen for you."],
                changing("digit"), buying(10), bonus, claiming()]
        },
        3: {
            title: "Ziviza Veduve",
            facts: [["Andar or Bahar pays", "9 × stake"], ["Double pays", "90 × stake"],
                    ["Most on Andar or Bahar", "10000"], ["Most on a double", "1000"], ["Least on a ticket", "2"],
                    closing(11)],
            sections: [
                ["The game", "Two wheels draw a number from 00 to 99. Andar wins on its units digit, Bahar on "
                    + "its tens digit and a double on the whole number. If 47 is drawn, Andar 7, Bahar 4 and "
                    + "double 47 win."],
                ["How to bet", "Choose a chip and touch a cell; hold it to go on adding chips. The buttons along "
                    + "the grid stake a whole row or column. A random pick clears the doubles and puts one chip "
                    + "each on doubles chosen for you."],
                changing("cell"), buying(11), bonus, claiming()]
        },
        4: cards("Zeriv Izezu", 12, "jacks, queens and kings", 2),
        5: cards("16 Cards", 16, "jacks, queens, kings and aces", 2),
        7: cards("52 Cards", 52, "thirteen ranks", 1),
        9: {
            title: "American Roulette",
            facts: [["Straight up", "36 × stake"], ["Split", "18 × stake"], ["Street or trio", "12 × stake"],
                    ["Corner", "9 × stake"], ["Line", "6 × stake"], ["Column or dozen", "3 × stake"],
                    ["Half, odd, even, colour", "2 × stake"], ["Most on a position", "5000"], closing(10)],
            sections: [
                ["The game", "The ball comes to rest on one of 38 numbers: 1 to 36, 0 and 00. Every position "
                    + "that covers the number wins its stake times the factor shown here. The 0 and the 00 "
                    + "belong to no column, dozen, half or colour, and are neither odd nor even."],
                ["How to bet", "Choose a chip and touch the table: a number for a straight up, the edge between "
                    + "two numbers for a split, the point where four meet for a corner. The outer edge of a row "
                    + "of three is a street, and the point between two streets a line. The trios lie where the "
                    + "zeros meet the first row. The numbers that a position covers light up."],
                changing("position"), buying(10), claiming()]
        },
        12: cards("Twenty Cards", 20, "aces, kings, queens, jacks and tens", 1),
        13: cards("Twenty Four Cards", 24, "aces, kings, queens, jacks, tens and nines", 1)
    })

    function cards(title: string, count: int, ranks: string, leastStake: int): var {
        const picks = count > 16 ? " A random pick clears the board and stakes cards chosen for you." : "";
        return {
            title: title,
            facts: [["Cards", `${count}`], ["Least on a card", `${leastStake}`], ["Most on a card", "5000"],
                    ["Most on a ticket", "1000000"], closing(10)],
            sections: [
                ["The game", `The wheel draws one of ${count} cards: the ${ranks} of the four suits. One ring `
                    + "gives the rank and the other the suit. A stake on that card wins. Lists name a card by "
                    + "rank and suit: QH is the queen of hearts; S is spades, D diamonds and C clubs."],
                ["How to bet", "Choose a chip and touch a card; each touch adds one chip. Touch a suit or a rank "
                    + "to put one chip on each of its cards." + picks],
                changing("card"), buying(10), bonus, claiming()]
        };
    }

    function closing(second: int): var {
        return ["Betting closes", `${second} s before the draw`];
    }

    function changing(spot: string): var {
        return ["Changing your stakes",
            `To take chips back from a ${spot}, switch REMOVE on and touch it, or use a mouse's right button. `
            + "Choose a chip to go on betting. The buttons at the bottom clear the board, multiply your stakes, "
            + "or lay your last ticket again."];
    }

    function buying(second: int): var {
        return ["Buying a ticket",
            `Stakes play only once they are bought. Press BET before betting closes, ${second} seconds before `
            + "the draw; you may buy several tickets for one draw. While PRINT is off, the stakes still on the "
            + "board are bought for you when betting closes."];
    }

    function claiming(): var {
        return ["Tickets and claims",
            "A ticket bought with AUTO CLAIM on pays its win into your balance by itself. Any other win waits "
            + "under UNCLAIMED TICKETS: select the ticket and press CLAIM, press ALL CLAIM, or type its ID into "
            + "the box below and press CLAIM there. GAME HISTORY lists your tickets; select one to see its "
            + "DETAILS, to REPRINT it or to ask to CANCEL it. Claims and cancels work while betting is open."];
    }
}
