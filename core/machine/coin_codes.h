// The coin codes shared with the front end: 0..6 cash coins, 7..12 tokens. Codes above 12 are not
// coins: no tube or hopper takes them and no total counts them.
#pragma once

#include <cstdint>

namespace coin {
constexpr int codes = 13;
constexpr uint8_t first_token = 7;
constexpr uint32_t value[codes] = {2, 5, 10, 20, 50, 100, 200, 5, 10, 20, 50, 100, 200};
// The coin byte that a mechanism shows for a code: its value, except 58 for the 100 cash coin.
constexpr uint8_t coin_byte[codes] = {2, 5, 10, 20, 50, 58, 200, 5, 10, 20, 50, 100, 200};

constexpr bool IsCoin(uint8_t code)
{
    return code < codes;
}
constexpr bool IsCash(uint8_t code)
{
    return code < first_token;
}
}  // namespace coin

// Coins counted per code with their cash, token and grand totals.
struct CoinTotals {
    uint32_t count[coin::codes] = {};
    uint32_t token_total = 0;
    uint32_t cash_total = 0;
    uint32_t grand_total = 0;

    void Add(uint8_t code)
    {
        if (coin::IsCoin(code)) {
            (coin::IsCash(code) ? cash_total : token_total) += coin::value[code];
            ++count[code];
        }
        grand_total = cash_total + token_total;
    }
    bool operator==(const CoinTotals&) const = default;
};

// Coins that no tube or hopper takes.
using Cashbox = CoinTotals;
