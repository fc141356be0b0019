// The help window's text, one table entry a line, written out as help.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace artgen {

const std::vector<std::string_view>& helpLines();
std::string helpText();  // every line followed by "\n", the last one too

}  // namespace artgen
