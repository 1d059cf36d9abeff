/*
 * Turns text into Code 39 bar and space widths: characters the table lacks are replaced first,
 * then the framed text is spread, nine bits a character, into elements.
 */
#include "chart/Code39.h"

#include <cctype>

namespace quarzel::chart {

namespace {

struct Symbol
{
    char c;
    int pattern;
};

// No pattern here is 0, which leaves 0 free to mean "not found".
constexpr Symbol kSymbols[] = {
    {'0', 0x034}, {'1', 0x121}, {'2', 0x061}, {'3', 0x160}, {'4', 0x031}, {'5', 0x130}, {'6', 0x070},
    {'7', 0x025}, {'8', 0x124}, {'9', 0x064}, {'A', 0x109}, {'B', 0x049}, {'C', 0x148}, {'D', 0x019},
    {'E', 0x118}, {'F', 0x058}, {'G', 0x00D}, {'H', 0x10C}, {'I', 0x04C}, {'J', 0x01C}, {'K', 0x103},
    {'L', 0x043}, {'M', 0x142}, {'N', 0x013}, {'O', 0x112}, {'P', 0x052}, {'Q', 0x007}, {'R', 0x106},
    {'S', 0x046}, {'T', 0x016}, {'U', 0x181}, {'V', 0x0C1}, {'W', 0x1C0}, {'X', 0x091}, {'Y', 0x190},
    {'Z', 0x0D0}, {'-', 0x085}, {'.', 0x184}, {' ', 0x0C4}, {'*', 0x094}, {'$', 0x0A8}, {'/', 0x0A2},
    {'+', 0x08A}, {'%', 0x02A},
};

constexpr int kWide = 3;

} // namespace

int code39Pattern(char c)
{
    for (const Symbol& s : kSymbols) {
        if (s.c == c) {
            return s.pattern;
        }
    }
    return 0;
}

std::string code39Text(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // The cast matters: toupper is undefined for a negative char.
        const char upper = char(std::toupper(static_cast<unsigned char>(c)));
        // A '*' inside the text would read as the stop character, so "a*b" becomes "A-B".
        out += upper != '*' && code39Pattern(upper) ? upper : '-';
    }
    return out;
}

std::vector<int> code39Elements(const std::string& text)
{
    const std::string framed = "*" + code39Text(text) + "*";
    std::vector<int> elements;
    for (std::size_t i = 0; i < framed.size(); ++i) {
        const int pattern = code39Pattern(framed[i]);
        for (int bit = 8; bit >= 0; --bit) {
            // 'A', 0x109 or 100001001, gives 3 1 1 1 1 3 1 1 3.
            elements.push_back((pattern >> bit) & 1 ? kWide : 1);
        }
        // Nine elements and a gap start each character at an even index; without a last gap, n
        // characters give 10n + 19 elements.
        if (i + 1 < framed.size()) {
            elements.push_back(1);
        }
    }
    return elements;
}

} // namespace quarzel::chart
