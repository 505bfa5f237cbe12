// Windows-1251 text at the window boundary and in the schema tables.
// Table-based and portable; a character outside the code page becomes '?'.
#pragma once

#include <string>
#include <string_view>

namespace pendrel {

std::wstring cp1251ToWide(std::string_view text);
std::string wideToCp1251(std::wstring_view text);
std::string utf8ToCp1251(std::string_view utf8);

} // namespace pendrel
