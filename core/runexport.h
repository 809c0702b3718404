// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A run's results as tab-separated text, the way spreadsheets paste it: what
// Ctrl+C and the results table's "复制结果" copy. Computed from the run state
// alone, never read back from the windows.

#include "core/module1.h"
#include "core/runhistory.h"

#include <QString>

#include <cstdint>

namespace Module1 {

// A header row ("点数" and the faces 1 to 7), then for each die 1 to dice a
// count row and a percentage row as the results table shows them (the face-7
// column always "0" and "0%"), then the summary line; every line ends in a
// newline. Empty when no throw was completed (throws is not positive).
// With history of the same run (its dice and throws), its sums follow the
// summary: a row of the totals ("点数之和", then dice to 6 x dice) and a row
// of how often each came up ("次数").
QString RunAsTabSeparatedText(std::int32_t dice, std::int32_t throws, const TallyTable &tally,
                              const RunHistory *history = nullptr);

// "复制每次抛掷": a header row ("抛掷", "骰子1"...), then one row a throw of
// the run history holds: its number and each die's face. Empty before the
// first throw.
QString ThrowsAsTabSeparatedText(const RunHistory &history);

} // namespace Module1
