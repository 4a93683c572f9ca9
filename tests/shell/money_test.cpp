/*
 * Pins down how amounts are written as text and how a reply's JSON members are read as money, text
 * or success. It needs no terminal: the tests build Money and Reply values directly and compare
 * them with tables of expected results.
 */
#include "shell/reply.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace tozaro {
namespace {

Money money(double amount) {
    return Money::from(amount).value();
}

TEST(Money, IsWrittenWithoutBinaryNoise) {
    const struct {
        Money amount;
        QString plain;
        QString two_decimals;
    } cases[] = {
        {money(500.1) - 500, "0.1", "0.10"},
        {money(0.1) + money(0.2), "0.3", "0.30"},
        {250, "250", "250.00"},
        {0, "0", "0.00"},
        {money(-0.001), "-0.001", "0.00"},
        {money(-12.5), "-12.5", "-12.50"},
        {money(1.005), "1.005", "1.01"},
        {money(9999999.99), "9999999.99", "9999999.99"},
    };
    for (const auto& [amount, plain, two_decimals] : cases) {
        EXPECT_EQ(amount.plain(), plain);
        EXPECT_EQ(amount.twoDecimals(), two_decimals);
    }
}

TEST(Reply, OnlyNumbersAndNumericTextsAreMoney) {
    const Reply reply(R"({"a":12.5,"b":" 12.50","c":"nan","d":"inf","e":true,"f":[1],"g":"",
                          "h":null,"i":1e300,"code":12345678901234567})");
    EXPECT_EQ(reply["a"].money(), money(12.5));
    EXPECT_EQ(reply["b"].money(), money(12.5));
    for (const char* member : {"c", "d", "e", "f", "g", "h", "i", "missing"})
        EXPECT_EQ(reply[member].money(), std::nullopt) << member;
    // These 17 digits lie beyond 2^53, so a double would turn the last 7 into an 8.
    EXPECT_EQ(reply["code"].text(), "12345678901234567");
}

TEST(Reply, TheThreeTestsOfSuccess) {
    const struct {
        QByteArray success;
        bool accepted;
        bool refused;
        std::optional<bool> strict;
    } cases[] = {
        {"true", true, false, true},   {"1", true, false, {}},
        {R"("1")", true, false, {}},   {R"("true")", false, false, {}},
        {"false", false, true, false}, {"0", false, true, {}},
        {R"("0")", false, true, {}},   {R"("")", false, true, {}},
        {"null", false, false, {}},    {"2", false, false, {}},
        {"[]", false, false, {}},      {R"("OnHold")", false, false, {}},
    };
    for (const auto& [success, accepted, refused, strict] : cases) {
        SCOPED_TRACE(success.toStdString());
        // Each case is spliced in as raw JSON, so 1 is a number and "1" with its quotes a text.
        // Neither accepted nor refused is a third outcome, as for null or 2, and only a real JSON
        // boolean has a strict value.
        const Reply reply(R"({"success":)" + success + "}");
        EXPECT_EQ(reply.accepted(), accepted);
        EXPECT_EQ(reply.refused(), refused);
        EXPECT_EQ(reply.strictSuccess(), strict);
    }
}

} // namespace
} // namespace tozaro
