#pragma once
// Texts between the program (UTF-8) and its files (Windows-1252, one byte a character).

#include <string>
#include <string_view>

namespace zemo {

// Windows-1252 bytes to UTF-8. The five bytes Windows-1252 leaves undefined pass through as
// the C1 control characters of the same number, so every byte has a reading.
std::string Cp1252ZuUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252. A character Windows-1252 lacks becomes "?"; a broken UTF-8 sequence
// is taken byte by byte, so text from an unknown source never throws.
std::string Utf8ZuCp1252(std::string_view utf8);

// Latin case folding as the program compares names: lower case of the Windows-1252 letters.
std::string KleinCp1252(std::string_view cp1252);

// Characters, not bytes, of a UTF-8 text: what a box's maximum length and a text column
// count. Every byte that does not continue a sequence (10xxxxxx) starts a character, so a
// broken sequence never makes a text look shorter than it is.
int Utf8Laenge(std::string_view utf8);

// The first n characters of a UTF-8 text, never cutting one in the middle; all of it when it
// is shorter, nothing for n <= 0.
std::string Utf8Anfang(std::string_view utf8, int n);

}  // namespace zemo
