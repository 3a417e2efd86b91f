// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hexagram in words, for screen readers.
#pragma once

#include "Hexagrams.h"

#include <string>

// UTF-8 Russian: the number, then its six lines from the top.
std::string DescribeHexagram(HexagramNumber n);
