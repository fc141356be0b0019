// Test helper: a design's bytes as the details window's buffer holds them.
#pragma once

#include "details/record.h"
#include "mekfixture.h"

#include <algorithm>
#include <vector>

namespace detailstest {

inline details::Buffer bufferOf(const std::vector<std::uint8_t>& bytes)
{
    details::Buffer b{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), b.size()), b.begin());
    return b;
}

inline details::Buffer bufferOf(const mekfixture::Design& d) { return bufferOf(d.bytes()); }

}  // namespace detailstest
