#pragma once

#include <string>
#include <vector>

namespace quarzel::chart {

// Code 39 (ISO/IEC 16388): each character is nine elements, bar first, three
// of them wide; characters are framed by '*' and parted by a narrow gap.
// Letters are taken as capitals; a character the code lacks becomes '-'.
std::string code39Text(const std::string& text);
// Element widths in narrow units (wide = 3) of "*text*", gaps included;
// even positions are bars.
std::vector<int> code39Elements(const std::string& text);
// The nine-bit pattern of one character (1 = wide, first element highest), 0
// when the code lacks it.
int code39Pattern(char c);

} // namespace quarzel::chart
