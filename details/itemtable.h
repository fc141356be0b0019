// The item table: the names of the things a critical slot can hold, and the
// lookup that names a slot's two bytes.
//
// A slot is named by key text, not by code: the decimal text of its high byte
// immediately followed by that of its low byte. Different byte pairs can join
// to the same key text (231 and 2 read "2312", as 23 and 12 do), and then they
// show the same name; the first entry in table order with the key wins. The
// window's location readers (locations.h) call the lookup once per row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace details {

struct Item {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    std::string name;
    std::string key;   // decimal high then decimal low: 23, 12 -> "2312"
};

// The 454 entries in table order.
const std::vector<Item>& itemTable();

// The key text of a byte pair: 0, 1 -> "01".
std::string itemKey(std::uint8_t high, std::uint8_t low);

// The name of the first entry whose key text is that of (high, low), or ""
// when no entry has it.
const std::string& itemName(std::uint8_t high, std::uint8_t low);

}  // namespace details
