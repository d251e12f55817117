// Generator of a realistic NC program of a chosen size: a milling program
// with rapid and cutting moves, arcs by centre and by radius, decimal and
// integer-micrometre words, F/S/M words, remark lines and a few remarks
// inside lines, framed by "%" lines and ended by M30. Windows line ends.
#pragma once

#include <string>

// Writes at least `bytes` bytes (whole lines) to path; false on a write error.
// The same seed gives the same file.
bool GenerateNc(const std::string& path, long long bytes, unsigned seed = 1);
